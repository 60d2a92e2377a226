// The part of the drawing shown in the window: drawing units to pixels and back,
// y up in the drawing and down on the screen, the same scale in both directions.
#pragma once
#include "cadhost/core/entity.h"
#include "cadhost/core/geometry.h"

namespace cadhost::app {

struct ScreenPoint {
    double x = 0;
    double y = 0;
};

class ViewTransform {
public:
    // Shows `box` as large as it fits into a client area of width × height pixels,
    // centred, with a margin; an empty or degenerate box shows a 100-unit square
    // around its centre (or the origin).
    void Fit(const core::Box& box, int width, int height);

    [[nodiscard]] ScreenPoint ToScreen(core::Vec2 p) const;
    [[nodiscard]] core::Vec2 ToWorld(ScreenPoint s) const;
    [[nodiscard]] double PixelsPerUnit() const { return scale_; }

    // The drawing point under `at` stays where it is.
    void ZoomAt(ScreenPoint at, double factor);
    void Pan(double dx, double dy);

    // The drawing area the window shows now.
    [[nodiscard]] core::Box Visible(int width, int height) const;

private:
    double scale_ = 1;     // pixels per drawing unit
    double originX_ = 0;   // screen position of drawing (0, 0)
    double originY_ = 0;
};

// Cuts the segment a–b to the part inside `box`; false when nothing is inside.
// Drawing far outside the window this way keeps the numbers handed to the
// system's drawing calls small.
[[nodiscard]] bool ClipSegment(core::Vec2& a, core::Vec2& b, const core::Box& box);

inline constexpr double kMinPixelsPerUnit = 1e-9;
inline constexpr double kMaxPixelsPerUnit = 1e9;

}  // namespace cadhost::app
