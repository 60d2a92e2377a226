// The survey writers: the lines of a SIMA coordinate file or of a padded
// comma-separated file, built from the list without touching any file.
//
//   SimaLines             five header lines, one "A01" record per index 1 … Count, "A99,"
//   StationNotSima        a station whose name the SIMA form cannot hold
//   CommaSeparatedLines   one padded line per index 1 … Count, no header
//   FormatCoordinate      six decimals ("1234.500000")
//   FormatHeight          three decimals ("3.100")
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "fieldplot/survey/survey_list.h"
#include "platform/clock.h"

namespace fieldplot {

// path: the file being written (its name goes into the header); now: the moment of the save.
[[nodiscard]] std::vector<std::u16string> SimaLines(const SurveyList& list,
                                                    std::u16string_view path,
                                                    const platform::LocalDateTime& now);
// The first station 1 … Count whose name holds a comma (0: none). SIMA records
// are written bare, so such a name would shift the coordinates of its record:
// SimaLines must not be written for such a list.
[[nodiscard]] int StationNotSima(const SurveyList& list);

// A name that holds a comma or a double quote is written quoted, its quotes doubled.
[[nodiscard]] std::vector<std::u16string> CommaSeparatedLines(const SurveyList& list);

[[nodiscard]] std::u16string FormatCoordinate(double value);
[[nodiscard]] std::u16string FormatHeight(double value);

}  // namespace fieldplot
