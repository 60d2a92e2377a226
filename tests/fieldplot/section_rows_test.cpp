/*
 * Tests the section row list: how Get_Search2 finds a typed name among the survey stations, how
 * SectionRows edits its rows (delete, insert, turning a station into a distance row, resizing),
 * and how ListText and ListLines render the rows as text. Each test builds rows with the fixture's
 * Rows from S (station) and D (distance) entries against the five-station Route. Rows are read
 * 1-based through operator[], from 1 to RowCount, and Shape flattens them so a whole list compares
 * in one check.
 */
#include "fieldplot/section/section_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fieldplot/section/section_list.h"
#include "tests/fieldplot/section_fixture.h"

namespace {

using namespace fieldplot::section;
using fieldplot_test::D;
using fieldplot_test::S;

// Station 4 is the full-width "Ａ1", which differs from "A1", and station 5 is "b", which matches
// "B" once ASCII case is ignored; the search cases rely on both.
fieldplot::SurveyList Route() {
    return fieldplot_test::Survey({{u"A1", 1, 2, 3}, {u"B", 4, 5, 6}, {u"C", 7, 8, 9}, {u"Ａ1", 0, 0, 0},
                                   {u"b", 9, 9, 9}});
}

// Each row as the list shows it, "(L,H)" for a distance row, with its stored name.
std::vector<std::u16string> Shape(const SectionRows& rows) {
    std::vector<std::u16string> shape;
    // Rows are 1-based, so the loop runs from 1 through RowCount inclusive.
    for (int i = 1; i <= rows.RowCount(); ++i) {
        const SectionRow& r = rows[i];
        // Parentheses mark distance rows, so a distance row that kept a station's name, such as
        // "(B)", is told apart from the station B itself.
        shape.push_back(r.IsStation() ? r.Name : u"(" + r.Name + u")");
    }
    return shape;
}

// The expected value is the 1-based station index, or 0 when no station matches.
struct SearchCase {
    const char16_t* typed;
    int expected;
};

class GetSearch2Test : public ::testing::TestWithParam<SearchCase> {};

TEST_P(GetSearch2Test, ComparesAsciiLettersInAnyCase) {
    EXPECT_EQ(Get_Search2(Route(), GetParam().typed), GetParam().expected);
}

// Matching is on the whole name: the prefix "A", a trailing blank and the empty string all give 0,
// while "a1" still finds A1 at 1.
INSTANTIATE_TEST_SUITE_P(SectionRows,
                         GetSearch2Test,
                         ::testing::Values(SearchCase{u"A1", 1}, SearchCase{u"a1", 1}, SearchCase{u"Ａ1", 4},
                                           SearchCase{u"ａ1", 0},  // full-width letters compare exactly
                                           SearchCase{u"b", 2},    // the lower index of two alike
                                           SearchCase{u"A", 0}, SearchCase{u"A1 ", 0}, SearchCase{u"", 0}));

// An empty survey list gives 0, the same answer as a name that is not found.
TEST(GetSearch2, EmptySurveyListFindsNothing) {
    EXPECT_EQ(Get_Search2(fieldplot::SurveyList{}, u"A1"), 0);
}

TEST(SectionRows, StationAndDistanceRowsKeepTheirFields) {
    // The station row takes its point from the survey, so B brings z 6, while the D entry stores L
    // 12.5 and H -0.25 as given.
    SectionRows rows = fieldplot_test::Rows(Route(), {S(u"B"), D(12.5, -0.25)});
    ASSERT_EQ(rows.RowCount(), 2);
    EXPECT_EQ(rows[1].Name, u"B");
    EXPECT_EQ(rows[1].Point.z, 6);
    EXPECT_FALSE(rows[2].IsStation());
    EXPECT_EQ(rows[2].Measure.L, 12.5);
    EXPECT_EQ(rows[2].Measure.H, -0.25);
    // A station row turned into a distance row keeps its name.
    rows.SetDistance(1, 3);
    EXPECT_FALSE(rows[1].IsStation());
    EXPECT_EQ(rows[1].Name, u"B");
    EXPECT_EQ(rows[1].Measure.L, 3);
}

TEST(SectionRows, DeleteMovesTheLaterRowsUp) {
    SectionRows rows = fieldplot_test::Rows(Route(), {S(u"A1"), D(1, 2), S(u"C")});
    // The first delete removes the distance row, leaving A1 and C; the second removes C; 5 is past
    // RowCount 1, so that call changes nothing.
    rows.Set_DelSelect(2);
    EXPECT_EQ(Shape(rows), (std::vector<std::u16string>{u"A1", u"C"}));
    rows.Set_DelSelect(2);
    EXPECT_EQ(Shape(rows), (std::vector<std::u16string>{u"A1"}));
    rows.Set_DelSelect(5);  // beyond the rows: nothing
    EXPECT_EQ(rows.RowCount(), 1);
}

TEST(SectionRows, ADistanceRowTakingAStationsPlaceKeepsItsOwnName) {
    // Row 2 takes over the distance row 3: only the measure moves, the name stays.
    SectionRows rows = fieldplot_test::Rows(Route(), {S(u"A1"), S(u"B"), D(1, 2)});
    rows.Set_DelSelect(2);
    EXPECT_EQ(Shape(rows), (std::vector<std::u16string>{u"A1", u"(B)"}));
    EXPECT_EQ(rows[2].Measure.L, 1);
}

TEST(SectionRows, InsertPutsAnEmptyStationRowBeforeTheRow) {
    SectionRows rows = fieldplot_test::Rows(Route(), {S(u"A1"), D(1, 2), S(u"C")});
    rows.Set_Insert(2);
    // Row 3 takes over the distance row but keeps the name C it held.
    EXPECT_EQ(Shape(rows), (std::vector<std::u16string>{u"A1", u"", u"(C)", u"C"}));
    EXPECT_EQ(rows[3].Measure.L, 1);
    // RowCount is 4 here, so inserting at 5 appends an empty station row, giving 5 rows.
    rows.Set_Insert(5);  // after the last row
    EXPECT_EQ(rows.RowCount(), 5);
    EXPECT_EQ(rows[5].Name, u"");
}

TEST(SectionRows, HasNoFixedLimit) {
    fieldplot::SurveyList survey = Route();
    SectionRows rows;
    // The row count passes 2500 with no cap. Station indexes cycle 1, 2, 3; row 2500 comes from i
    // = 2499, and 2499 % 3 = 0 picks station 1, A1. After the insert at row 1, that row moves to
    // 2501.
    for (int i = 0; i < 2500; ++i) {
        rows.AppendStation(survey, 1 + i % 3);
    }
    EXPECT_EQ(rows.RowCount(), 2500);
    EXPECT_EQ(rows[2500].Name, u"A1");
    rows.Set_Insert(1);
    EXPECT_EQ(rows.RowCount(), 2501);
    EXPECT_EQ(rows[2501].Name, u"A1");
}

TEST(SectionRows, SetLengthZeroReleasesTheRows) {
    SectionRows rows = fieldplot_test::Rows(Route(), {S(u"A1"), S(u"B")});
    // Once the length is 0, reading row 1 still returns a default row: an empty name and z 0.
    rows.Set_Length(0);
    EXPECT_EQ(rows.RowCount(), 0);
    EXPECT_EQ(rows[1].Name, u"");
    EXPECT_EQ(rows[1].Point.z, 0);
}

TEST(SectionList, StationsAndDistanceRows) {
    SectionRows rows = fieldplot_test::Rows(Route(), {S(u"A1"), S(u"B"), D(12.5, -0.25)});
    // ListText ends each row with '*' and puts distance rows in full-width parentheses with L and
    // H to two decimals. ListLines shows each separator as a blank.
    EXPECT_EQ(ListText(rows), u"A1*B*（12.50*-0.25）*");
    EXPECT_EQ(ListLines(rows), (std::vector<std::u16string>{u"A1 B （12.50 -0.25） "}));
}

struct LineCase {
    int textLength;  // a section of one station whose name makes the text this long
    std::vector<size_t> lineLengths;
};

class ListLinesTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ListLinesTest, CutsAfter55CharactersAtTheNextSeparator) {
    fieldplot::SurveyList survey = Route();
    // The name is one character short, so its trailing separator brings the text to exactly
    // textLength; AppendStation(survey, 1) below takes this station.
    survey[1].Name = std::u16string(static_cast<size_t>(GetParam().textLength - 1), u'x');
    SectionRows rows;
    rows.AppendStation(survey, 1);
    std::vector<size_t> lengths;
    for (const std::u16string& line : ListLines(rows)) {
        lengths.push_back(line.size());
    }
    EXPECT_EQ(lengths, GetParam().lineLengths);
}

