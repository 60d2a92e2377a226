/*
 * Builds the survey lists and section rows that the section tests write as short tables. Survey
 * resets a list to n + 1 slots and fills entries 1 … n, leaving slot 0 unset. Rows turns each
 * RowEntry, in order, into a distance row or into a station found by name in that list.
 */
#include "tests/fieldplot/section_fixture.h"

#include <gtest/gtest.h>

namespace fieldplot_test {

fieldplot::SurveyList Survey(std::initializer_list<Station> stations) {
    fieldplot::SurveyList list;
    list.Reset(static_cast<int>(stations.size()) + 1);
    int i = 0;
    for (const Station& s : stations) {
        ++i;
        list[i].Name = s.name;
        list[i].X = s.x;
        list[i].Y = s.y;
        list[i].Z = s.z;
        list[i].Present = true;
    }
    // The count is the number of stations filled, one less than the slots reset above.
    list.SetCount(i);
    return list;
}

RowEntry S(const char16_t* name) {
    return RowEntry{name, 0, 0, false};
}

RowEntry D(double L, double H) {
    return RowEntry{u"", L, H, true};
}

fieldplot::section::SectionRows Rows(const fieldplot::SurveyList& survey, const std::vector<RowEntry>& entries) {
    fieldplot::section::SectionRows rows;
    for (const RowEntry& entry : entries) {
        if (entry.distance) {
            rows.AppendDistance(entry.L, entry.H);
            continue;
        }
        // An index of 0 means the name was not found. The failure is recorded, yet the station is
        // still appended with that index.
        int index = fieldplot::section::Get_Search2(survey, entry.name);
        EXPECT_NE(index, 0) << "no station of that name in the test's survey list";
        rows.AppendStation(survey, index);
    }
    return rows;
}

}  // namespace fieldplot_test
