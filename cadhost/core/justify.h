// Text justification codes as typed after "J" and as DXF stores them.
#pragma once
#include <string>
#include <string_view>

#include "cadhost/core/entity.h"

namespace cadhost::core {

// "L", "C", "R", "M", "TL" … "BR" (case-insensitive); "A" and "F" need two points
// and are not offered.
[[nodiscard]] bool ParseJustify(std::u16string_view text, Justify& justify);
[[nodiscard]] std::u16string JustifyCode(Justify justify);
[[nodiscard]] std::u16string JustifyName(Justify justify);  // "左下", ...

// Horizontal: 0 left, 1 centre, 2 right. Vertical: 0 baseline, 1 bottom, 2 middle, 3 top.
// Middle ("M") is centred on the baseline in DXF terms (72 = 4).
struct JustifyParts {
    int horizontal;
    int vertical;
    int dxfHorizontal;  // group 72
    int dxfVertical;    // group 73
};
[[nodiscard]] JustifyParts SplitJustify(Justify justify);

}  // namespace cadhost::core
