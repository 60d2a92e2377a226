#include "sansya/cut_guard.h"

#include <algorithm>

#include "sansya/plane.h"

namespace sansya {

CutGuard::CutGuard(const Outline& outline) : outline_(outline) {
    long double area = DoubleSignedArea(outline.Vertices());
    sense_ = area > 0 ? 1 : (area < 0 ? -1 : 0);
}

// The part lo … hi runs in the figure's sense, so its inside lies on that side of
// the base from hi to lo. The triangle is inside the part when
//   - the apex lies strictly on the inner side of the base,
//   - no other vertex of the part lies in the closed triangle, and
//   - the two new sides meet the part's border nowhere but at their own ends.
// Then no piece of the border can enter the triangle, and the triangle's corner
// at the base is inside, so all of it is.
bool CutGuard::CanCut(int base1, int base2, int c) const {
    int lo = std::min(base1, base2);
    int hi = std::max(base1, base2);
    if (sense_ == 0 || lo < 1 || hi > outline_.N() || c <= lo || c >= hi) {
        return false;
    }
    PointXY a = outline_.P(lo);
    PointXY b = outline_.P(hi);
    PointXY apex = outline_.P(c);
    if (sense_ * Orient(b, a, apex) <= 0) {
        return false;
    }
    const double minX = std::min({a.x, b.x, apex.x});
    const double maxX = std::max({a.x, b.x, apex.x});
    const double minY = std::min({a.y, b.y, apex.y});
    const double maxY = std::max({a.y, b.y, apex.y});
    for (int w = lo + 1; w < hi; ++w) {
        PointXY p = outline_.P(w);
        if (w != c && p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY && InClosedTriangle(p, a, b, apex)) {
            return false;
        }
    }
    return DiagonalClear(lo, hi, lo, c) && DiagonalClear(lo, hi, hi, c);
}

// A side of the part needs no test. Otherwise every border piece of the part must
// stay off the new segment, except that pieces ending at one of its ends may touch
// it there (and only there: running along it is not allowed).
bool CutGuard::DiagonalClear(int lo, int hi, int from, int to) const {
    if (std::abs(to - from) == 1) {
        return true;
    }
    PointXY s1 = outline_.P(from);
    PointXY s2 = outline_.P(to);
    const double minX = std::min(s1.x, s2.x);
    const double maxX = std::max(s1.x, s2.x);
    const double minY = std::min(s1.y, s2.y);
    const double maxY = std::max(s1.y, s2.y);
    for (int u = lo; u <= hi; ++u) {
        int w = u == hi ? lo : u + 1;
        PointXY e1 = outline_.P(u);
        PointXY e2 = outline_.P(w);
        // Pieces whose box lies beside the segment's box cannot touch it.
        if (std::max(e1.x, e2.x) < minX || std::min(e1.x, e2.x) > maxX || std::max(e1.y, e2.y) < minY ||
            std::min(e1.y, e2.y) > maxY) {
            continue;
        }
        bool sharesFrom = u == from || w == from;
        bool sharesTo = u == to || w == to;
        if (sharesFrom && sharesTo) {
            continue;
        }
        if (sharesFrom || sharesTo) {
            int shared = sharesFrom ? from : to;
            PointXY far = u == shared ? e2 : e1;
            PointXY segmentFar = shared == from ? s2 : s1;
            if (OnSegment(far, s1, s2) || OnSegment(segmentFar, e1, e2)) {
                return false;
            }
            continue;
        }
        if (SegmentsMeet(s1, s2, e1, e2)) {
            return false;
        }
    }
    return true;
}

}  // namespace sansya
