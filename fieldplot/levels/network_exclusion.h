// Which stations the automatic interpolation leaves out, from the text the user
// types: the letters that mark stakes and tacks in the names, and whole names.
#pragma once
#include <string_view>

#include "fieldplot/survey/survey_list.h"

namespace fieldplot {

// Sets Excluded for every station named by an entry of the comma-separated text:
// a letter at the first, third or fourth place of the name, or the whole name
// (Get_Search). Full-width letters, digits and punctuation and "、" count as their
// ASCII forms. Flags already set stay set.
void Get_edtNumber1_Text(SurveyList& list, std::u16string_view str);

}  // namespace fieldplot
