// The SIMA coordinate reader: "A01" records put each station at the index of its
// point number; every other record is passed over.
#pragma once
#include <string_view>

#include "fieldplot/survey/survey_list.h"

namespace fieldplot {

// Point numbers beyond this are refused: the list holds an entry for every number up
// to the largest, and a mistyped number must not claim the machine's memory.
inline constexpr int kMaxPointNumber = 999999;

// Replaces `list` by the stations of `text` (path names the file in messages). A
// field that is no number, or an "A01" record without a point number, throws
// SurveyFileError naming the line; stations read before that line stay in the list.
void ReadSima(std::u16string_view text, std::u16string_view path, SurveyList& list);

// True when the first record of `text` is a SIMA record (G00, Z00, A00, A99, or an
// A01 coordinate record): such a file is read as SIMA whatever its extension.
[[nodiscard]] bool LooksLikeSima(std::u16string_view text);

}  // namespace fieldplot
