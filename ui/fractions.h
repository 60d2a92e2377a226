// Windows that lay out their controls as fractions of a size: the fraction of a
// size in whole pixels, and a control placed by four fractions.
#pragma once
#include <cmath>

#include "ui/control.h"

namespace ui {

[[nodiscard]] inline int Px(double fraction, int size) {
    return static_cast<int>(std::lround(fraction * size));
}

// `c` at left, top, width and height given as fractions of w × h.
inline void PlaceAt(Control& c, int w, int h, double left, double top, double width, double height) {
    c.SetBounds(Px(left, w), Px(top, h), Px(width, w), Px(height, h));
}

}  // namespace ui
