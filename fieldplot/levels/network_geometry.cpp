#include "fieldplot/levels/network_geometry.h"

#include "cadlink/geometry.h"

namespace fieldplot {

double Separation(const NetworkPosition& a, const NetworkPosition& b) {
    return cadlink::Distance2D(b.Y - a.Y, b.X - a.X);
}

double Direction(const NetworkPosition& from, const NetworkPosition& to) {
    return cadlink::AzimuthDeg(to.Y - from.Y, to.X - from.X);
}

EdgeSides::EdgeSides(double c) : c(c), m(c + 180) {
    if (m >= 360) {
        m -= 360;
    }
}

bool EdgeSides::Holds(int side, double h) const {
    if (side == 1) {
        return c < 180 ? (c < h && h < m) : (h > c || h < m);
    }
    return c < 180 ? (h < c || h > m) : (m < h && h < c);
}

namespace {

// The angle at v between the directions toward a and toward b, 0 to 180.
double AngleAt(const NetworkPositions& at, int v, int a, int b) {
    double angle = Direction(at[v], at[a]) - Direction(at[v], at[b]);
    if (angle < 0) {
        angle = -angle;
    }
    return angle > 180 ? 360 - angle : angle;
}

int Pick(const NetworkPositions& at, int Num1, int Num2, int x, int y) {
    if (x > 0 && y > 0) {
        return GetVertexCelect(at, Num1, Num2, x, y);
    }
    return x > 0 ? x : y;
}

}  // namespace

// Exactly 170 degrees refuses a pair even beside an acceptable vertex: the rule
// compares strictly on both sides of the limit.
int GetVertexCelect(const NetworkPositions& at, int StartCo, int EndCo, int Vert1, int Vert2) {
    if (Vert1 == 0 && Vert2 == 0) {
        return 0;
    }
    if (Vert1 == 0 || Vert2 == 0) {
        int only = Vert1 == 0 ? Vert2 : Vert1;
        return AngleAt(at, only, StartCo, EndCo) < kFlatAngle ? only : 0;
    }
    double a1 = AngleAt(at, Vert1, StartCo, EndCo);
    double a2 = AngleAt(at, Vert2, StartCo, EndCo);
    if (a1 < kFlatAngle && a2 > kFlatAngle) {
        return Vert1;
    }
    if (a1 > kFlatAngle && a2 < kFlatAngle) {
        return Vert2;
    }
    if (a1 < kFlatAngle && a2 < kFlatAngle) {
        return a1 > a2 ? Vert1 : Vert2;
    }
    return 0;
}

int PickTriVert(const NetworkPositions& at,
                int Num1,
                int Num2,
                const int (&fromNum1)[kCandidatesPerEnd],
                const int (&fromNum2)[kCandidatesPerEnd]) {
    int t[kCandidatesPerEnd];
    for (int j = 0; j < kCandidatesPerEnd; ++j) {
        t[j] = GetVertexCelect(at, Num1, Num2, fromNum1[j], fromNum2[j]);
    }
    int u = Pick(at, Num1, Num2, t[0], t[1]);
    int w = Pick(at, Num1, Num2, t[2], t[3]);
    return Pick(at, Num1, Num2, u, w);
}

// The lines meet at I (averaged from both, the line through P3 first). A meeting
// within the tolerance of an end is a shared or touching end, not a crossing; I
// lies on a segment when going round by I is no longer than the segment.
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
    if (HA1 == HA2) {
        return false;
    }
    double ix = cadlink::IntersectByAzimuth(1, y3, x3, HA2, y1, x1, HA1);
    double iy = cadlink::IntersectByAzimuth(2, y3, x3, HA2, y1, x1, HA1);
    double p3i = cadlink::Distance2D(iy - y3, ix - x3);
    double ip4 = cadlink::Distance2D(y4 - iy, x4 - ix);
    double p1i = cadlink::Distance2D(iy - y1, ix - x1);
    double ip2 = cadlink::Distance2D(y2 - iy, x2 - ix);
    if (p3i <= kCrossTolerance || ip4 <= kCrossTolerance || p1i <= kCrossTolerance || ip2 <= kCrossTolerance) {
        return false;
    }
    double p3p4 = cadlink::Distance2D(y4 - y3, x4 - x3);
    double p1p2 = cadlink::Distance2D(y2 - y1, x2 - x1);
    return p3i + ip4 - p3p4 <= kCrossTolerance && p1i + ip2 - p1p2 <= kCrossTolerance;
}

}  // namespace fieldplot
