/*
 * Measures how far a point lies from each kind of drawn object and finds the object a click lands
 * on. DistanceTo chooses the measure by the shape alternative. A text counts as its rotated box
 * from TextCorners, with distance zero inside, and a dimension is measured through the parts
 * LayOutDimension draws. FindEntityAt walks the entities from last to first, so the newest object
 * within tolerance wins.
 */
#include "cadhost/core/hit_test.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "cadhost/core/geometry.h"

namespace cadhost::core {

namespace {

// Clamping the projection to [0, 1] makes a point beyond an end measure to that end, and a
// zero-length segment measures to a. Example: a = (0,0), b = (10,0), p = (15,3) gives t = 1.5,
// clamped to 1, so the distance is hypot(5, 3) ≈ 5.83.
double SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    double t = len2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double PolygonDistance(Vec2 p, const std::vector<Vec2>& v, bool closed) {
    double best = std::numeric_limits<double>::infinity();
    for (size_t i = 1; i < v.size(); ++i) {
        best = std::min(best, SegmentDistance(p, v[i - 1], v[i]));
    }
    // With only two vertices the closing edge would repeat the one edge already measured.
    if (closed && v.size() > 2) {
        best = std::min(best, SegmentDistance(p, v.back(), v.front()));
    }
    // One vertex has no edges, so the distance to that vertex replaces the infinity.
    if (v.size() == 1) {
        best = std::hypot(p.x - v[0].x, p.y - v[0].y);
    }
    return best;
}

bool Inside(Vec2 p, const std::vector<Vec2>& polygon) {
    bool inside = false;
    // This is an even-odd ray test. j starts at the last vertex so the closing edge is tested
    // first, and the straddle check keeps b.y − a.y nonzero before the division.
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2& a = polygon[i];
        const Vec2& b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

double TextDistance(Vec2 p, const TextShape& t) {
    std::vector<Vec2> box = TextCorners(t);
    return Inside(p, box) ? 0 : PolygonDistance(p, box, true);
}

}  // namespace

double DistanceTo(const Entity& e, Vec2 p) {
    if (const auto* s = std::get_if<PointShape>(&e.shape)) {
        return std::hypot(p.x - s->at.x, p.y - s->at.y);
    }
    if (const auto* l = std::get_if<LineShape>(&e.shape)) {
        return SegmentDistance(p, {l->from.x, l->from.y}, {l->to.x, l->to.y});
    }
    if (const auto* pl = std::get_if<PolylineShape>(&e.shape)) {
        return PolygonDistance(p, pl->vertices, pl->closed);
    }
    if (const auto* c = std::get_if<CircleShape>(&e.shape)) {
        return std::fabs(std::hypot(p.x - c->center.x, p.y - c->center.y) - c->radius);
    }
    if (const auto* a = std::get_if<ArcShape>(&e.shape)) {
        double angle = NormalizeDegrees(std::atan2(p.y - a->center.y, p.x - a->center.x) * 180 / std::numbers::pi);
        // Normalizing both sides into [0, 360) handles an arc that crosses 0°. Example: start 350
        // and end 10 give a sweep of 20, and a point at 5° gives 15, which is inside.
        if (NormalizeDegrees(angle - a->startDeg) <= NormalizeDegrees(a->endDeg - a->startDeg)) {
            return std::fabs(std::hypot(p.x - a->center.x, p.y - a->center.y) - a->radius);
        }
        auto end = [&](double deg) {
            double r = deg * std::numbers::pi / 180;
            return std::hypot(p.x - (a->center.x + a->radius * std::cos(r)),
                              p.y - (a->center.y + a->radius * std::sin(r)));
        };
        return std::min(end(a->startDeg), end(a->endDeg));
    }
    if (const auto* t = std::get_if<TextShape>(&e.shape)) {
        return TextDistance(p, *t);
    }
    if (const auto* d = std::get_if<DimensionShape>(&e.shape)) {
        DimensionParts parts = LayOutDimension(*d);
        return std::min({SegmentDistance(p, parts.ext1From, parts.ext1To),
                         SegmentDistance(p, parts.ext2From, parts.ext2To),
                         SegmentDistance(p, parts.lineFrom, parts.lineTo), TextDistance(p, parts.label)});
    }
    return std::numeric_limits<double>::infinity();
}

int FindEntityAt(const Drawing& drawing, Vec2 p, double tolerance) {
    const auto& all = drawing.Entities();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (it->erased) {
            continue;
        }
        // A layer that is not found counts as visible.
        const Layer* layer = drawing.FindLayer(it->props.layer);
        if (layer && !layer->on) {
            continue;
        }
        if (DistanceTo(*it, p) <= tolerance) {
            return it->number;
        }
    }
    return 0;
}

}  // namespace cadhost::core
