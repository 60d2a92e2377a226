// The comma-separated reader (".csv", ".dat" and every extension but "sim"): one
// station per line, name, X, Y, Z, numbered in the order read.
#pragma once
#include <string_view>

#include "fieldplot/survey/survey_list.h"

namespace fieldplot {

// Replaces `list` by the stations of `text`. Lines of blanks and comment lines ("#"
// or ";" first) take no number, nor does a first line whose X and Y are no numbers
// (a header). An empty height is no height. A later line with fewer than four
// fields, or a coordinate that is no number, throws SurveyFileError naming the
// line; stations read before it stay in the list.
void ReadCommaSeparated(std::u16string_view text, std::u16string_view path, SurveyList& list);

// True when the first station line of `text` (after blank and comment lines and a
// header) is one of this form: a name and at least three more fields, X and Y
// numbers. Such a file is read in this form whatever its extension, so that a list
// saved in it under the name of a SIMA file reads back whole.
[[nodiscard]] bool LooksLikeCommaForm(std::u16string_view text);

}  // namespace fieldplot
