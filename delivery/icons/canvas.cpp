// Canvas: coverage by sampling, "over" blending in straight alpha.
#include "delivery/icons/canvas.h"

#include <algorithm>
#include <cmath>

namespace delivery::icons {

namespace {

// Sixteen samples per pixel, so coverage comes in sixteenths: a pixel cut in half by a straight
// edge gets about 8/16.
constexpr int kSamples = 4;  // per pixel and axis

// Projects (x, y) onto the line through a and b and clamps t to 0 … 1, so points beyond an end
// measure to that end, which gives the round caps; a zero-length segment measures to a. Example: a
// = (0, 0), b = (4, 0), point (6, 1): t = 1.5 is clamped to 1, so the distance is hypot(2, 1) ≈
// 2.24.
double DistanceToSegment(double x, double y, Pt a, Pt b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy));
}

}  // namespace

Canvas::Canvas(int size) : size_(size), pixels_(static_cast<std::size_t>(size * size), Colour{0, 0, 0, 0}) {}

void Canvas::Fill(const std::function<bool(double x, double y)>& inside, Colour colour) {
    // With kDesignSize 32 and size 16, unit is 2, so each pixel spans two design units.
    const double unit = kDesignSize / size_;  // design units per pixel
    for (int py = 0; py < size_; ++py) {
        for (int px = 0; px < size_; ++px) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // The samples sit at the centres of a 4 × 4 sub-grid. For px = 0 and sx = 0
                    // the sample is 0.125 pixel in, which is 0.25 design units at size 16.
                    const double x = (px + (sx + 0.5) / kSamples) * unit;
                    const double y = (py + (sy + 0.5) / kSamples) * unit;
                    hits += inside(x, y) ? 1 : 0;
                }
            }
            // A pixel with no sample inside is left untouched rather than blended at zero
            // coverage.
            if (hits > 0) {
                Blend(px, py, colour, static_cast<double>(hits) / (kSamples * kSamples));
            }
        }
    }
}

void Canvas::Polygon(const std::vector<Pt>& corners, Colour colour) {
    Fill(
        [&corners](double x, double y) {
            bool in = false;
            // j trails i, so each (i, j) pair is one edge, and the first pair is the closing edge
            // from the last corner to the first.
            for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
                const Pt& a = corners[i];
                const Pt& b = corners[j];
                // The first test holds only when the edge straddles the horizontal through y, so
                // b.y − a.y is never zero when the division runs. Each edge crossed to the right
                // of x flips the even-odd state.
                if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
                    in = !in;
                }
            }
            return in;
        },
        colour);
}

void Canvas::Disc(Pt centre, double radius, Colour colour) {
    Fill([=](double x, double y) { return std::hypot(x - centre.x, y - centre.y) <= radius; }, colour);
}

void Canvas::Ring(Pt centre, double radius, double width, Colour colour) {
    // The inside is a band from radius − width/2 to radius + width/2 around the centre.
    Fill([=](double x, double y) { return std::abs(std::hypot(x - centre.x, y - centre.y) - radius) <= width / 2; },
         colour);
}

void Canvas::Line(Pt from, Pt to, double width, Colour colour) {
    Fill([=](double x, double y) { return DistanceToSegment(x, y, from, to) <= width / 2; }, colour);
}

void Canvas::Polyline(const std::vector<Pt>& points, double width, Colour colour) {
    // One region, so that the joints are not blended twice.
    Fill(
        [&points, width](double x, double y) {
            // With fewer than two points there is no segment, so nothing is filled.
            for (std::size_t i = 1; i < points.size(); ++i) {
                if (DistanceToSegment(x, y, points[i - 1], points[i]) <= width / 2) {
                    return true;
                }
            }
            return false;
        },
        colour);
}

void Canvas::Rect(double left, double top, double right, double bottom, Colour colour) {
    // The right and bottom edges are excluded, so two rectangles that share an edge never both
    // count the samples on it.
    Fill([=](double x, double y) { return x >= left && x < right && y >= top && y < bottom; }, colour);
}

void Canvas::Blend(int x, int y, Colour colour, double coverage) {
    Colour& dst = pixels_[static_cast<std::size_t>(y * size_ + x)];
    // The colour's alpha is scaled by coverage, and "over" gives out alpha = sa + da·(1 − sa).
    const double sa = colour.a / 255.0 * coverage;
    const double da = dst.a / 255.0;
    const double oa = sa + da * (1 - sa);
    // Reached only when both alphas are zero; returning avoids dividing by zero and leaves the
    // pixel as it is.
    if (oa <= 0) {
        return;
    }
    const auto mix = [&](std::uint8_t s, std::uint8_t d) {
        // Each channel is weighted by its alpha, then divided by the out alpha to get back
        // straight colour. Example: opaque red at coverage 0.5 over a transparent pixel gives sa =
        // 0.5, da = 0 and oa = 0.5. Red stays 210, and alpha is lround(127.5) = 128.
        return static_cast<std::uint8_t>(std::lround((s * sa + d * da * (1 - sa)) / oa));
    };
    dst = Colour{mix(colour.r, dst.r), mix(colour.g, dst.g), mix(colour.b, dst.b),
                 static_cast<std::uint8_t>(std::lround(oa * 255))};
}

}  // namespace delivery::icons
