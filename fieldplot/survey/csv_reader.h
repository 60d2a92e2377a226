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

}  // namespace fieldplot
