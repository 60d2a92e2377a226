// Orientation tests in the plane for deciding whether a triangle can be cut off a
// figure: on which side of a line a point lies, whether two closed segments meet,
// whether a point lies in a closed triangle. Products are formed in extended
// precision; a turn smaller than a relative 1e-15 counts as straight, so that
// points surveyed onto one straight boundary are seen as lying on it.
#pragma once
#include <vector>

#include "cadlink/geometry.h"

namespace sansya {

using cadlink::PointXY;

// +1 when c lies left of the directed line a → b, −1 right, 0 on it.
[[nodiscard]] int Orient(PointXY a, PointXY b, PointXY c);
// p lies on the closed segment a–b.
[[nodiscard]] bool OnSegment(PointXY p, PointXY a, PointXY b);
// The closed segments share at least one point.
[[nodiscard]] bool SegmentsMeet(PointXY p1, PointXY p2, PointXY q1, PointXY q2);
// p lies inside the triangle or on its border.
[[nodiscard]] bool InClosedTriangle(PointXY p, PointXY a, PointXY b, PointXY c);
// Twice the signed area (positive counter-clockwise) of vertices[1 … n]; entry 0 is skipped.
[[nodiscard]] long double DoubleSignedArea(const std::vector<PointXY>& vertices);

}  // namespace sansya
