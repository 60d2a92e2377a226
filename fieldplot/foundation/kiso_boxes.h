// The fifteen number boxes of the foundation window's page 2: which value each box
// holds for a foundation type, and the name drawn beside it.
//
//   BoxCount   how many boxes the type asks for (10, 11, 13 or 15)
//   BoxValue   the value a box holds for a leg (box 1: FL, for all legs)
//   BoxLabel   "FL =", "片継 =", " L =" or "L1 =", "H1 =", ...
#pragma once
#include <string>

#include "fieldplot/foundation/foundation_input.h"

namespace fieldplot {

inline constexpr int kBoxCount = 15;

[[nodiscard]] int BoxCount(int foundationType);
// Boxes 1 … BoxCount(type); throws std::out_of_range beyond.
[[nodiscard]] double& BoxValue(FoundationInput& input, int leg, int box);
[[nodiscard]] std::u16string BoxLabel(int foundationType, int box);

}  // namespace fieldplot
