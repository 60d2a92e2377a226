/*
 * ViewTransform maps world coordinates to window pixels with one scale and an origin, flipping y
 * so that world up is screen up. Fit centres a box with a margin on each side. ZoomAt keeps the
 * world point under the cursor still, and Pan shifts the origin in pixels. Visible returns the
 * window's extent in world units, and the painter clips against it with ClipSegment.
 */
#include "cadhost/app/view.h"

#include <algorithm>
#include <cmath>

namespace cadhost::app {

namespace {

constexpr double kMargin = 0.05;  // of each side, so that nothing touches the frame
constexpr double kEmptySize = 100;

}  // namespace

void ViewTransform::Fit(const core::Box& box, int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    core::Vec2 min = box.min;
    core::Vec2 max = box.max;
    if (box.Empty()) {
        min = {-kEmptySize / 2, -kEmptySize / 2};
        max = {kEmptySize / 2, kEmptySize / 2};
    }
    double w = max.x - min.x;
    double h = max.y - min.y;
    // A single point or a straight horizontal or vertical line has no area.
    double size = std::max(w, h);
    // The negated test also catches NaN, not just zero.
    if (!(size > 0)) {
        size = kEmptySize;
    }
    w = std::max(w, size * 1e-6);
    h = std::max(h, size * 1e-6);
    double usableW = width * (1 - 2 * kMargin);
    double usableH = height * (1 - 2 * kMargin);
    scale_ = std::clamp(std::min(usableW / w, usableH / h), kMinPixelsPerUnit, kMaxPixelsPerUnit);
    double cx = (min.x + max.x) / 2;
    double cy = (min.y + max.y) / 2;
    // The origin is chosen so that the box centre lands on the window centre; y is added because
    // screen y grows downward.
    originX_ = width / 2.0 - cx * scale_;
    originY_ = height / 2.0 + cy * scale_;
}

ScreenPoint ViewTransform::ToScreen(core::Vec2 p) const {
    return {originX_ + p.x * scale_, originY_ - p.y * scale_};
}

core::Vec2 ViewTransform::ToWorld(ScreenPoint s) const {
    return {(s.x - originX_) / scale_, (originY_ - s.y) / scale_};
}

void ViewTransform::ZoomAt(ScreenPoint at, double factor) {
    if (!(factor > 0) || !std::isfinite(factor)) {
        return;
    }
    // The world point is taken before the scale changes, then the origin is solved so that
    // ToScreen(fixed) still equals at.
    core::Vec2 fixed = ToWorld(at);
    scale_ = std::clamp(scale_ * factor, kMinPixelsPerUnit, kMaxPixelsPerUnit);
    originX_ = at.x - fixed.x * scale_;
    originY_ = at.y + fixed.y * scale_;
}

void ViewTransform::Pan(double dx, double dy) {
    originX_ += dx;
    originY_ += dy;
}

core::Box ViewTransform::Visible(int width, int height) const {
    core::Box box = core::Box::None();
    box.Add(ToWorld({0, 0}));
    box.Add(ToWorld({static_cast<double>(width), static_cast<double>(height)}));
    return box;
}

// Liang and Barsky: the segment as a + t (b - a), t in [0, 1], narrowed by each
// of the four sides in turn.
bool ClipSegment(core::Vec2& a, core::Vec2& b, const core::Box& box) {
    if (box.Empty()) {
        return false;
    }
    double dx = b.x - a.x;
    double dy = b.y - a.y;
    double t0 = 0;
    double t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - box.min.x, box.max.x - a.x, a.y - box.min.y, box.max.y - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) {
                return false;  // parallel to this side and outside it
            }
            continue;
        }
        // t is where the line crosses this side: an entering side (p < 0) raises t0 and a leaving
        // side lowers t1. With a = (-5, 0), b = (5, 0) and the box 0..10, the left side gives t =
        // 0.5, so a moves to (0, 0).
        double t = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) {
            return false;
        }
    }
    core::Vec2 start{a.x + t0 * dx, a.y + t0 * dy};
    core::Vec2 end{a.x + t1 * dx, a.y + t1 * dy};
    a = start;
    b = end;
    return true;
}

}  // namespace cadhost::app
