/*
 * Decides turns with one cross product in long double and a relative tolerance; the segment,
 * crossing and triangle tests all rest on it and share that tolerance.
 */
#include "sansya/plane.h"

#include <algorithm>
#include <cmath>

namespace sansya {

namespace {

constexpr long double kStraight = 1e-15L;

}  // namespace

// For coordinates in whole millimetres up to some ten kilometres every product is
// exact in extended precision, and the tolerance stays below one square
// millimetre, so such turns are decided exactly.
int Orient(PointXY a, PointXY b, PointXY c) {
    long double abx = static_cast<long double>(b.x) - a.x;
    long double aby = static_cast<long double>(b.y) - a.y;
    long double acx = static_cast<long double>(c.x) - a.x;
    long double acy = static_cast<long double>(c.y) - a.y;
    long double o = abx * acy - aby * acx;
    // The tolerance grows with the L1 lengths of both vectors, so scaling every coordinate keeps
    // the answer; a=(0,0), b=(3,4), c=(1,2) give o=2, scale=21, so +1.
    long double scale = (std::fabs(abx) + std::fabs(aby)) * (std::fabs(acx) + std::fabs(acy));
    if (std::fabs(o) <= kStraight * scale) {
        return 0;
    }
    return o > 0 ? 1 : -1;
}

bool OnSegment(PointXY p, PointXY a, PointXY b) {
    if (Orient(a, b, p) != 0) {
        return false;
    }
    return p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) &&
           p.y <= std::max(a.y, b.y);
}

bool SegmentsMeet(PointXY p1, PointXY p2, PointXY q1, PointXY q2) {
    int o1 = Orient(p1, p2, q1);
    int o2 = Orient(p1, p2, q2);
    int o3 = Orient(q1, q2, p1);
    int o4 = Orient(q1, q2, p2);
    // Strictly opposite signs on both lines mean a proper crossing; touching ends and collinear
    // overlaps fall through to the end-point tests.
    if (o1 * o2 < 0 && o3 * o4 < 0) {
        return true;
    }
    return OnSegment(q1, p1, p2) || OnSegment(q2, p1, p2) || OnSegment(p1, q1, q2) || OnSegment(p2, q1, q2);
}

bool InClosedTriangle(PointXY p, PointXY a, PointXY b, PointXY c) {
    int s = Orient(a, b, c);
    if (s == 0) {
        return OnSegment(p, a, b) || OnSegment(p, b, c) || OnSegment(p, c, a);
    }
    // Multiplying by s makes the test hold for either winding, and allowing zero keeps the border
    // inside.
    return s * Orient(a, b, p) >= 0 && s * Orient(b, c, p) >= 0 && s * Orient(c, a, p) >= 0;
}

long double DoubleSignedArea(const std::vector<PointXY>& vertices) {
    long double sum = 0;
    size_t n = vertices.size();
    if (n < 4) {
        return 0;
    }
    for (size_t i = 1; i < n; ++i) {
        const PointXY& p = vertices[i];
        // The last entry pairs with entry 1, closing the outline.
        const PointXY& q = vertices[i + 1 < n ? i + 1 : 1];
        sum += static_cast<long double>(p.x) * q.y - static_cast<long double>(q.x) * p.y;
    }
    return sum;
}

}  // namespace sansya
