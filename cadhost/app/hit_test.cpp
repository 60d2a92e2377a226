/*
 * Measures how far a point lies from each kind of shape and picks the object nearest to a click.
 * ShapeDistance is a visitor over an entity's shape variant. It reduces lines, polylines, arcs,
 * circles, texts and dimensions to distances from segments, circles or polygons. HitEntity walks
 * the drawing's entities in order, skips erased objects and objects whose resolved layer is not
 * visible, and keeps the closest one within the tolerance.
 */
#include "cadhost/app/hit_test.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <variant>

#include "cadhost/core/geometry.h"
#include "cadhost/core/resolve.h"

namespace cadhost::app {

namespace {

using core::Vec2;

// Stands for "no distance": it never passes a finite tolerance, and it starts every minimum
// search.
constexpr double kFar = std::numeric_limits<double>::infinity();

double Distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Projects p onto the segment and clamps the projection to the segment's ends. With a=(0,0),
// b=(10,0) and p=(15,3), t=150/100=1.5 is clamped to 1, giving hypot(5,3) ≈ 5.83.
double SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    double dx = b.x - a.x;
    double dy = b.y - a.y;
    double length2 = dx * dx + dy * dy;
    // A segment of zero length has no direction, so t stays 0 and the distance is the one to a.
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return Distance(p, {a.x + t * dx, a.y + t * dy});
}

double PathDistance(Vec2 p, const std::vector<Vec2>& points, bool closed) {
    if (points.size() == 1) {
        return Distance(p, points[0]);
    }
    double best = kFar;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        best = std::min(best, SegmentDistance(p, points[i], points[i + 1]));
    }
    // Two points already form a single segment, so a closing segment is added only from three
    // points up.
    if (closed && points.size() > 2) {
        best = std::min(best, SegmentDistance(p, points.back(), points.front()));
    }
    return best;
}

// Even-odd ray test: each edge that straddles p's height and crosses to the right of p flips the
// result. The straddle test ensures that a.y differs from b.y before the division. Needs a
// non-empty polygon.
bool Inside(Vec2 p, const std::vector<Vec2>& polygon) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2& a = polygon[i];
        const Vec2& b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

// A text is clicked anywhere on its box, as its letters are hard to hit.
double TextDistance(Vec2 p, const core::TextShape& text) {
    std::vector<Vec2> corners = core::TextCorners(text);
    // Without a box to test, the text falls back to the distance from its insertion point.
    if (corners.size() < 3) {
        return Distance(p, text.at);
    }
    return Inside(p, corners) ? 0 : PathDistance(p, corners, true);
}

double ArcDistance(Vec2 p, const core::ArcShape& arc) {
    double angle = core::NormalizeDegrees(std::atan2(p.y - arc.center.y, p.x - arc.center.x) * 180 / std::numbers::pi);
    double sweep = core::NormalizeDegrees(arc.endDeg - arc.startDeg);
    // The click's angle, taken from the start angle, is compared with the sweep. Inside the sweep,
    // the distance is the one to the circle. Outside it, the distance is the one to the nearer arc
    // end.
    if (core::NormalizeDegrees(angle - arc.startDeg) <= sweep) {
        return std::abs(Distance(p, arc.center) - arc.radius);
    }
    auto end = [&](double deg) {
        double r = deg * std::numbers::pi / 180;
        return Vec2{arc.center.x + arc.radius * std::cos(r), arc.center.y + arc.radius * std::sin(r)};
    };
    return std::min(Distance(p, end(arc.startDeg)), Distance(p, end(arc.endDeg)));
}

struct ShapeDistance {
    Vec2 p;
    double operator()(const core::PointShape& s) const { return Distance(p, {s.at.x, s.at.y}); }
    double operator()(const core::LineShape& s) const {
        return SegmentDistance(p, {s.from.x, s.from.y}, {s.to.x, s.to.y});
    }
    double operator()(const core::PolylineShape& s) const {
        // An empty polyline can never be hit.
        return s.vertices.empty() ? kFar : PathDistance(p, s.vertices, s.closed);
    }
    double operator()(const core::CircleShape& s) const { return std::abs(Distance(p, s.center) - s.radius); }
    double operator()(const core::ArcShape& s) const { return ArcDistance(p, s); }
    double operator()(const core::TextShape& s) const { return TextDistance(p, s); }
    // A dimension is hit on either extension line, its dimension line, or anywhere on its label
    // box.
    double operator()(const core::DimensionShape& s) const {
        core::DimensionParts parts = core::LayOutDimension(s);
        double d = std::min({SegmentDistance(p, parts.ext1From, parts.ext1To),
                             SegmentDistance(p, parts.ext2From, parts.ext2To),
                             SegmentDistance(p, parts.lineFrom, parts.lineTo)});
        return std::min(d, TextDistance(p, parts.label));
    }
};

}  // namespace

// Returns 0 when nothing lies within the tolerance, so creation numbers are taken to start above
// 0.
int HitEntity(const core::Drawing& drawing, Vec2 at, double tolerance) {
    int best = 0;
    double bestDistance = kFar;
    for (const core::Entity& e : drawing.Entities()) {
        if (e.erased || !core::Resolve(drawing, e).visible) {
            continue;
        }
        // Any distance greater than the tolerance loses, even when it is the smallest found.
        double d = std::visit(ShapeDistance{at}, e.shape);
        // "<=": a later object lies on top of an earlier one at the same distance.
        if (d <= tolerance && d <= bestDistance) {
            best = e.number;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace cadhost::app
