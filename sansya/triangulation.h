// SetTriangle: the figure (counter-clockwise, vertex 1 at the chosen corner) cut
// into N − 2 triangles, one cut at a time from the base "last vertex → vertex 1".
// The result is the drawing plan: the diagonals to draw and the triangles to
// measure, in the order the tool sends them.
#pragma once
#include <array>
#include <vector>

#include "sansya/predicates.h"

namespace sansya {

struct TriangulationStep {
    enum class Kind { Diagonal, Triangle };
    Kind kind = Kind::Diagonal;
    // Diagonal: from a1 to a2. Triangle: segment a (a1 → a2) and segment b
    // (b1 → b2), as GetTriangle takes them.
    PointXY a1, a2, b1, b2;
    // Triangle: its three vertex numbers (base ends, apex). Diagonal: its two ends.
    std::array<int, 3> vertices{};
};

struct Triangulation {
    std::vector<TriangulationStep> steps;
    int made = 0;
    // The figure could not be cut further (it crosses or touches itself); the
    // steps before that point are valid and may be drawn.
    bool stalled = false;
};

[[nodiscard]] Triangulation SetTriangle(const Outline& outline);

}  // namespace sansya
