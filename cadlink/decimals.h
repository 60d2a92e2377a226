// Numbers written with a fixed count of decimals, as the number formats "0.0",
// "0.00", "0.000" … write them, and what such a number may be where it is drawn.
//
//   FormatDecimals     exactly d decimals (one for d ≤ 0)
//   kDoubleDigits      15: the significant digits a double carries
//   IsWritableAs       finite, and its text with fixed decimals within those 15 digits
//   IsWritable         the same for the value written with d decimals
//   kMostDrawnDecimals 4: the most decimals a decimals box gives a drawn number
//   DrawnDecimals      the count a decimals box holds, when it is one a drawing can mean
//
// Every number a tool draws as text (a label, a table value, a ground height) is
// IsWritable, and is checked so before the action sends anything (drawable.h):
// "NAN", "INF" or digits beyond what a double carries mean nothing to a surveyor.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace cadlink {

inline constexpr int kDoubleDigits = 15;

// A surveyor writes lengths and areas with 0 to 4 decimals: four are a tenth of a
// millimetre of a length in metres and a square centimetre of an area in square
// metres, finer than any measure behind them. The cut and the raise of the triangle
// tool work on values held with four decimals, so that a fifth decimal would read 0
// whatever the rounding chosen.
inline constexpr int kFewestDrawnDecimals = 0;
inline constexpr int kMostDrawnDecimals = 4;

// Exactly d decimals for d ≥ 1, one for d ≤ 0, the last one rounded half away
// from zero on the value's 15 significant digits; independent of the C locale.
// Within a CommandPlan the plan sees whether the number IsWritable.
[[nodiscard]] std::u16string FormatDecimals(double v, int decimals);

// `value` finite, and `fixed` (the value written with fixed decimals: "-12.300",
// "0.05") claims no more than kDoubleDigits places: its digits, but the zeros before
// the first other digit of its whole part.
[[nodiscard]] bool IsWritableAs(double value, std::u16string_view fixed);
// IsWritableAs(value, FormatDecimals(value, decimals)).
[[nodiscard]] bool IsWritable(double value, int decimals);

// The whole number 0 … kMostDrawnDecimals a decimals box holds (as the platform reads
// an integer); nullopt for any other text.
[[nodiscard]] std::optional<int> DrawnDecimals(std::u16string_view text);

}  // namespace cadlink
