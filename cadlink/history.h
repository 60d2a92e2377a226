// What the host CAD knows, read back from its command history: a command runs,
// the link waits until the CAD is idle, "COPYHIST" puts the history on the
// clipboard, and the answer is cut out after the last prompt.
//
//   ReadHistoryAfter      clipboard text after the last prompt; empties the clipboard
//   PickPoint             ID: the point the user picks
//   GetCurrentSetting     -LWEIGHT, -LINETYPE, -COLOR, -LAYER: the current value
//   LineweightToCelweight a captured lineweight as CELWEIGHT takes it back
//   CaptureList           LIST, answering its pauses; history left on the clipboard
//   (the text readers themselves are in history_text.h)
#pragma once
#include <string>
#include <string_view>

#include "cadlink/connection.h"
#include "cadlink/history_text.h"

namespace cadlink {

[[nodiscard]] std::u16string ReadHistoryAfter(CadLink& cad, std::u16string_view prompt);

// X and Y are left as they are when no CAD runs or it closes during the pick. A
// cancelled pick leaves no coordinates behind the prompt: platform::ConversionError.
void PickPoint(CadLink& cad, double& x, double& y);

// Which setting names a copy of the query knows. The triangle-area tool's copy
// knows the line settings only, and answers "-LAYER" with the empty string.
enum class KnownSettings { All, LineSettingsOnly };

[[nodiscard]] std::u16string GetCurrentSetting(CadLink& cad,
                                               std::u16string_view name,
                                               KnownSettings known = KnownSettings::All);

// "ByLayer" → "-1", "ByBlock" → "-2", otherwise millimetres → hundredths ("0.25" → "25").
// A text that is no number raises platform::ConversionError.
[[nodiscard]] std::u16string LineweightToCelweight(std::u16string_view lineweight);

void CaptureList(CadLink& cad);


}  // namespace cadlink
