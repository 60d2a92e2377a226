// One survey reader fed with arbitrary file bytes: it ends in a list or in a
// SurveyFileError (the Japanese message with the file and line), never in another
// exception, and the list it leaves is consistent.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fieldplot/survey/survey_list.h"

namespace kndr_fuzz {

using SurveyReader = void (*)(std::u16string_view text, std::u16string_view path, fieldplot::SurveyList& list);

void FuzzSurveyReader(SurveyReader read, std::u16string_view path, const std::uint8_t* data, std::size_t size);

}  // namespace kndr_fuzz
