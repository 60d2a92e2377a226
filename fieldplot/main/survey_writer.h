// The survey writers: the lines of a SIMA coordinate file or of a padded
// comma-separated file, built from the list without touching any file.
//
//   SimaLines             five header lines, one "A01" record per index 1 … Count, "A99,"
//   CommaSeparatedLines   one padded line per index 1 … Count, no header
//   FormatCoordinate      six decimals ("1234.500000")
//   FormatHeight          three decimals ("3.100")
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "fieldplot/main/survey_list.h"
#include "platform/clock.h"

namespace fieldplot {

// path: the file being written (its name goes into the header); now: the moment of the save.
[[nodiscard]] std::vector<std::u16string> SimaLines(const SurveyList& list,
                                                    std::u16string_view path,
                                                    const platform::LocalDateTime& now);
[[nodiscard]] std::vector<std::u16string> CommaSeparatedLines(const SurveyList& list);

[[nodiscard]] std::u16string FormatCoordinate(double value);
[[nodiscard]] std::u16string FormatHeight(double value);

}  // namespace fieldplot
