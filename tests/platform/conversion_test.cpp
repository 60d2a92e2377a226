/*
 * Checks how text from the form becomes numbers. StrToFloat and StrToInt throw ConversionError
 * with a message that quotes the text, while TryStrToInt reports failure through its return value
 * instead.
 */
#include "platform/conversion.h"

#include <gtest/gtest.h>

namespace {

struct FloatCase {
    std::u16string text;
    double value;
};

// Surrounding blanks, tabs and line ends are ignored; a number may start or end with the point and
// may carry a signed exponent.
TEST(ConversionTest, FloatsThePlatformAccepts) {
    const FloatCase cases[] = {
        {u"0", 0},          {u"12", 12},        {u"-0.25", -0.25}, {u"+3.5", 3.5},   {u"  7.5  ", 7.5},
        {u".5", 0.5},       {u"5.", 5},         {u"1e3", 1000},    {u"1.5E-2", 0.015}, {u"-2E+2", -200},
        {u"\t42\r\n", 42},  {u"000123.4500", 123.45},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(platform::StrToFloat(c.text), c.value);
    }
}

// Empty or blank text, commas, hex, full-width digits, inf, nan and an exponent beyond double
// range are all refused.
TEST(ConversionTest, FloatsThePlatformRejectsNameTheText) {
    const std::u16string bad[] = {u"",   u" ",  u"1.2.3", u"1,5", u"abc",  u"1e",  u"e5",  u"--1",
                                  u"1 2", u".", u"-",     u"inf", u"nan",  u"0x10", u"１２", u"1e999"};
    for (const auto& text : bad) {
        try {
            (void)platform::StrToFloat(text);
            ADD_FAILURE() << "accepted a bad number";
        } catch (const platform::ConversionError& e) {
            EXPECT_EQ(e.Message(), u"'" + text + u"' は有効な数値ではありません。");
        }
    }
}

TEST(ConversionTest, Integers) {
    EXPECT_EQ(platform::StrToInt(u" -17 "), -17);
    EXPECT_EQ(platform::StrToInt(u"2147483647"), 2147483647);
    // Fractions, exponents and values past the 32-bit maximum are refused.
    const std::u16string bad[] = {u"", u"1.0", u"2147483648", u"1e3", u"x"};
    for (const auto& text : bad) {
        EXPECT_THROW((void)platform::StrToInt(text), platform::ConversionError);
    }
    // v keeps its 5 when TryStrToInt fails.
    int v = 5;
    EXPECT_FALSE(platform::TryStrToInt(u"abc", v));
    EXPECT_EQ(v, 5);
}

}  // namespace
