/*
 * Builds test outlines with whole-number coordinates and checks a proposed triangulation of one
 * using exact 64-bit integer geometry. The shape builders fill a Shape's vertex list and pass it
 * through Dedupe where rounding or construction can repeat a point; the modifiers copy a Shape and
 * change its name, order or coordinates. CheckTriangulation rounds the outline once, then rejects
 * a wrong orientation or wrong counts. It next tests each diagonal against the sides, the
 * diagonals against each other, and each triangle's edges and area, returning the first fault
 * found as text or an empty string.
 */
#include "tests/sansya/polygons.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <sstream>
#include <utility>

namespace sansya::testing {

namespace {

using I64 = std::int64_t;

// Integer point; all the checks below work on these so that collinearity and touching are decided
// exactly.
struct IP {
    I64 x = 0;
    I64 y = 0;
    friend bool operator==(const IP&, const IP&) = default;
};

// Rounds each coordinate to the nearest whole number before scaling; scale 2 lets the sum of two
// points stand for their midpoint without a fraction.
IP ToInt(PointXY p, I64 scale = 1) {
    return {static_cast<I64>(std::llround(p.x)) * scale, static_cast<I64>(std::llround(p.y)) * scale};
}

int Sign(I64 v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// Twice the signed area of a, b, c, positive when c is left of a→b. Products of coordinate
// differences must fit in 64 bits.
I64 Cross(IP a, IP b, IP c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Closed segment: p must be collinear with a–b and inside its bounding box, so the end points
// themselves count.
bool OnSeg(IP p, IP a, IP b) {
    return Cross(a, b, p) == 0 && p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) &&
           p.y <= std::max(a.y, b.y);
}

bool Meet(IP p1, IP p2, IP q1, IP q2) {
    int o1 = Sign(Cross(p1, p2, q1));
    int o2 = Sign(Cross(p1, p2, q2));
    int o3 = Sign(Cross(q1, q2, p1));
    int o4 = Sign(Cross(q1, q2, p2));
    // Each segment's ends lie strictly on opposite sides of the other's line, which makes a proper
    // crossing.
    if (o1 * o2 < 0 && o3 * o4 < 0) {
        return true;
    }
    // Otherwise they meet only if an end lies on the other segment, which also catches a T
    // junction and collinear overlap.
    return OnSeg(q1, p1, p2) || OnSeg(q2, p1, p2) || OnSeg(p1, q1, q2) || OnSeg(p2, q1, q2);
}

// Two segments sharing exactly one end point: they meet elsewhere only by overlapping.
bool OverlapAtShared(IP shared, IP far1, IP far2) {
    // Collinear far ends with a positive dot product lie on the same side of the shared point, so
    // the segments run along each other. A negative product means they only touch at the shared
    // point.
    return Cross(shared, far1, far2) == 0 &&
           ((far1.x - shared.x) * (far2.x - shared.x) + (far1.y - shared.y) * (far2.y - shared.y)) > 0;
}

// Strictly inside (0 outside, 1 inside, 2 on the border), by crossing number.
int Inside(IP p, const std::vector<IP>& poly) {
    size_t n = poly.size();
    bool in = false;
    for (size_t i = 0; i < n; ++i) {
        IP a = poly[i];
        IP b = poly[(i + 1) % n];
        if (OnSeg(p, a, b)) {
            return 2;
        }
        // The half-open test counts a vertex sitting exactly at p's height for only one of its two
        // sides.
        if ((a.y > p.y) != (b.y > p.y)) {
            // x of the crossing compared with p.x, exactly: sign of cross relative to edge direction
            I64 c = Cross(a, b, p);
            // For an upward side a = (10, 0), b = (10, 20) and p = (0, 5), Cross is 200 > 0, so
            // the crossing at x = 10 lies right of p and the parity flips.
            if ((b.y > a.y) ? c > 0 : c < 0) {
                in = !in;
            }
        }
    }
    return in ? 1 : 0;
}

std::vector<PointXY> Dedupe(std::vector<PointXY> v) {
    std::vector<PointXY> out;
    for (const PointXY& p : v) {
        if (out.empty() || !(out.back() == p)) {
            out.push_back(p);
        }
    }
    // After consecutive repeats are gone, copies of the first point at the end are dropped too,
    // since the outline closes itself.
    while (out.size() > 1 && out.front() == out.back()) {
        out.pop_back();
    }
    return out;
}

// Rounding here makes every generated vertex a whole number, as ToInt expects.
PointXY Round(double x, double y) {
    return {std::round(x), std::round(y)};
}

}  // namespace

Shape Rectangle(double w, double h) {
    return {"rectangle", {{0, 0}, {w, 0}, {w, h}, {0, h}}};
}

Shape RegularPolygon(int n, double radius) {
    Shape s{"regular" + std::to_string(n), {}};
    for (int i = 0; i < n; ++i) {
        double t = 2 * std::numbers::pi * i / n;
        // For n = 4 and radius 1000 the points are (1000, 0), (0, 1000), (−1000, 0), (0, −1000);
        // the tiny sine and cosine errors round to 0.
        s.vertices.push_back(Round(radius * std::cos(t), radius * std::sin(t)));
    }
    // A small radius with many sides can round neighbours to the same point, and Dedupe removes
    // those repeats.
    s.vertices = Dedupe(s.vertices);
    return s;
}

Shape LShape(double size, double arm) {
    return {"L", {{0, 0}, {size, 0}, {size, arm}, {arm, arm}, {arm, size}, {0, size}}};
}

Shape Comb(int teeth, double toothWidth, double gap, double depth) {
    Shape s{"comb" + std::to_string(teeth), {}};
    // The solid strip under the teeth is toothWidth high, and each tooth rises depth above it.
    double base = toothWidth;
    double top = base + depth;
    double w = teeth * toothWidth + (teeth - 1) * gap;
    s.vertices = {{0, 0}, {w, 0}};
    // Teeth are walked right to left along the top. For 2 teeth 10 wide, gap 5 and depth 20 this
    // gives (0,0), (25,0), (25,30), (15,30), (15,10), (10,10), (10,30), (0,30).
    for (int i = teeth - 1; i >= 0; --i) {
        double xl = i * (toothWidth + gap);
        s.vertices.push_back({xl + toothWidth, top});
        s.vertices.push_back({xl, top});
        if (i > 0) {
            s.vertices.push_back({xl, base});
            s.vertices.push_back({xl - gap, base});
        }
    }
    return s;
}

// A band between two Archimedean spirals, sampled every 15°: outwards along the
// outer edge, back inwards along the inner one.
Shape Spiral(int turns, double corridor) {
    Shape s{"spiral" + std::to_string(turns), {}};
    const int perTurn = 24;
    const double pitch = 2.5 * corridor;  // distance between turns
    // b turns angle into radius: one full turn adds 2π·b = pitch, so the edges of neighbouring
    // turns stand pitch − corridor = 1.5 corridor apart.
    const double b = pitch / (2 * std::numbers::pi);
    const double r0 = corridor;
    // Both loops run k from 0 to steps inclusive, so each edge has steps + 1 points. The two ends
    // of the band are joined radially, at t = 0 and at the last angle.
    int steps = turns * perTurn;
    for (int k = 0; k <= steps; ++k) {
        double t = 2 * std::numbers::pi * k / perTurn;
        double r = r0 + b * t + corridor;
        s.vertices.push_back(Round(r * std::cos(t), r * std::sin(t)));
    }
    for (int k = steps; k >= 0; --k) {
        double t = 2 * std::numbers::pi * k / perTurn;
        double r = r0 + b * t;
        s.vertices.push_back(Round(r * std::cos(t), r * std::sin(t)));
    }
    s.vertices = Dedupe(s.vertices);
    return s;
}

Shape Star(int points, double outer, double inner) {
    Shape s{"star" + std::to_string(points), {}};
    for (int i = 0; i < 2 * points; ++i) {
        double t = std::numbers::pi * i / points;
        // Even i lands on the outer radius and odd i on the inner, π/points apart, giving 2 ×
        // points vertices.
        double r = i % 2 == 0 ? outer : inner;
        s.vertices.push_back(Round(r * std::cos(t), r * std::sin(t)));
    }
    return s;
}

Shape Staircase(int steps, double step) {
    Shape s{"stairs" + std::to_string(steps), {}};
    double w = steps * step;
    s.vertices = {{0, 0}, {w, 0}};
    // Each step adds the top of its riser and then its tread. For 2 steps of 10 this gives (0,0),
    // (20,0), (20,10), (10,10), (10,20), (0,20).
    for (int i = 1; i <= steps; ++i) {
        double x = w - (i - 1) * step;
        double y = i * step;
        s.vertices.push_back({x, y});
        s.vertices.push_back({x - step, y});
    }
    s.vertices = Dedupe(s.vertices);
    return s;
}

Shape RandomStarShaped(int n, double radius, std::mt19937& rng) {
    Shape s{"random" + std::to_string(n), {}};
    std::uniform_real_distribution<double> jitter(-0.3, 0.3);
    std::uniform_real_distribution<double> reach(0.3, 1.0);
    for (int i = 0; i < n; ++i) {
        // The jitter keeps each angle within ±0.3 of its own slot of 2π/n, so slots never swap and
        // the points stay in angular order round the origin. The radius varies from 30 % to 100 %
        // of radius.
        double t = 2 * std::numbers::pi * (i + jitter(rng)) / n;
        double r = radius * reach(rng);
        s.vertices.push_back(Round(r * std::cos(t), r * std::sin(t)));
    }
    s.vertices = Dedupe(s.vertices);
    return s;
}

// A band whose lower edge steps down and upper edge steps up by random whole
// cells: columns of different heights, with many vertices in line.
Shape RandomOrthogonal(int cells, double cell, std::mt19937& rng) {
    Shape s{"orthogonal" + std::to_string(cells), {}};
    std::uniform_int_distribution<int> depth(0, 4);
    std::vector<int> below(static_cast<size_t>(cells));
    std::vector<int> above(static_cast<size_t>(cells));
    for (int i = 0; i < cells; ++i) {
        below[static_cast<size_t>(i)] = depth(rng);
        // above starts at 1, so each column is at least one cell tall and the bottom and top edges
        // never touch.
        above[static_cast<size_t>(i)] = 1 + depth(rng);
    }
    std::vector<PointXY> v;
    for (int i = 0; i < cells; ++i) {
        double y = -below[static_cast<size_t>(i)] * cell;
        v.push_back({i * cell, y});
        v.push_back({(i + 1) * cell, y});
    }
    // The top edge comes back right to left, closing the band.
    for (int i = cells - 1; i >= 0; --i) {
        double y = above[static_cast<size_t>(i)] * cell;
        v.push_back({(i + 1) * cell, y});
        v.push_back({i * cell, y});
    }
    // Neighbouring columns of equal depth push the same corner twice. Dedupe drops the repeat but
    // keeps the straight-through vertex between them.
    s.vertices = Dedupe(v);
    return s;
}

Shape WithMidpoints(const Shape& shape) {
    Shape s{shape.name + "+mid", {}};
    size_t n = shape.vertices.size();
    for (size_t i = 0; i < n; ++i) {
        PointXY a = shape.vertices[i];
        PointXY b = shape.vertices[(i + 1) % n];
        // Every coordinate is doubled so that the midpoint a + b stays whole; the result is the
        // shape scaled by 2, with 2n vertices.
        s.vertices.push_back({2 * a.x, 2 * a.y});
        s.vertices.push_back({a.x + b.x, a.y + b.y});
    }
    return s;
}

// Reversing the list turns the walking sense round, hence the "-cw" name.
Shape Reversed(const Shape& shape) {
    Shape s{shape.name + "-cw", shape.vertices};
    std::reverse(s.vertices.begin(), s.vertices.end());
    return s;
}

Shape Shifted(const Shape& shape, double dx, double dy) {
    Shape s{shape.name, shape.vertices};
    for (PointXY& p : s.vertices) {
        p = {p.x + dx, p.y + dy};
    }
    return s;
}

Shape RotatedStart(const Shape& shape, int first) {
    Shape s{shape.name, shape.vertices};
    if (!s.vertices.empty()) {
        // first is taken modulo the vertex count, so 5 on a four-vertex shape starts at the second
        // vertex.
        std::rotate(s.vertices.begin(), s.vertices.begin() + (first % static_cast<int>(s.vertices.size())),
                    s.vertices.end());
    }
    return s;
}

// Shoelace sum over the rounded vertices, wrapping from the last back to the first; it is positive
// for counter-clockwise order.
std::int64_t DoubleArea(const std::vector<PointXY>& vertices) {
    I64 sum = 0;
    size_t n = vertices.size();
    for (size_t i = 0; i < n; ++i) {
        IP a = ToInt(vertices[i]);
        IP b = ToInt(vertices[(i + 1) % n]);
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

std::string CheckTriangulation(const std::vector<PointXY>& vertices,
                               const std::vector<CutTriangle>& triangles,
                               const std::vector<CutDiagonal>& diagonals) {
    std::ostringstream err;
    int n = static_cast<int>(vertices.size());
    std::vector<IP> p;
    std::vector<IP> p2;  // doubled, for exact middles
    for (const PointXY& v : vertices) {
        p.push_back(ToInt(v));
        p2.push_back(ToInt(v, 2));
    }
    // Maps the 1-based vertex numbers used by triangles and diagonals onto p.
    auto P = [&](int i) { return p[static_cast<size_t>(i - 1)]; };
    // Neighbours in the list, or vertices 1 and n, are joined by a side.
    auto isSide = [&](int i, int j) { return std::abs(i - j) == 1 || std::abs(i - j) == n - 1; };
    I64 area = 0;
    for (int i = 0; i < n; ++i) {
        area += p[static_cast<size_t>(i)].x * p[static_cast<size_t>((i + 1) % n)].y -
                p[static_cast<size_t>((i + 1) % n)].x * p[static_cast<size_t>(i)].y;
    }
    // The shoelace sum must be positive, the same counter-clockwise sense DoubleArea reports.
    if (area <= 0) {
        return "outline not counter-clockwise";
    }
    // A triangulation of a simple n-gon has n − 2 triangles and n − 3 diagonals.
    if (static_cast<int>(triangles.size()) != n - 2) {
        err << triangles.size() << " triangles for " << n << " vertices";
        return err.str();
    }
    if (static_cast<int>(diagonals.size()) != n - 3) {
        err << diagonals.size() << " diagonals for " << n << " vertices";
        return err.str();
    }
    std::set<std::pair<int, int>> diagonalSet;
    for (const CutDiagonal& d : diagonals) {
        int a = std::min(d.from, d.to);
        int b = std::max(d.from, d.to);
        // Each diagonal is normalised to a < b, so 3–1 and 1–3 count as the same diagonal in the
        // set.
        if (a < 1 || b > n || a == b) {
            return "diagonal with bad vertex numbers";
        }
        if (isSide(a, b)) {
            err << "diagonal " << a << "-" << b << " is a side";
            return err.str();
        }
        if (!diagonalSet.insert({a, b}).second) {
            err << "diagonal " << a << "-" << b << " drawn twice";
            return err.str();
        }
        // Every side i–j, with n wrapping to 1, is tried against the diagonal.
        for (int i = 1; i <= n; ++i) {
            int j = i == n ? 1 : i + 1;
            bool sa = i == a || j == a;
            bool sb = i == b || j == b;
            if (sa && sb) {
                continue;
            }
            // A side sharing an end with the diagonal must meet it there, so only running along it
            // is a fault.
            if (sa || sb) {
                int shared = sa ? a : b;
                IP far = i == shared ? P(j) : P(i);
                IP segFar = shared == a ? P(b) : P(a);
                if (OverlapAtShared(P(shared), far, segFar)) {
                    err << "diagonal " << a << "-" << b << " runs along side " << i;
                    return err.str();
                }
                continue;
            }
            // Any other contact, even a vertex lying on the diagonal, is rejected.
            if (Meet(P(a), P(b), P(i), P(j))) {
                err << "diagonal " << a << "-" << b << " meets side " << i << "-" << j;
                return err.str();
            }
        }
        // Having met no side, the diagonal lies wholly inside or wholly outside, so its middle
        // decides. Summing the plain ends gives that middle in the doubled frame of p2.
        IP mid{P(a).x + P(b).x, P(a).y + P(b).y};
        if (Inside(mid, p2) != 1) {
            err << "diagonal " << a << "-" << b << " is not inside";
            return err.str();
        }
    }
    // Every pair of diagonals is compared once. Sharing a vertex is allowed unless they overlap;
    // any other contact counts as a crossing.
    for (auto it = diagonalSet.begin(); it != diagonalSet.end(); ++it) {
        for (auto jt = std::next(it); jt != diagonalSet.end(); ++jt) {
            auto [a, b] = *it;
            auto [c, d] = *jt;
            bool shareA = a == c || a == d;
            bool shareB = b == c || b == d;
            if (shareA || shareB) {
                int shared = shareA ? a : b;
                IP f1 = shared == a ? P(b) : P(a);
                IP f2 = shared == c ? P(d) : P(c);
                if (OverlapAtShared(P(shared), f1, f2)) {
                    err << "diagonals " << a << "-" << b << " and " << c << "-" << d << " overlap";
                    return err.str();
                }
                continue;
            }
            if (Meet(P(a), P(b), P(c), P(d))) {
                err << "diagonals " << a << "-" << b << " and " << c << "-" << d << " cross";
                return err.str();
            }
        }
    }
    I64 sum = 0;
    for (const CutTriangle& t : triangles) {
        for (int v : {t.a, t.b, t.c}) {
            if (v < 1 || v > n) {
                return "triangle with bad vertex numbers";
            }
        }
        // Twice the triangle's area, which is zero when its corners are in line.
        I64 twice = Cross(P(t.a), P(t.b), P(t.c));
        if (twice == 0) {
            err << "flat triangle " << t.a << "," << t.b << "," << t.c;
            return err.str();
        }
        // Triangles may be listed in either turning sense, so only the size is added.
        sum += twice < 0 ? -twice : twice;
        // Each triangle edge must be a side or one of the listed diagonals.
        for (auto [u, w] : {std::pair{t.a, t.b}, std::pair{t.b, t.c}, std::pair{t.c, t.a}}) {
            if (!isSide(u, w) && diagonalSet.count({std::min(u, w), std::max(u, w)}) == 0) {
                err << "triangle edge " << u << "-" << w << " is neither side nor diagonal";
                return err.str();
            }
        }
    }
    // The triangles' doubled areas must add up to the outline's. For a 1000 square that is 2 000
    // 000, from two triangles of 1 000 000 each.
    if (sum != area) {
        err << "triangles cover " << sum << " of " << area << " (doubled)";
        return err.str();
    }
    // An empty string means no fault was found.
    return {};
}

}  // namespace sansya::testing
