#include "sansya/measure.h"

#include <cmath>

namespace sansya {

namespace {

constexpr double kDegToRad = 0.017453292519943295;

struct Segment {
    PointXY start;
    PointXY end;
};

double Length(const Segment& s) {
    return cadlink::Distance2D(s.end.y - s.start.y, s.end.x - s.start.x);
}

double Direction(PointXY from, PointXY to) {
    return cadlink::AzimuthDeg(to.y - from.y, to.x - from.x);
}

}  // namespace

// The base is the longest of the three sides and the side segment the next
// longest, both found again among the segments by their lengths; the height is
// then the side's component across the base, and its foot lies on the base.
std::optional<TriangleMeasure> MeasureTriangle(PointXY a1, PointXY a2, PointXY b1, PointXY b2) {
    Segment a{a1, a2};
    Segment b{b1, b2};
    Segment c;  // the third side, between the two ends that are not shared
    if (a1 == b1) {
        c = {a2, b2};
    } else if (a1 == b2) {
        c = {a2, b1};
    } else if (a2 == b2) {
        c = {a1, b1};
    } else if (a2 == b1) {
        c = {a1, b2};
    } else {
        return std::nullopt;
    }
    double la = Length(a);
    double lb = Length(b);
    double lc = Length(c);
    double m1 = la >= lb ? la : lb;
    double m2 = la >= lb ? lb : la;

    TriangleMeasure t;
    if (lc > m1) {
        t.Tr_Base = lc;
        t.Tr_A = m1;
    } else {
        t.Tr_Base = m1;
        t.Tr_A = m2 > lc ? m2 : lc;
    }

    Segment side = c;
    Segment base = la == t.Tr_Base ? a : b;
    if (t.Tr_A == la) {
        side = a;
        base = t.Tr_Base == lb ? b : c;
    } else if (t.Tr_A == lb) {
        side = b;
        base = t.Tr_Base == la ? a : c;
    } else if (t.Tr_A == lc) {
        side = c;
        base = t.Tr_Base == la ? a : b;
    }
    t.baseStart = base.start;
    t.baseEnd = base.end;

    PointXY baseOther;
    if (side.start == base.start) {
        t.V = base.start;
        t.apex = side.end;
        baseOther = base.end;
    } else if (side.end == base.start) {
        t.V = base.start;
        t.apex = side.start;
        baseOther = base.end;
    } else if (side.start == base.end) {
        t.V = base.end;
        t.apex = side.end;
        baseOther = base.start;
    } else {
        t.V = base.end;
        t.apex = side.start;
        baseOther = base.start;
    }
    t.thetaU = Direction(t.V, baseOther);
    double thetaW = Direction(t.V, t.apex);
    double alpha = std::fabs(t.thetaU - thetaW) * kDegToRad;
    t.Tr_H = std::fabs(std::sin(alpha) * t.Tr_A);
    t.foot = cadlink::PolarPoint(t.V.x, t.V.y, std::fabs(std::cos(alpha) * t.Tr_A), t.thetaU);
    return t;
}

}  // namespace sansya
