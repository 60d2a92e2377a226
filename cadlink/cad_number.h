// The one number format of every command string sent to the host CAD.
//
//   CadNumber    general form, at most 15 significant digits ("1234.5", "0.3", "1E-6", "1.5E20")
//   FormatFixed3 exactly three decimals, as ground heights are written ("12.300"): as
//                a drawn text, within the digits a double carries (decimals.h)
//
// Both are independent of the C locale: the decimal separator is always a point.
#pragma once
#include <string>

namespace cadlink {

[[nodiscard]] std::u16string CadNumber(double value);
[[nodiscard]] std::u16string FormatFixed3(double value);

// Only for CommandPlan and the number formats: while `drawable` is set, every number
// written above that the CAD cannot take (IsDrawable), and every number written with
// fixed decimals that no drawn text may show (IsWritable, decimals.h), sets it false.
// One plan at a time, GUI thread.
namespace number_watch {
void Watch(bool* drawable);
// A format's verdict on the number it has just written.
void Saw(bool takes);
}  // namespace number_watch

}  // namespace cadlink
