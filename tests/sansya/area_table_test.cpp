/*
 * Checks the number handling behind the area table: how values are rounded and shown, how a chain
 * of triangles gives each doubled area, the sum, the half and the final area, how the column
 * widths are read from text, where the table's columns fall, how many rows it takes, and how
 * triangles are kept by number. Most cases are parameterized tables of input and exact expected
 * text, so a new case is one more entry.
 */
#include "sansya/area_table.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/conversion.h"
#include "sansya/rounding.h"

namespace sansya {
namespace {

struct FormatCase {
    double value;
    int decimals;
    std::u16string expected;
};

class FormatDecimalsTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatDecimalsTest, ShowsTheDecimals) {
    EXPECT_EQ(FormatDecimals(GetParam().value, GetParam().decimals), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases,
                         FormatDecimalsTest,
                         ::testing::Values(FormatCase{1.5, 2, u"1.50"},
                                           FormatCase{3, 0, u"3.0"},
                                           FormatCase{3, 1, u"3.0"},
                                           FormatCase{0.005, 2, u"0.01"},
                                           FormatCase{2.675, 2, u"2.68"},
                                           FormatCase{-1.25, 1, u"-1.3"},
                                           FormatCase{0.0004, 3, u"0.000"},
                                           FormatCase{0.0006, 3, u"0.001"},
                                           FormatCase{99.995, 2, u"100.00"},
                                           FormatCase{69.970000000000013, 2, u"69.97"},
                                           FormatCase{1234567.891, 3, u"1234567.891"},
                                           FormatCase{-0.0001, 2, u"0.00"},
                                           FormatCase{104.9, 1, u"104.9"}));

struct RoundCase {
    double value;
    int decimals;
    int mode;
    double expected;
};

class RoundByModeTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundByModeTest, Rounds) {
    EXPECT_NEAR(RoundByMode(GetParam().value, GetParam().decimals, GetParam().mode), GetParam().expected, 1e-12);
}

// kRoundUp looks only one digit past the kept decimals: 1.2310 goes up to 1.24, but 1.2309 stays
// 1.23, and 69.9601 stays 69.96. kRoundCut truncates, kRoundHalf rounds at the kept digit, and
// mode 0 returns the value unchanged (5.55).
INSTANTIATE_TEST_SUITE_P(Cases,
                         RoundByModeTest,
                         ::testing::Values(RoundCase{1.2399, 2, kRoundCut, 1.23},
                                           RoundCase{1.2310, 2, kRoundUp, 1.24},
                                           RoundCase{1.2309, 2, kRoundUp, 1.23},
                                           RoundCase{69.9678, 2, kRoundUp, 69.97},
                                           RoundCase{69.9610, 2, kRoundUp, 69.97},
                                           RoundCase{69.9601, 2, kRoundUp, 69.96},
                                           RoundCase{69.9678, 2, kRoundHalf, 69.97},
                                           RoundCase{1.0011, 2, kRoundHalf, 1.0},
                                           RoundCase{1.4142135623730951, 2, kRoundHalf, 1.41},
                                           RoundCase{0.70710678, 2, kRoundCut, 0.70},
                                           RoundCase{12.5, 0, kRoundHalf, 13},
                                           RoundCase{5.55, 1, 0, 5.55}));

// Lengths in drawing units are shown divided by 1000, so 12340 becomes 12.34. Each doubled area is
// 12.34 × 5.67 = 69.9678, shown as 69.97. Three rows sum to 209.91, the half 104.955 shows as
// 104.96, and the final area, cut to E = 1 decimal, is 104.9 with the m2 suffix.
TEST(AreaChainTest, ThreeEqualTriangles) {
    RoundingSettings s;
    s.L = 2;
    s.LL = kRoundHalf;
    s.A = 2;
    s.AA = kRoundHalf;
    s.E = 1;
    s.LastA = kRoundCut;
    AreaChain chain(s);
    for (int j = 1; j <= 3; ++j) {
        // The third and fourth members are Tr_Base and Tr_H, as TriangleListTest shows.
        AreaRow row = chain.Add({0, 0, 12340, 5670});
        EXPECT_EQ(row.baseText, u"12.34");
        EXPECT_EQ(row.heightText, u"5.67");
        EXPECT_EQ(row.dblText, u"69.97");
    }
    EXPECT_EQ(chain.SumText(), u"209.91");
    EXPECT_EQ(chain.HalfText(), u"104.96");
    EXPECT_EQ(chain.FinalText(), u"104.9m2");
}

TEST(AreaChainTest, SquareWithDefaults) {
    AreaChain chain{RoundingSettings{}};
    for (int j = 1; j <= 2; ++j) {
        AreaRow row = chain.Add({1000, 0, 1414.2135623730951, 707.10678118654755});
        EXPECT_EQ(row.baseText, u"1.41");
        EXPECT_EQ(row.heightText, u"0.71");
        EXPECT_EQ(row.dblText, u"1.00");
    }
    EXPECT_EQ(chain.SumText(), u"2.00");
    EXPECT_EQ(chain.HalfText(), u"1.00");
    EXPECT_EQ(chain.FinalText(), u"1.0m2");
}

// A number never set reads back as an all-zero triangle, which still formats to zeros.
TEST(AreaChainTest, UnmeasuredTriangleGivesZeros) {
    AreaChain chain{RoundingSettings{}};
    AreaRow row = chain.Add(TriangleList{}.Get(7));
    EXPECT_EQ(row.baseText, u"0.00");
    EXPECT_EQ(row.dblText, u"0.00");
    EXPECT_EQ(chain.FinalText(), u"0.0m2");
}

// Only the first four comma-separated widths are taken. Fewer than four throw std::out_of_range,
// and text that is not a number throws platform::ConversionError.
TEST(GetLineWideTest, FourWidths) {
    EXPECT_EQ(GetLineWide(u"1600,3000,3000,3500"), (std::array<int, 4>{1600, 3000, 3000, 3500}));
    EXPECT_EQ(GetLineWide(u"1,2,3,4,5"), (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_THROW((void)GetLineWide(u"1600,3000,3000"), std::out_of_range);
    EXPECT_THROW((void)GetLineWide(u"1600,3000,x,3500"), platform::ConversionError);
}

// W is the sum of the widths (1600 + 3000 + 3000 + 3500 = 11100), and q is half the row height of
// 900. x1 to x3 step from x = 10000 by 1600, then 3000 twice. For triangles 3 to 12, R is 10 rows
// plus 4 = 14.
TEST(TableLayoutTest, DefaultGeometry) {
    TableLayout t = TableLayout::Make(10000, 5000, 1, 1, 900, {1600, 3000, 3000, 3500});
    EXPECT_EQ(t.W, 11100);
    EXPECT_EQ(t.q, 450);
    EXPECT_EQ(t.R, 5);  // heading, one triangle, sum, half, area
    EXPECT_EQ(t.x1, 11600);
    EXPECT_EQ(t.x2, 14600);
    EXPECT_EQ(t.x3, 17600);
    EXPECT_EQ(TableLayout::Make(0, 0, 3, 12, 900, t.w).R, 14);
}

// 901 / 2 = 450.5 gives 450 and 903 / 2 = 451.5 gives 452, so halves go to the even number.
TEST(TableLayoutTest, HalfRowRoundsHalvesToEven) {
    EXPECT_EQ(TableLayout::Make(0, 0, 1, 1, 901, {1, 1, 1, 1}).q, 450);
    EXPECT_EQ(TableLayout::Make(0, 0, 1, 1, 903, {1, 1, 1, 1}).q, 452);
}

// Numbers as far apart as 0 and 2000000000 are both stored. A negative number reads as a zero
// triangle, and Measured counts only the two numbers that were set.
TEST(TriangleListTest, AnyNumberWithoutIndexingPastTheEnd) {
    TriangleList list;
    list.Set(2000000000, {1, 0, 2, 3});
    list.Set(0, {4, 0, 5, 6});
    EXPECT_EQ(list.Get(2000000000).Tr_Base, 2);
    EXPECT_EQ(list.Get(0).Tr_H, 6);
    EXPECT_EQ(list.Get(-5).Tr_Base, 0);
    EXPECT_EQ(list.Measured(), 2);
}

}  // namespace
}  // namespace sansya
