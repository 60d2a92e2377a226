// The contour levels between two stations: every row and column of the case table
// (direction, sign of the start height, its fraction), the levels that are never
// marked, and the points along a slanting pair.
#include "fieldplot/levels/interpolation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

namespace fieldplot {
namespace {

struct Level {
    double level;
    double distance;  // from the start station, along the line
};

struct KeisanCase {
    const char* name;
    double ah1;
    double ah2;
    double skyo;
    std::vector<Level> levels;
};

void PrintTo(const KeisanCase& c, std::ostream* os) {
    *os << c.name;
}

class KeisanTest : public ::testing::TestWithParam<KeisanCase> {};

// Northward from (1000, 2000): the distance along the line is the gain in X.
TEST_P(KeisanTest, LevelsAndDistances) {
    const KeisanCase& c = GetParam();
    SurveyPoint start{u"A", 1000, 2000, c.ah1, true, false};
    InterpolationResults r = Warikomi_Keisan(start, c.ah1, c.ah2, 0, c.skyo, c.ah2 - c.ah1);
    std::vector<InterpolationPoint> expected;
    for (Level l : c.levels) {
        expected.push_back({1000 + l.distance, 2000, l.level});
    }
    EXPECT_EQ(r.Points, expected);
    EXPECT_EQ(r.Count(), static_cast<int>(c.levels.size()));
}

INSTANTIATE_TEST_SUITE_P(
    CaseTable,
    KeisanTest,
    ::testing::Values(
        // rising, start above zero
        KeisanCase{"RisingPositiveWhole", 10.0, 11.0, 10, {{10.5, 5}}},
        KeisanCase{"RisingPositiveBelowHalf", 10.3, 12.1, 18, {{10.5, 2}, {11, 7}, {11.5, 12}, {12, 17}}},
        KeisanCase{"RisingPositiveHalf", 10.5, 11.2, 7, {{10.5, 0}, {11, 5}}},
        KeisanCase{"RisingPositiveAboveHalf", 10.7, 11.7, 10, {{11, 3}, {11.5, 8}}},
        // rising, start at or below zero
        KeisanCase{"RisingZero", 0, 1, 10, {{0.5, 5}}},
        KeisanCase{"RisingNegativeWhole", -1, 0, 10, {{-0.5, 5}}},
        KeisanCase{"RisingNegativeBelowHalf", -0.3, 0.6, 9, {{0, 3}, {0.5, 8}}},
        KeisanCase{"RisingNegativeHalf", -0.5, 0.5, 10, {{-0.5, 0}, {0, 5}}},
        KeisanCase{"RisingNegativeAboveHalf", -0.7, 0.3, 10, {{-0.5, 2}, {0, 7}}},
        // falling, start above zero
        KeisanCase{"FallingPositiveWhole", 12, 11, 10, {{11.5, 5}}},
        KeisanCase{"FallingPositiveBelowHalf", 12.1, 10.3, 18, {{12, 1}, {11.5, 6}, {11, 11}, {10.5, 16}}},
        KeisanCase{"FallingPositiveHalf", 12.5, 11.8, 7, {{12.5, 0}, {12, 5}}},
        KeisanCase{"FallingPositiveAboveHalf", 12.7, 11.7, 10, {{12.5, 2}, {12, 7}}},
        // falling, start at or below zero
        KeisanCase{"FallingZero", 0, -1, 10, {{-0.5, 5}}},
        KeisanCase{"FallingNegativeWhole", -1, -2, 10, {{-1.5, 5}}},
        KeisanCase{"FallingNegativeBelowHalf", -0.3, -1.3, 10, {{-0.5, 2}, {-1, 7}}},
        KeisanCase{"FallingNegativeHalf", -0.5, -1.2, 7, {{-0.5, 0}, {-1, 5}}},
        KeisanCase{"FallingNegativeAboveHalf", -0.7, -1.7, 10, {{-1, 3}, {-1.5, 8}}},
        // nothing to mark
        KeisanCase{"EqualHeights", 10.3, 10.3, 10, {}},
        KeisanCase{"EqualHeightsOnAHalf", 10.5, 10.5, 10, {}},
        KeisanCase{"NoLevelBetweenRising", 10.1, 10.4, 10, {}},
        KeisanCase{"NoLevelBetweenFalling", 10.4, 10.1, 10, {}},
        KeisanCase{"EndOnTheOnlyLevel", 10.3, 10.5, 10, {}},
        KeisanCase{"EndOnALevelFalling", 12.1, 11.0, 11, {{12, 1}, {11.5, 6}}}),
    [](const ::testing::TestParamInfo<KeisanCase>& info) { return std::string(info.param.name); });

// Heights of three decimals, rising and falling, across zero: exactly the multiples
// of 0.5 strictly between the two heights are marked, plus the start height when
// it ends in .5; the end height never, even where the arithmetic of the offsets
// leaves the last bit of a level off.
TEST(Keisan, MarksExactlyTheHalfMetresBetween) {
    SurveyPoint start{u"A", 0, 0, 0, true, false};
    for (int a1 = -3100; a1 <= 3100; a1 += 71) {
        for (int a2 = -3100; a2 <= 3100; a2 += 97) {
            for (int base : {0, 128000, -128000, 2500000}) {
                int m1 = base + a1;
                int m2 = base + a2;
                double ah1 = m1 / 1000.0;
                double ah2 = m2 / 1000.0;
                std::vector<double> expected;
                if (m1 != m2 && std::abs(m1) % 1000 == 500) {
                    expected.push_back(ah1);
                }
                std::vector<double> between;
                int lo = std::min(m1, m2);
                int hi = std::max(m1, m2);
                for (int l = (lo / 500 - 1) * 500; l < hi; l += 500) {
                    if (l > lo) {
                        between.push_back(l / 1000.0);
                    }
                }
                if (m2 < m1) {
                    std::reverse(between.begin(), between.end());
                }
                expected.insert(expected.end(), between.begin(), between.end());
                InterpolationResults r = Warikomi_Keisan(start, ah1, ah2, 0, 10, ah2 - ah1);
                ASSERT_EQ(LevelCount(ah1, ah2), r.Count()) << "from " << ah1 << " to " << ah2;
                std::vector<double> levels;
                for (const InterpolationPoint& p : r.Points) {
                    levels.push_back(p.Level);
                }
                ASSERT_EQ(levels, expected) << "from " << ah1 << " to " << ah2;
            }
        }
    }
}

// 3000 m of height difference: 5999 levels (0.5 … 2999.5), every one kept.
TEST(Keisan, ALargeDifferenceIsMarkedInFull) {
    SurveyPoint start{u"A", 0, 0, 0, true, false};
    InterpolationResults r = Warikomi_Keisan(start, 0, 3000, 0, 6000, 3000);
    ASSERT_EQ(r.Count(), 5999);
    EXPECT_EQ(r.Points.front(), (InterpolationPoint{1, 0, 0.5}));
    EXPECT_EQ(r.Points.back(), (InterpolationPoint{5999, 0, 2999.5}));
}

// The count comes before any level: heights where adding 0.5 changes nothing, or
// beyond what the host takes, have none; a height typed in millimetres has its
// hundred thousand levels counted at once.
struct CountCase {
    const char* name;
    double ah1;
    double ah2;
    std::optional<std::int64_t> count;
};

void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(LevelCountTest, Count) {
    EXPECT_EQ(LevelCount(GetParam().ah1, GetParam().ah2), GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(Heights,
                         LevelCountTest,
                         ::testing::Values(CountCase{"FourLevels", 10.3, 12.1, 4},
                                           CountCase{"Falling", 12.1, 10.3, 4},
                                           CountCase{"None", 10.1, 10.4, 0},
                                           CountCase{"Equal", 10.3, 10.3, 0},
                                           CountCase{"TypedInMillimetres", 47.857, 50000, 99904},
                                           CountCase{"JustAboveAMillion", 0, 500001, 1000001},
                                           CountCase{"AtTheHostsLimit", -1e12, 1e12, 3999999999999},
                                           CountCase{"WhereHalfAMetreIsLost", 1e16, 1e16 + 4, std::nullopt},
                                           CountCase{"BeyondTheHostFalling", 2e12, 0, std::nullopt},
                                           CountCase{"NoNumber", std::nan(""), 10, std::nullopt},
                                           CountCase{"Infinite", 0, HUGE_VAL, std::nullopt}),
                         [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

// The computation runs only over a count that was taken and accepted: heights that
// cannot be counted, or more levels than a run may draw, end at once instead of
// looping without end or filling the memory.
TEST(Keisan, UncountedOrRefusedLevelsAreNeverComputed) {
    SurveyPoint start{u"A", 0, 0, 0, true, false};
    EXPECT_THROW((void)Warikomi_Keisan(start, 1e16, 1e16 + 4, 0, 10, 4), std::length_error);
    EXPECT_THROW((void)Warikomi_Keisan(start, 0, 500001, 0, 10, 500001), std::length_error);
    EXPECT_EQ(Warikomi_Keisan(start, 0, 500000, 0, 10, 500000).Count(), 999999);
}

// A 3-4-5 slope to the north-east: the points lie on the line, rounded to 4 decimals.
TEST(InterpolatePair, PointsAlongASlantingPair) {
    SurveyPoint from{u"P1", 100, 200, 10.3, true, false};
    SurveyPoint to{u"P2", 110.8, 214.4, 12.1, true, false};
    InterpolationResults r;
    ASSERT_TRUE(InterpolatePair(from, to, r));
    EXPECT_EQ(r.Points, (std::vector<InterpolationPoint>{
                            {101.2, 201.6, 10.5}, {104.2, 205.6, 11}, {107.2, 209.6, 11.5}, {110.2, 213.6, 12}}));
}

TEST(InterpolatePair, FromTheHigherStationTheLevelsFall) {
    SurveyPoint from{u"P2", 110.8, 214.4, 12.1, true, false};
    SurveyPoint to{u"P1", 100, 200, 10.3, true, false};
    InterpolationResults r;
    ASSERT_TRUE(InterpolatePair(from, to, r));
    EXPECT_EQ(r.Points, (std::vector<InterpolationPoint>{
                            {110.2, 213.6, 12}, {107.2, 209.6, 11.5}, {104.2, 205.6, 11}, {101.2, 201.6, 10.5}}));
}

// Two stations on one spot have no direction: nothing is computed and the last
// pair's points stay as they were.
TEST(InterpolatePair, OneSpotIsRefused) {
    SurveyPoint a{u"P1", 100, 200, 10, true, false};
    SurveyPoint b{u"P2", 100, 200, 14, true, false};
    InterpolationResults r;
    r.Points.push_back({1, 2, 3});
    EXPECT_FALSE(InterpolatePair(a, b, r));
    EXPECT_EQ(r.Points, (std::vector<InterpolationPoint>{{1, 2, 3}}));
}

// Every computation starts afresh: a pair without levels after one with levels
// leaves nothing.
TEST(InterpolatePair, APairWithoutLevelsLeavesNothing) {
    SurveyPoint a{u"P1", 0, 0, 10.3, true, false};
    SurveyPoint b{u"P2", 18, 0, 12.1, true, false};
    SurveyPoint c{u"P3", 0, 18, 10.3, true, false};
    InterpolationResults r;
    ASSERT_TRUE(InterpolatePair(a, b, r));
    ASSERT_EQ(r.Count(), 4);
    ASSERT_TRUE(InterpolatePair(a, c, r));
    EXPECT_EQ(r.Count(), 0);
}

}  // namespace
}  // namespace fieldplot
