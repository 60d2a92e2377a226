// Windows that lay out their controls as fractions of a size: the fraction of a
// size in whole pixels, and a control placed by four fractions.
#pragma once
#include <optional>

#include "platform/conversion.h"
#include "platform/whole_number.h"
#include "ui/control.h"

namespace ui {

namespace fractions_detail {

// The layouts' fractions lie within 0 … 1, so a pixel count always fits; a window
// size that made one overflow is refused rather than laid out with a wrapped number.
[[nodiscard]] inline int Fits(std::optional<int> px) {
    if (!px) {
        throw platform::ConversionError(
            u"ウィンドウの大きさから画面の配置を計算できません。\r\n"
            u"ウィンドウを元の大きさに戻して下さい。");
    }
    return *px;
}

}  // namespace fractions_detail

// Rounded to the nearest pixel, as every resize places the controls.
[[nodiscard]] inline int Px(double fraction, int size) {
    return fractions_detail::Fits(platform::RoundedWhole<int>(fraction * size));
}

// Cut toward zero, as a window places a control when it is created.
[[nodiscard]] inline int PxCut(double fraction, int size) {
    return fractions_detail::Fits(platform::TruncatedWhole<int>(fraction * size));
}

// `c` at left, top, width and height given as fractions of w × h.
inline void PlaceAt(Control& c, int w, int h, double left, double top, double width, double height) {
    c.SetBounds(Px(left, w), Px(top, h), Px(width, w), Px(height, h));
}

}  // namespace ui
