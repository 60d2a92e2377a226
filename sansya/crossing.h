// The two segment tests of the triangulation, with the tolerances of a drawing in
// millimetres:
//
//   GetKoutenChk  two directed segments properly cross (meeting closer than 0.01
//                 to an end point does not count)
//   PtInPolyChk   the ray from a point towards +x meets a side (one side's share
//                 of the inside test)
//
// and the same tests on prepared segments (direction, sine, cosine, length and a
// reach-widened box computed once), which give the same answers and pass over
// pairs that cannot meet without the trigonometry. Directions are degrees
// counter-clockwise from +x (AzimuthDeg with y first).
#pragma once
#include "cadlink/geometry.h"

namespace sansya {

using cadlink::PointXY;

[[nodiscard]] double Direction(PointXY from, PointXY to);

[[nodiscard]] bool GetKoutenChk(double x1,
                                double y1,
                                double x2,
                                double y2,
                                double x3,
                                double y3,
                                double x4,
                                double y4,
                                double HA1,
                                double HA2);

// theta: the side's direction. A side running exactly towards 180 is skipped by
// the caller; a side running towards 0 never counts.
[[nodiscard]] bool PtInPolyChk(PointXY t, PointXY e1, PointXY e2, double theta);

struct PreparedSegment {
    PointXY from;
    PointXY to;
    double direction = 0;
    double radians = 0;
    double sin = 0;
    double cos = 0;
    double length = 0;
    // How far from the segment a meeting point can lie and still pass the tests.
    double reach = 0;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;  // the box widened by the reach
};

[[nodiscard]] PreparedSegment Prepare(PointXY from, PointXY to);
// GetKoutenChk (s1.from, s1.to, s2.from, s2.to, s1.direction, s2.direction).
[[nodiscard]] bool Crosses(const PreparedSegment& s1, const PreparedSegment& s2);
// PtInPolyChk (t, side.from, side.to, side.direction).
[[nodiscard]] bool RayCounts(PointXY t, const PreparedSegment& side);

}  // namespace sansya
