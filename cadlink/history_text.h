// The readers of the host CAD's history text (pure functions on the copied text).
//
//   TextAfterLast    the text after the last occurrence of a prompt
//   ReadPickedPoint  X and Y of an ID answer ("X = …  Y = …  Z = …")
//   CutSetting       the current value in a -LWEIGHT, -LINETYPE, -COLOR or -LAYER answer
//   ExtractBetween   walks through a listing, one field per call
#pragma once
#include <string>
#include <string_view>

#include "cadlink/geometry.h"

namespace cadlink {

// The whole text when the prompt does not occur or is empty.
[[nodiscard]] std::u16string TextAfterLast(std::u16string text, std::u16string_view prompt);
// Values that are no numbers (a cancelled pick) raise platform::ConversionError.
[[nodiscard]] PointXY ReadPickedPoint(std::u16string_view answer);
// `answer` is the text after the setting's prompt; empty for an unknown name.
[[nodiscard]] std::u16string CutSetting(std::u16string_view name, const std::u16string& answer);
// Drops `text` up to and including `start`, returns the trimmed field before `end`
// (empty when `end` is missing or first); `text` keeps the shortened rest.
[[nodiscard]] std::u16string ExtractBetween(std::u16string_view start, std::u16string_view end, std::u16string& text);

}  // namespace cadlink
