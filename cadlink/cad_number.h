// The one number format of every command string sent to the host CAD.
//
//   CadNumber    general form, at most 15 significant digits ("1234.5", "0.3", "1E-6", "1.5E20")
//   FormatFixed3 exactly three decimals, as ground heights are written ("12.300")
//
// Both are independent of the C locale: the decimal separator is always a point.
#pragma once
#include <string>

namespace cadlink {

[[nodiscard]] std::u16string CadNumber(double value);
[[nodiscard]] std::u16string FormatFixed3(double value);

}  // namespace cadlink
