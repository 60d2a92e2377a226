// Numbers written with a fixed count of decimals, as the number formats "0.0",
// "0.00", "0.000" … write them.
#pragma once
#include <string>

namespace cadlink {

// Exactly d decimals for d ≥ 1, one for d ≤ 0, the last one rounded half away
// from zero on the value's 15 significant digits; independent of the C locale.
[[nodiscard]] std::u16string FormatDecimals(double v, int decimals);

}  // namespace cadlink
