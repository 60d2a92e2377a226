#include "sansya/crossing.h"

#include <algorithm>
#include <cmath>

namespace sansya {

namespace {

constexpr double kDegToRad = 0.017453292519943295;
// Meeting closer than this to an end point is touching, not crossing.
constexpr double kCrossTolerance = 0.01;
// The ray test rounds its lengths to 3 decimals and allows this much slack.
constexpr double kRayTolerance = 0.015;

double Dist(PointXY a, PointXY b) {
    return cadlink::Distance2D(b.y - a.y, b.x - a.x);
}

// How far from a segment of length h a point can lie while its distances to the
// two ends still add up to within the tolerances above: the half minor axis of
// that ellipse is about √(0.008 · h); the margin is safely larger, and the part
// for the coordinates' magnitude covers the rounding of the meeting point.
double Reach(double h, double magnitude) {
    return std::sqrt(0.01 * h) + 0.05 + 1e-9 * magnitude;
}

struct Meeting {
    double north = 0;  // x
    double east = 0;   // y
};

// cadlink::IntersectByAzimuth for both coordinates at once, with the sines and
// cosines of the two directions given: the same operations in the same order, so
// the same bits, as the tests of this file make sure.
Meeting IntersectWith(double s,
                      double e1,
                      double n1,
                      double sin1,
                      double cos1,
                      double e2,
                      double n2,
                      double sin2,
                      double cos2) {
    double dE = e1 - e2;
    double dN = n1 - n2;
    double a1 = cos1 * dE;
    double b1 = sin1 * dN;
    double t2 = (a1 - b1) / s;
    double a2 = dE * cos2;
    double b2 = dN * sin2;
    double t1 = (a2 - b2) / s;
    double along2n = cos2 * t2;
    double along1n = cos1 * t1;
    double along2e = sin2 * t2;
    double along1e = sin1 * t1;
    return {((n2 + along2n) + (n1 + along1n)) / 2, ((e2 + along2e) + (e1 + along1e)) / 2};
}

Meeting Intersect(double e1,
                  double n1,
                  double r1,
                  double sin1,
                  double cos1,
                  double e2,
                  double n2,
                  double r2,
                  double sin2,
                  double cos2) {
    return IntersectWith(std::sin(r2 - r1), e1, n1, sin1, cos1, e2, n2, sin2, cos2);
}

// Where the point i lies against the segment a → b of length len, when it lies
// practically on the segment's line: well inside (at least 0.1 from both ends),
// well outside (0.1 or more beyond an end), or near an end. Far from the ends the
// tests below come out the same whatever their rounding, and are answered from
// this without their square roots.
enum class Place { Inside, Outside, Near };

Place Locate(PointXY a, PointXY b, double len, PointXY i) {
    constexpr double kClear = 0.1;
    constexpr double kOnLine = 0.001;
    if (len <= 2 * kClear) {
        return Place::Near;
    }
    double dx = b.x - a.x;
    double dy = b.y - a.y;
    double along = (dx * (i.x - a.x) + dy * (i.y - a.y)) / len;
    double off = (dx * (i.y - a.y) - dy * (i.x - a.x)) / len;
    if (!(std::fabs(off) <= kOnLine)) {
        return Place::Near;
    }
    if (along >= kClear && along <= len - kClear) {
        return Place::Inside;
    }
    if (along <= -kClear || along >= len + kClear) {
        return Place::Outside;
    }
    return Place::Near;
}

// The decision of GetKoutenChk once the meeting point is known.
bool CrossDecision(PointXY p1, PointXY p2, PointXY p3, PointXY p4, PointXY i) {
    double o = Dist(p1, p2);
    double h = Dist(p3, p4);
    Place on1 = Locate(p1, p2, o, i);
    Place on2 = Locate(p3, p4, h, i);
    if (on1 == Place::Outside || on2 == Place::Outside) {
        return false;
    }
    if (on1 == Place::Inside && on2 == Place::Inside) {
        return true;
    }
    double f = Dist(p3, i);
    double g = Dist(i, p4);
    double l = Dist(p1, i);
    double m = Dist(i, p2);
    if (f <= kCrossTolerance || g <= kCrossTolerance || l <= kCrossTolerance || m <= kCrossTolerance) {
        return false;
    }
    return f + g - h <= kCrossTolerance && l + m - o <= kCrossTolerance;
}

// Whether the direction from t to i, as AzimuthDeg gives it (and reduced by 360
// when it is 360), is exactly 0. Only a meeting point a hair below the ray can
// give 360 - so small an angle that it rounds to 360; the arc tangent is asked
// only then, every other case is decided by the signs alone.
bool StraightAhead(PointXY t, PointXY i) {
    double dx = i.x - t.x;
    double dy = i.y - t.y;
    if (dy == 0) {
        return dx >= 0;
    }
    if (dx <= 0) {
        return false;
    }
    double q = dy / dx;
    if (dy > 0) {
        return q == 0;
    }
    if (q < -1e-9) {
        return false;
    }
    double toward = Direction(t, i);
    if (toward >= 360) {
        toward -= 360;
    }
    return toward == 0;
}

// The decision of PtInPolyChk once the meeting point is known.
bool RayDecision(PointXY t, PointXY e1, PointXY e2, PointXY i) {
    if (!StraightAhead(t, i)) {
        return false;
    }
    switch (Locate(e1, e2, Dist(e1, e2), i)) {
        case Place::Inside:
            return true;
        case Place::Outside:
            return false;
        case Place::Near:
            break;
    }
    double f = cadlink::RoundHalfAway(Dist(e1, i), 3);
    double g = cadlink::RoundHalfAway(Dist(i, e2), 3);
    double h = cadlink::RoundHalfAway(Dist(e1, e2), 3);
    double e = std::fabs(f + g - h);
    if (g < kRayTolerance) {
        return false;
    }
    return e < kRayTolerance;
}

// Signed distance of q from the line through a in direction (dx, dy) of length len.
double SideDistance(PointXY a, double dx, double dy, double len, PointXY q) {
    return (dx * (q.y - a.y) - dy * (q.x - a.x)) / len;
}

}  // namespace

double Direction(PointXY from, PointXY to) {
    return cadlink::AzimuthDeg(to.y - from.y, to.x - from.x);
}

// I is where the two lines meet. Within 0.01 of an end point the segments only
// touch; otherwise they cross when I lies on both (its distances to the two ends
// add up to the length, within 0.01).
bool GetKoutenChk(double x1,
                  double y1,
                  double x2,
                  double y2,
                  double x3,
                  double y3,
                  double x4,
                  double y4,
                  double HA1,
                  double HA2) {
    PointXY i{cadlink::IntersectByAzimuth(1, y1, x1, HA1, y3, x3, HA2),
              cadlink::IntersectByAzimuth(2, y1, x1, HA1, y3, x3, HA2)};
    return CrossDecision({x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}, i);
}

// The ray runs from t towards +x. The side counts when the ray meets it away from
// its end point; a meeting at the end point is counted by the following side,
// where it is the start. Whether the meeting point lies on the ray is asked of its
// direction from t, which must come out as exactly 0.
bool PtInPolyChk(PointXY t, PointXY e1, PointXY e2, double theta) {
    if (theta == 0) {
        return false;
    }
    PointXY i{cadlink::IntersectByAzimuth(1, t.y, t.x, 0, e1.y, e1.x, theta),
              cadlink::IntersectByAzimuth(2, t.y, t.x, 0, e1.y, e1.x, theta)};
    return RayDecision(t, e1, e2, i);
}

PreparedSegment Prepare(PointXY from, PointXY to) {
    PreparedSegment s;
    s.from = from;
    s.to = to;
    s.direction = Direction(from, to);
    s.radians = s.direction * kDegToRad;
    s.sin = std::sin(s.radians);
    s.cos = std::cos(s.radians);
    s.length = Dist(from, to);
    double magnitude = std::max({std::fabs(from.x), std::fabs(from.y), std::fabs(to.x), std::fabs(to.y)});
    s.reach = Reach(s.length, magnitude);
    s.minX = std::min(from.x, to.x) - s.reach;
    s.maxX = std::max(from.x, to.x) + s.reach;
    s.minY = std::min(from.y, to.y) - s.reach;
    s.maxY = std::max(from.y, to.y) + s.reach;
    return s;
}

// GetKoutenChk of two prepared segments (s1 along HA1, s2 along HA2). Segments
// whose reach-widened boxes are apart, or one of which lies wholly beyond the
// other's reach on one side of the other's line, cannot pass: the meeting point
// would have to lie near both. Those are answered without the trigonometry.
bool Crosses(const PreparedSegment& s1, const PreparedSegment& s2) {
    if (s1.maxX < s2.minX || s2.maxX < s1.minX || s1.maxY < s2.minY || s2.maxY < s1.minY) {
        return false;
    }
    if (s1.length > 1e-6 && s2.length > 1e-6) {
        double dx1 = s1.to.x - s1.from.x;
        double dy1 = s1.to.y - s1.from.y;
        double a = SideDistance(s1.from, dx1, dy1, s1.length, s2.from);
        double b = SideDistance(s1.from, dx1, dy1, s1.length, s2.to);
        if ((a > s2.reach && b > s2.reach) || (a < -s2.reach && b < -s2.reach)) {
            return false;
        }
        double dx2 = s2.to.x - s2.from.x;
        double dy2 = s2.to.y - s2.from.y;
        double c = SideDistance(s2.from, dx2, dy2, s2.length, s1.from);
        double d = SideDistance(s2.from, dx2, dy2, s2.length, s1.to);
        if ((c > s1.reach && d > s1.reach) || (c < -s1.reach && d < -s1.reach)) {
            return false;
        }
    }
    Meeting m =
        Intersect(s1.from.y, s1.from.x, s1.radians, s1.sin, s1.cos, s2.from.y, s2.from.x, s2.radians, s2.sin, s2.cos);
    return CrossDecision(s1.from, s1.to, s2.from, s2.to, {m.north, m.east});
}

// PtInPolyChk for a prepared side, which the ray from t cannot meet when t lies
// above or below the side's reach or the side lies wholly to the left of t.
bool RayCounts(PointXY t, const PreparedSegment& side) {
    if (side.direction == 0) {
        return false;
    }
    double slack = 1e-9 * (std::fabs(t.x) + std::fabs(t.y));
    if (t.y < side.minY - slack || t.y > side.maxY + slack || side.maxX + slack < t.x) {
        return false;
    }
    // The ray's direction is 0: sine 0, cosine 1, and sin(r - 0) is the side's own sine.
    Meeting m = IntersectWith(side.sin, t.y, t.x, 0.0, 1.0, side.from.y, side.from.x, side.sin, side.cos);
    return RayDecision(t, side.from, side.to, {m.north, m.east});
}

}  // namespace sansya
