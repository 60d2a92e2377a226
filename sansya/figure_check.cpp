#include "sansya/figure_check.h"

#include <algorithm>
#include <cmath>

namespace sansya {

namespace {

using cadlink::PointXY;

double Cross(PointXY o, PointXY a, PointXY b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

int Sign(double v) {
    return (v > 0) - (v < 0);
}

// Along the common line: the two collinear sides share more than one point.
bool Overlap(PointXY a, PointXY b, PointXY c, PointXY d) {
    bool alongX = std::fabs(b.x - a.x) >= std::fabs(b.y - a.y);
    auto key = [alongX](PointXY p) { return alongX ? p.x : p.y; };
    double lo = std::max(std::min(key(a), key(b)), std::min(key(c), key(d)));
    double hi = std::min(std::max(key(a), key(b)), std::max(key(c), key(d)));
    return lo < hi;
}

// Each side passes strictly through the other, or both lie on one line over a
// stretch. A vertex on the other side (a touch) is no crossing.
bool SidesCross(PointXY a, PointXY b, PointXY c, PointXY d) {
    int o1 = Sign(Cross(a, b, c));
    int o2 = Sign(Cross(a, b, d));
    int o3 = Sign(Cross(c, d, a));
    int o4 = Sign(Cross(c, d, b));
    if (o1 == 0 && o2 == 0 && o3 == 0 && o4 == 0) {
        return Overlap(a, b, c, d);
    }
    return o1 * o2 < 0 && o3 * o4 < 0;
}

}  // namespace

// Every pair of sides that are not neighbours is tested: a few hundred vertices
// make some ten thousand pairs, nothing beside the cutting itself.
FigureFault CheckFigure(const std::vector<PointXY>& v) {
    const size_t n = v.size();
    if (n < 3) {
        return FigureFault::NoArea;
    }
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) {
                continue;  // the closing side meets the first one at vertex 1
            }
            if (SidesCross(v[i], v[i + 1], v[j], v[(j + 1) % n])) {
                return FigureFault::SidesCross;
            }
        }
    }
    double area2 = 0;
    double extent = 0;
    for (size_t i = 0; i < n; ++i) {
        const PointXY& p = v[i];
        const PointXY& q = v[(i + 1) % n];
        area2 += p.x * q.y - q.x * p.y;
        extent = std::max({extent, std::fabs(q.x - v[0].x), std::fabs(q.y - v[0].y)});
    }
    if (extent == 0 || std::fabs(area2) <= 1e-12 * extent * extent) {
        return FigureFault::NoArea;
    }
    return FigureFault::None;
}

}  // namespace sansya
