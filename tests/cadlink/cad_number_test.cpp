/*
 * Checks two formatters: CadNumber, which writes a double with at most 15 significant digits and
 * no trailing zeros, and FormatFixed3, which writes exactly three decimals. CadNumber uses fixed
 * form while the magnitude is at least 0.00001 and rounds to at most 15 integer digits, and E-form
 * without a plus sign outside that range. Negative zero is written as "0". A further test switches
 * the C numeric locale to one with a decimal comma and expects both outputs to keep the point.
 */
#include "cadlink/cad_number.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>

namespace cadlink {
namespace {

// One expected text for one value, compared character for character.
struct NumberCase {
    double value;
    const char16_t* text;
};

class CadNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(CadNumberTest, WritesGeneralForm) {
    EXPECT_EQ(CadNumber(GetParam().value), GetParam().text);
}

// 0.1 + 0.2 is slightly above 0.3 in binary, and rounding to 15 digits hides that.
// 999999999999999.9 rounds to 16 integer digits, so it switches to E-form. 5e-324, the smallest
// subnormal, is still written with 15 digits.
INSTANTIATE_TEST_SUITE_P(Numbers,
                         CadNumberTest,
                         ::testing::Values(
                             // plain decimals, no trailing zeros
                             NumberCase{0, u"0"},
                             NumberCase{-0.0, u"0"},
                             NumberCase{1, u"1"},
                             NumberCase{-1, u"-1"},
                             NumberCase{1234.5, u"1234.5"},
                             NumberCase{-0.25, u"-0.25"},
                             NumberCase{678, u"678"},
                             NumberCase{2.5, u"2.5"},
                             NumberCase{100, u"100"},
                             NumberCase{0.1 + 0.2, u"0.3"},
                             NumberCase{1.1 * 3, u"3.3"},
                             NumberCase{2250, u"2250"},
                             // 15 significant digits, rounded
                             NumberCase{123456789.123456789, u"123456789.123457"},
                             NumberCase{0.123456789012345678, u"0.123456789012346"},
                             NumberCase{1.0 / 3, u"0.333333333333333"},
                             NumberCase{2.0 / 3, u"0.666666666666667"},
                             NumberCase{-2.0 / 3, u"-0.666666666666667"},
                             // large integers: up to 15 integer digits in fixed form
                             NumberCase{123456789012345, u"123456789012345"},
                             NumberCase{999999999999999, u"999999999999999"},
                             NumberCase{-100000000000000, u"-100000000000000"},
                             // more than 15 integer digits: exponent form without a plus sign
                             NumberCase{1e15, u"1E15"},
                             NumberCase{1234567890123456, u"1.23456789012346E15"},
                             NumberCase{1.5e20, u"1.5E20"},
                             NumberCase{-2.5e300, u"-2.5E300"},
                             // a value that rounds up to 16 integer digits
                             NumberCase{999999999999999.9, u"1E15"},
                             // small magnitudes: fixed down to 0.00001, exponent form below
                             NumberCase{0.0001, u"0.0001"},
                             NumberCase{0.00001, u"0.00001"},
                             NumberCase{0.000012, u"0.000012"},
                             NumberCase{0.000001, u"1E-6"},
                             NumberCase{0.0000099, u"9.9E-6"},
                             NumberCase{-0.000001, u"-1E-6"},
                             NumberCase{1.5e-20, u"1.5E-20"},
                             NumberCase{5e-324, u"4.94065645841247E-324"}));

TEST(CadNumberTest, DoesNotFollowTheCLocale) {
    // A locale with a decimal comma, where one is installed, must not change the point.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because the string returned by setlocale may be overwritten by the next
    // setlocale call.
    std::string saved = previous ? previous : "C";
    // Tries a POSIX-style name and then a Windows-style name; success with either one counts as
    // switched.
    bool switched = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "German_Germany.1252");
    EXPECT_EQ(CadNumber(1234.5), u"1234.5");
    EXPECT_EQ(FormatFixed3(12.3), u"12.300");
    // Restored before any skip, so later tests run under the locale that was in effect before.
    std::setlocale(LC_NUMERIC, saved.c_str());
    // The checks run first in every case; the skip only reports that no decimal-comma locale was
    // exercised.
    if (!switched) {
        GTEST_SKIP() << "no locale with a decimal comma installed";
    }
}

struct FixedCase {
    double value;
    const char16_t* text;
};

class FormatFixed3Test : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FormatFixed3Test, WritesThreeDecimals) {
    EXPECT_EQ(FormatFixed3(GetParam().value), GetParam().text);
}

// 2.0625 is exact in binary, so it is a true tie, and the expected "2.062" shows the tie going to
// the even digit.
INSTANTIATE_TEST_SUITE_P(Heights,
                         FormatFixed3Test,
                         ::testing::Values(FixedCase{12.3, u"12.300"},
                                           FixedCase{0, u"0.000"},
                                           FixedCase{-1.5, u"-1.500"},
                                           FixedCase{123.4567, u"123.457"},
                                           FixedCase{1234567.0, u"1234567.000"},
                                           // 1.0005 is stored just below the half: it goes down
                                           FixedCase{1.0005, u"1.000"},
                                           FixedCase{2.0625, u"2.062"}));

}  // namespace
}  // namespace cadlink
