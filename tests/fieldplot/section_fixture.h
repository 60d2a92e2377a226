// Survey lists and section rows for the section tests, written as short tables.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "fieldplot/section/section_rows.h"
#include "fieldplot/survey/survey_list.h"

namespace fieldplot_test {

struct Station {
    const char16_t* name;
    double x, y, z;
};

[[nodiscard]] fieldplot::SurveyList Survey(std::initializer_list<Station> stations);

// A row of a section as a test writes it: a station name, or a distance row L, H.
struct RowEntry {
    std::u16string name;
    double L = 0, H = 0;
    bool distance = false;
};
[[nodiscard]] RowEntry S(const char16_t* name);
[[nodiscard]] RowEntry D(double L, double H);

// The rows in order; a station name that is not in the survey list fails the test.
[[nodiscard]] fieldplot::section::SectionRows Rows(const fieldplot::SurveyList& survey,
                                                   const std::vector<RowEntry>& entries);

}  // namespace fieldplot_test
