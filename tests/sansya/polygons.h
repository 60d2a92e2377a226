// Generated outlines for the triangulation's property tests, in whole millimetres,
// listed counter-clockwise, and an exact check that a set of triangles and
// diagonals is a triangulation of such an outline.
#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "cadlink/geometry.h"

namespace sansya::testing {

using cadlink::PointXY;

struct Shape {
    std::string name;
    std::vector<PointXY> vertices;  // counter-clockwise, no entry 0
};

[[nodiscard]] Shape Rectangle(double w, double h);
[[nodiscard]] Shape RegularPolygon(int n, double radius);
[[nodiscard]] Shape LShape(double size, double arm);
[[nodiscard]] Shape Comb(int teeth, double toothWidth, double gap, double depth);
[[nodiscard]] Shape Spiral(int turns, double corridor);
[[nodiscard]] Shape Star(int points, double outer, double inner);
[[nodiscard]] Shape Staircase(int steps, double step);
// Points at random angles and radii around a centre: simple, rarely convex.
[[nodiscard]] Shape RandomStarShaped(int n, double radius, std::mt19937& rng);
// A random orthogonal outline on a grid: every vertex a right angle, many in line.
[[nodiscard]] Shape RandomOrthogonal(int cells, double cell, std::mt19937& rng);
// Extra vertices in the middle of each side (straight angles).
[[nodiscard]] Shape WithMidpoints(const Shape& shape);

[[nodiscard]] Shape Reversed(const Shape& shape);
[[nodiscard]] Shape Shifted(const Shape& shape, double dx, double dy);
[[nodiscard]] Shape RotatedStart(const Shape& shape, int first);

// Twice the signed area, exact for whole-millimetre coordinates.
[[nodiscard]] std::int64_t DoubleArea(const std::vector<PointXY>& vertices);

struct CutTriangle {
    int a = 0, b = 0, c = 0;  // vertex numbers, 1-based
};
struct CutDiagonal {
    int from = 0, to = 0;
};

// Empty when the triangles and diagonals triangulate the outline (vertices 1 … N,
// counter-clockwise); otherwise what is wrong.
[[nodiscard]] std::string CheckTriangulation(const std::vector<PointXY>& vertices,
                                             const std::vector<CutTriangle>& triangles,
                                             const std::vector<CutDiagonal>& diagonals);

}  // namespace sansya::testing
