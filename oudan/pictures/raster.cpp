// Lines and arcs are drawn by walking along them in steps of a quarter pixel and
// setting the pixel under each step: at button size that gives clean one-pixel
// lines without any smoothing, as a 16-colour picture needs. Circles take every
// pixel whose centre lies within half a pixel of the circle, which keeps circles of
// a few pixels round and symmetric.
#include "oudan/pictures/raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace oudan::pictures {

namespace {

constexpr double kStep = 0.25;  // pixels between two samples of an outline

void Plot(Raster& r, double px, double py, std::uint8_t colour) {
    r.Set(static_cast<int>(std::floor(px)), static_cast<int>(std::floor(py)), colour);
}

// A segment covers the pixels it passes through; an end that falls exactly on a
// pixel border belongs to the pixel inside the segment, so a line from 6 to 27 is
// the 21 pixels 6 … 26.
void DrawSegment(Raster& r, const View& v, const Pt& a, const Pt& b, std::uint8_t colour) {
    const double x0 = v.X(a.x);
    const double y0 = v.Y(a.y);
    const double x1 = v.X(b.x);
    const double y1 = v.Y(b.y);
    const double length = std::hypot(x1 - x0, y1 - y0);
    const double inset = length > 0 ? std::min(1e-6, length / 2) / length : 0;
    const int n = std::max(1, static_cast<int>(std::ceil(length / kStep)));
    for (int i = 0; i <= n; ++i) {
        const double t = inset + (1 - 2 * inset) * i / n;
        Plot(r, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, colour);
    }
}

// Samples from angle `from` over `sweep` radians (either sign) around a centre in pixels.
void DrawCircleArc(Raster& r, double cx, double cy, double radius, double from, double sweep, std::uint8_t colour) {
    const int n = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) * radius / kStep)));
    for (int i = 0; i <= n; ++i) {
        const double angle = from + sweep * i / n;
        Plot(r, cx + radius * std::cos(angle), cy - radius * std::sin(angle), colour);
    }
}

struct ArcCircle {
    Pt centre;
    double radius = 0;
    double from = 0;   // angle of the start point
    double sweep = 0;  // signed, from the start through the middle point to the end
};

void DrawRing(Raster& r, double cx, double cy, double radius, std::uint8_t colour) {
    const int x0 = static_cast<int>(std::floor(cx - radius - 1));
    const int y0 = static_cast<int>(std::floor(cy - radius - 1));
    const int x1 = static_cast<int>(std::ceil(cx + radius + 1));
    const int y1 = static_cast<int>(std::ceil(cy + radius + 1));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (d >= radius - 0.5 && d < radius + 0.5) {
                r.Set(x, y, colour);
            }
        }
    }
}

// The circle through three points, and the sweep that passes the middle one.
ArcCircle Circumscribe(const Arc& arc) {
    const Pt a = arc.start;
    const Pt b = arc.through;
    const Pt c = arc.end;
    const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    if (d == 0) {
        throw std::invalid_argument("arc through three points on one line");
    }
    const double a2 = a.x * a.x + a.y * a.y;
    const double b2 = b.x * b.x + b.y * b.y;
    const double c2 = c.x * c.x + c.y * c.y;
    ArcCircle out;
    out.centre = {(a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
                  (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d};
    out.radius = std::hypot(a.x - out.centre.x, a.y - out.centre.y);
    auto angle = [&](const Pt& p) { return std::atan2(p.y - out.centre.y, p.x - out.centre.x); };
    const double twoPi = 2 * std::numbers::pi;
    auto ccw = [&](double from, double to) { return std::fmod(to - from + 2 * twoPi, twoPi); };
    out.from = angle(a);
    const double toEnd = ccw(out.from, angle(c));
    out.sweep = ccw(out.from, angle(b)) <= toEnd ? toEnd : toEnd - twoPi;
    return out;
}

void Include(Bounds& b, bool& first, const Pt& p) {
    if (first) {
        b = {p.x, p.y, p.x, p.y};
        first = false;
        return;
    }
    b.left = std::min(b.left, p.x);
    b.right = std::max(b.right, p.x);
    b.bottom = std::min(b.bottom, p.y);
    b.top = std::max(b.top, p.y);
}

}  // namespace

const std::array<Rgb, 16>& Palette16() {
    static const std::array<Rgb, 16> palette{{
        {0, 0, 0},
        {128, 0, 0},
        {0, 128, 0},
        {128, 128, 0},
        {0, 0, 128},
        {128, 0, 128},
        {0, 128, 128},
        {192, 192, 192},
        {128, 128, 128},
        {255, 0, 0},
        {0, 255, 0},
        {255, 255, 0},
        {0, 0, 255},
        {255, 0, 255},
        {0, 255, 255},
        {255, 255, 255},
    }};
    return palette;
}

Raster::Raster(int width, int height, std::uint8_t fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}

void Raster::Set(int x, int y, std::uint8_t colour) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) {
        pixels_[Index(x, y)] = colour;
    }
}

void Raster::FillRect(int left, int top, int right, int bottom, std::uint8_t colour) {
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            Set(x, y, colour);
        }
    }
}

Bounds ShapeBounds(const std::vector<Shape>& shapes) {
    Bounds b;
    bool first = true;
    for (const Shape& shape : shapes) {
        if (const auto* l = std::get_if<Line>(&shape)) {
            Include(b, first, l->from);
            Include(b, first, l->to);
        } else if (const auto* c = std::get_if<Circle>(&shape)) {
            Include(b, first, {c->centre.x - c->radius, c->centre.y - c->radius});
            Include(b, first, {c->centre.x + c->radius, c->centre.y + c->radius});
        } else if (const auto* p = std::get_if<Polyline>(&shape)) {
            for (const Pt& v : p->vertices) {
                Include(b, first, v);
            }
        } else if (const auto* a = std::get_if<Arc>(&shape)) {
            // Points along the arc, so that a bulge beyond the end points counts.
            const ArcCircle ac = Circumscribe(*a);
            Include(b, first, a->start);
            Include(b, first, a->end);
            const int n = 64;
            for (int i = 0; i <= n; ++i) {
                const double angle = ac.from + ac.sweep * i / n;
                Include(b, first,
                        {ac.centre.x + ac.radius * std::cos(angle), ac.centre.y + ac.radius * std::sin(angle)});
            }
        }
    }
    return b;
}

void DrawShape(Raster& raster, const View& view, const Shape& shape, std::uint8_t colour) {
    if (const auto* l = std::get_if<Line>(&shape)) {
        DrawSegment(raster, view, l->from, l->to, colour);
    } else if (const auto* c = std::get_if<Circle>(&shape)) {
        DrawRing(raster, view.X(c->centre.x), view.Y(c->centre.y), c->radius * view.scale, colour);
    } else if (const auto* p = std::get_if<Polyline>(&shape)) {
        for (std::size_t i = 1; i < p->vertices.size(); ++i) {
            DrawSegment(raster, view, p->vertices[i - 1], p->vertices[i], colour);
        }
    } else if (const auto* a = std::get_if<Arc>(&shape)) {
        const ArcCircle ac = Circumscribe(*a);
        DrawCircleArc(raster, view.X(ac.centre.x), view.Y(ac.centre.y), ac.radius * view.scale, ac.from, ac.sweep,
                      colour);
    }
}

}  // namespace oudan::pictures
