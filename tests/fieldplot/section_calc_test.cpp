/*
 * Checks LHKeisan, the section calculation, on a three-station route: where each row lands along
 * (AccL) and in height (AccH), the table values, monorail slope distances and gradients, the left
 * direction, Clear_Length, and SectionHeights with Maximum_Z and Minimum_Z. Each case builds its
 * rows from station names (S) and distance rows (D) through the fixture. It reads the result
 * arrays from index 1, because index 0 holds the start entry.
 */
#include "fieldplot/section/section_calc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fieldplot/section_fixture.h"

namespace {

using namespace fieldplot::section;
using fieldplot_test::D;
using fieldplot_test::RowEntry;
using fieldplot_test::S;

// A (0, 0, 10), B 50 m from A in plan (ΔX 30, ΔY 40, Z 12), C 100 m from A (Z 9).
fieldplot::SurveyList Route() {
    return fieldplot_test::Survey({{u"A", 0, 0, 10}, {u"B", 30, 40, 12}, {u"C", 60, 80, 9}});
}

// Each call starts from empty results, so no array carries over from another case; the options are
// kind, chkY0 and left direction, in that order.
SectionResults Calc(const std::vector<RowEntry>& entries, SectionOptions options) {
    SectionResults results;
    LHKeisan(fieldplot_test::Rows(Route(), entries), options, results);
    return results;
}

// Copies entries 1 … n and drops the start entry at 0; the array must hold at least n + 1 values.
std::vector<double> From1(const std::vector<double>& a, size_t n) {
    return std::vector<double>(a.begin() + 1, a.begin() + 1 + static_cast<long>(n));
}

// kind and chkY0 are the first two SectionOptions; accL and accH are the expected positions of
// rows 1 … n.
struct PlaceCase {
    const char* what;
    int kind;
    bool chkY0;
    std::vector<RowEntry> rows;
    std::vector<double> accL;
    std::vector<double> accH;
};

class LHKeisanPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(LHKeisanPlaceTest, PlacesEveryRow) {
    const PlaceCase& c = GetParam();
    SectionResults r = Calc(c.rows, {c.kind, c.chkY0, false});
    EXPECT_EQ(From1(r.AccL, c.rows.size()), c.accL) << c.what;
    EXPECT_EQ(From1(r.AccH, c.rows.size()), c.accH) << c.what;
    EXPECT_EQ(r.AccL[0], 0);
    // AccL holds two more entries than there are rows: index 0 and one after the last row.
    EXPECT_EQ(r.AccL.size(), c.rows.size() + 2);
}

// Heights count from A's Z 10, so B is 2 and C is −1. With kinds other than 4 and 5, each station
// is placed from A: A, C, B gives 0, 100, 50. The chain kinds add up instead: 100 + |C→B| 50 =
// 150. Distance rows add to the station before them: B 50, +10 → 60, +3 → 63. Leading distance
// rows shift the chain, so A continues at 5 and height −1, and B sits at 55 and −1 + 2 = 1.
INSTANTIATE_TEST_SUITE_P(
    Section,
    LHKeisanPlaceTest,
    ::testing::Values(
        PlaceCase{"station after station, plan distance", 1, false, {S(u"A"), S(u"B")}, {0, 50}, {0, 2}},
        PlaceCase{"longitudinal with Y=0: |dX|", 1, true, {S(u"A"), S(u"B")}, {0, 30}, {0, 2}},
        PlaceCase{"cross-section with Y=0: |dX|", 2, true, {S(u"A"), S(u"B")}, {0, 30}, {0, 2}},
        PlaceCase{"side section with Y=0: |dY|", 3, true, {S(u"A"), S(u"B")}, {0, 40}, {0, 2}},
        PlaceCase{"every station measured from row 1", 1, false, {S(u"A"), S(u"C"), S(u"B")}, {0, 100, 50},
                  {0, -1, 2}},
        PlaceCase{"monorail runs along the chain", 4, false, {S(u"A"), S(u"C"), S(u"B")}, {0, 100, 150},
                  {0, -1, 2}},
        PlaceCase{"a table-pending monorail calculates as one", 5, false, {S(u"A"), S(u"C"), S(u"B")},
                  {0, 100, 150}, {0, -1, 2}},
        PlaceCase{"distance row between stations: B by its own coordinates", 1, false,
                  {S(u"A"), D(5, -1), S(u"B")}, {0, 5, 50}, {0, -1, 2}},
        PlaceCase{"station after distance rows, nearest earlier station B", 2, false,
                  {S(u"A"), S(u"B"), D(10, 1), D(3, 0), S(u"C")}, {0, 50, 60, 63, 100}, {0, 2, 3, 3, -1}},
        PlaceCase{"Y=0 after distance rows: |dX| difference", 1, true, {S(u"A"), S(u"B"), D(10, 1), S(u"C")},
                  {0, 30, 40, 60}, {0, 2, 3, -1}},
        PlaceCase{"monorail after distance rows: plan distance from the earlier station", 4, false,
                  {S(u"A"), D(5, -1), S(u"B")}, {0, 5, 50}, {0, -1, 2}},
        PlaceCase{"leading distance rows: the first station continues the chain", 1, false,
                  {D(5, -1), S(u"A"), S(u"B")}, {5, 5, 55}, {-1, -1, 1}},
        PlaceCase{"leading distance rows, monorail", 4, false, {D(5, -1), S(u"A"), S(u"B")}, {5, 5, 55},
                  {-1, -1, 1}},
        PlaceCase{"distance rows only", 1, false, {D(5, -1), D(2.5, 0.5)}, {5, 7.5}, {-1, -0.5}},
        PlaceCase{"station row 1 is the start point", 1, false, {S(u"B")}, {0}, {0}}));

// IntervalDistance for B is 50 − 5 = 45. The height differences come out as −1 and 12 − 8.996 → 3,
// so they are rounded while GroundHeight itself is not.
TEST(LHKeisan, TableValuesOfALongitudinalSection) {
    SectionResults r = Calc({S(u"A"), D(5, -1.004), S(u"B")}, {1, false, false});
    EXPECT_EQ(From1(r.IntervalDistance, 3), (std::vector<double>{0, 5, 45}));
    EXPECT_EQ(From1(r.AddedDistance, 3), (std::vector<double>{0, 5, 50}));
    // A distance row adds its difference to the height before it, unrounded.
    EXPECT_DOUBLE_EQ(r.GroundHeight[2], 10 - 1.004);
    EXPECT_EQ(r.GroundHeight[3], 12);
    EXPECT_EQ(From1(r.GroundHeightDiff, 3), (std::vector<double>{0, -1, 3}));
    // The monorail values stay 0 for the other kinds.
    EXPECT_EQ(From1(r.IntervalSlopeDistance, 3), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(From1(r.Gradient, 3), (std::vector<double>{0, 0, 0}));
}

// Before any station the heights start at 0. A then takes its own Z 10, and its difference from −1
// is 11.
TEST(LHKeisan, GroundHeightsOfASectionBeginningWithDistanceRowsCountFromZero) {
    SectionResults r = Calc({D(5, -1), S(u"A")}, {1, false, false});
    EXPECT_EQ(r.GroundHeight[1], -1);
    EXPECT_EQ(r.GroundHeight[2], 10);
    EXPECT_EQ(r.GroundHeightDiff[2], 11);
}

// Slope distances are rounded to two decimals and gradients to one. √(50² + 2²) = 50.0399… gives
// 50.04, and 2.29° gives 2.3. Row 4 gives √(10² + 3²) = 10.44 and atan(−3/10) = −16.70°. A row
// with zero interval adds no slope distance, so AddedSlopeDistance[3] equals row 2's.
TEST(LHKeisan, MonorailSlopeDistancesAndGradients) {
    SectionResults r = Calc({S(u"A"), S(u"B"), D(0, 2), D(10, -3)}, {4, false, false});
    EXPECT_EQ(r.IntervalSlopeDistance[1], 0);
    EXPECT_EQ(r.Gradient[1], 0);
    EXPECT_EQ(r.IntervalSlopeDistance[2], 50.04);  // √(50² + 2²)
    EXPECT_EQ(r.Gradient[2], 2.3);                  // atan(2 / 50)
    EXPECT_EQ(r.IntervalSlopeDistance[3], 0);       // no interval: no slope, no gradient
    EXPECT_EQ(r.Gradient[3], 0);
    EXPECT_EQ(r.IntervalSlopeDistance[4], 10.44);
    EXPECT_EQ(r.Gradient[4], -16.7);
    EXPECT_DOUBLE_EQ(r.AddedSlopeDistance[4], 50.04 + 10.44);
    EXPECT_DOUBLE_EQ(r.AddedSlopeDistance[3], 50.04);
}

// AccL keeps its positive positions 5 and 50. StepL, IntervalDistance and AddedDistance take the
// minus sign. StepH keeps its sign: −1, then 12 − 9 = 3.
TEST(LHKeisan, LeftDirectionNegatesTheDistancesButNotThePositions) {
    SectionResults r = Calc({S(u"A"), D(5, -1), S(u"B")}, {1, false, true});
    EXPECT_EQ(From1(r.AccL, 3), (std::vector<double>{0, 5, 50}));
    EXPECT_EQ(From1(r.StepL, 3), (std::vector<double>{0, -5, -45}));
    EXPECT_EQ(From1(r.IntervalDistance, 3), (std::vector<double>{0, -5, -45}));
    EXPECT_EQ(From1(r.AddedDistance, 3), (std::vector<double>{0, -5, -50}));
    EXPECT_EQ(From1(r.StepH, 3), (std::vector<double>{0, -1, 3}));
}

// Even with no rows, each array keeps the start entry and the one after it.
TEST(LHKeisan, NoRowsLeavesTheStartEntryOnly) {
    SectionResults r = Calc({}, {4, false, false});
    EXPECT_EQ(r.AccL, (std::vector<double>{0, 0}));
    EXPECT_EQ(r.Gradient, (std::vector<double>{0, 0}));
}

// With n = 2, each array listed ends as four zeros, which is the n + 2 length LHKeisan gives two
// rows.
TEST(ClearLength, ZeroesEveryArray) {
    SectionResults r = Calc({S(u"A"), S(u"B")}, {4, false, false});
    Clear_Length(r, 2);
    for (const std::vector<double>* a : {&r.AccL, &r.AccH, &r.IntervalSlopeDistance, &r.Gradient, &r.GroundHeight}) {
        EXPECT_EQ(*a, (std::vector<double>{0, 0, 0, 0}));
    }
}

// highest and lowest are the row indices that Maximum_Z and Minimum_Z return, 0 when there are no
// rows.
struct HeightCase {
    const char* what;
    std::vector<RowEntry> rows;
    std::vector<double> heights;  // rows 1 … n
    int highest;
    int lowest;
};

class SectionHeightsTest : public ::testing::TestWithParam<HeightCase> {};

// SectionHeights gives one height per row plus index 0. Stations take their Z, and a distance row
// takes the height where it is drawn.
TEST_P(SectionHeightsTest, StationsAtTheirZDistanceRowsWhereTheyAreDrawn) {
    const HeightCase& c = GetParam();
    auto survey = fieldplot_test::Survey(
        {{u"A", 0, 0, 123.4}, {u"B", 30, 40, 180.2}, {u"C", 60, 80, 96.0}, {u"E", 90, 80, 180.2}});
    SectionRows rows = fieldplot_test::Rows(survey, c.rows);
    SectionResults r;
    LHKeisan(rows, {4, false, false}, r);
    std::vector<double> h = SectionHeights(rows, r);
    ASSERT_EQ(h.size(), c.rows.size() + 1) << c.what;
    for (size_t i = 0; i < c.heights.size(); ++i) {
        EXPECT_NEAR(h[i + 1], c.heights[i], 1e-9) << c.what << " row " << i + 1;
    }
    EXPECT_EQ(Maximum_Z(h), c.highest) << c.what;
    EXPECT_EQ(Minimum_Z(h), c.lowest) << c.what;
}

// D(5, −30) after A lies at 123.4 − 30 = 93.4, so it is the lowest row (2) under B's 180.2 (row
// 3). B and E tie at 180.2, and row 2 wins. A leading D(5, 10) is drawn at A's 123.4, so both
// extremes are row 1. Distance rows alone run −1, then −1 + 3 = 2.
INSTANTIATE_TEST_SUITE_P(
    Section,
    SectionHeightsTest,
    ::testing::Values(HeightCase{"stations", {S(u"A"), S(u"B"), S(u"C")}, {123.4, 180.2, 96.0}, 2, 3},
                      HeightCase{"ties go to the earlier row", {S(u"A"), S(u"B"), S(u"E")}, {123.4, 180.2, 180.2}, 2, 1},
                      HeightCase{"a distance row counts where it lies", {S(u"A"), D(5, -30), S(u"B")},
                                 {123.4, 93.4, 180.2}, 3, 2},
                      HeightCase{"leading distance rows hang from the first station", {D(5, 10), S(u"A")},
                                 {123.4, 123.4}, 1, 1},
                      HeightCase{"distance rows only count from 0", {D(5, -1), D(5, 3)}, {-1, 2}, 2, 1},
                      HeightCase{"no rows", {}, {}, 0, 0}));

}  // namespace