// Text of 54 characters stays one line. At 55 and 56, the whole text is followed by one empty
// line, and at 111 by two, one empty line for each full 55 characters.
INSTANTIATE_TEST_SUITE_P(SectionList,
                         ListLinesTest,
                         ::testing::Values(LineCase{54, {54}}, LineCase{55, {55, 0}}, LineCase{56, {56, 0}},
                                           LineCase{111, {111, 0, 0}}));

TEST(SectionList, LinesRunToTheFirstSeparatorAfter55) {
    fieldplot::SurveyList survey = Route();
    survey[1].Name = std::u16string(50, u'x');  // 51 with its separator
    survey[2].Name = u"12345678";                // 60 with its separator
    SectionRows rows;
    rows.AppendStation(survey, 1);
    rows.AppendStation(survey, 2);
    rows.AppendStation(survey, 3);  // "C*": 62
    // The first separator at or after character 55 is at 60, so the first line is 60 characters
    // and "C " starts the second.
    std::vector<std::u16string> lines = ListLines(rows);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), 60u);
    EXPECT_EQ(lines[1], u"C ");
}

TEST(SectionList, EveryRowIsShownHoweverMany) {
    fieldplot::SurveyList survey = Route();
    SectionRows rows;
    for (int i = 0; i < 1200; ++i) {
        // Each of the 1200 distance rows adds text. The joined lines must be exactly as long as
        // ListText, so cutting loses and adds nothing, and more than 200 lines shows there is no
        // line cap.
        rows.AppendDistance(1, 0);
    }
    std::u16string joined;
    for (const std::u16string& line : ListLines(rows)) {
        joined += line;
    }
    EXPECT_EQ(joined.size(), ListText(rows).size());
    EXPECT_GT(ListLines(rows).size(), 200u);
}

}  // namespace
