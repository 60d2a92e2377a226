// Lineweights in hundredths of a millimetre, with the three special values the
// CAD uses: ByLayer (-1), ByBlock (-2) and the default weight (-3).
#pragma once
#include <string>
#include <string_view>

namespace cadhost::core {

inline constexpr int kLineweightByLayer = -1;
inline constexpr int kLineweightByBlock = -2;
inline constexpr int kLineweightDefault = -3;
// What the default weight draws as (0.25 mm).
inline constexpr int kDefaultLineweightValue = 25;

// The nearest of the standard weights (0, 5, 9, 13, … 211) to a value ≥ 0.
[[nodiscard]] int SnapLineweight(int hundredths);

// A weight typed in millimetres ("0.25"), or "ByLayer", "ByBlock", "既定"/"Default".
[[nodiscard]] bool ParseLineweightMm(std::u16string_view text, int& lineweight);
// A CELWEIGHT value in hundredths: -1, -2, -3 or 0 … 211; a fraction is rounded
// ("30.000000000000004" is 30) and the result snapped to a standard weight.
[[nodiscard]] bool ParseCelweight(std::u16string_view text, int& lineweight);

// "ByLayer", "ByBlock", "既定", or millimetres with two decimals and the unit: "0.25 mm".
[[nodiscard]] std::u16string FormatLineweight(int lineweight);

}  // namespace cadhost::core
