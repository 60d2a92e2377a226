// What the section window's list shows of the rows: one text, station names and
// bracketed distance rows, cut into lines of about 55 characters.
#pragma once
#include <string>
#include <vector>

#include "fieldplot/section/section_rows.h"

namespace fieldplot::section {

inline constexpr int kListLineLength = 55;

// Rows 1 … RowCount with "*" after each: the name of a station row,
// "（" + L + "*" + H + "）" of a distance row (L and H with two decimals).
[[nodiscard]] std::u16string ListText(const SectionRows& rows);

// The text in (length div 55) + 1 lines, each of the first ones running past 55
// characters to the next "*" (or to the end), "*" shown as a blank. Lines that
// start beyond the end are empty and still there.
[[nodiscard]] std::vector<std::u16string> ListLines(const SectionRows& rows);

}  // namespace fieldplot::section
