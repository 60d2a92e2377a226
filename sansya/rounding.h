// How the tool rounds and writes its lengths and areas.
//
//   RoundByMode     v to d decimals: 1 "切捨" cut, 2 "四捨" round, 3 "切上" raise
//   FormatDecimals  the number format "0." + RepeatHash(d) + "0"
#pragma once
#include <string>

#include "cadlink/decimals.h"

namespace sansya {

inline constexpr int kRoundCut = 1;
inline constexpr int kRoundHalf = 2;
inline constexpr int kRoundUp = 3;

// A mode outside 1 … 3 (no radio checked) leaves the value as it is.
[[nodiscard]] double RoundByMode(double v, int decimals, int mode);

// The number format "0." + RepeatHash(d) + "0": exactly d decimals (cadlink).
using cadlink::FormatDecimals;

}  // namespace sansya
