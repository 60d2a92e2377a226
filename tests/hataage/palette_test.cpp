/*
 * Tests the palette's word table by index without a window. They check the first and last word of
 * each row, the exact Unicode signs, that indexes 1 to kFixedWordCount are non-empty and distinct,
 * and that indexes outside the table throw. They also check the captions of the unregistered slots
 * and what a label click appends.
 */
#include "hataage/palette.h"

#include <gtest/gtest.h>

#include <set>

namespace hataage {
namespace {

TEST(PaletteTest, RowStartsAndEnds) {
    struct Case {
        int index;
        std::u16string_view word;
    };
    const Case cases[] = {
        {1, u"当社"},      {16, u"柱"},   {17, u"水平支線"}, {31, u"125"},     {32, u"通信線"}, {42, u"°"},
        {43, u"（共架）"}, {57, u"支"},   {58, u"CATV"},     {66, u"B"},       {67, u"国道"},   {79, u"看板"},
        {80, u"人家"},     {90, u"信号"}, {91, u"瓦"},       {100, u"サイド"}, {101, u"（"},    {115, u"■"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FixedWord(c.index), c.word) << c.index;
    }
}

// These are the code points for the multiplication sign, the degree and prime signs, the
// full-width digit one, the full-width tilde and the black square. A lookalike ASCII or half-width
// character would fail.
TEST(PaletteTest, SignsAreTheUnicodeSignsSurveyorsWrite) {
    EXPECT_EQ(FixedWord(10), u"\u00D7");
    EXPECT_EQ(FixedWord(38), u"\u00B0-\u2032");
    EXPECT_EQ(FixedWord(39), u"\u00B0-00\u2032");
    EXPECT_EQ(FixedWord(11), u"\uFF11");
    EXPECT_EQ(FixedWord(8), u"\uFF5E");
    EXPECT_EQ(FixedWord(115), u"\u25A0");
    EXPECT_EQ(FixedWord(7), u"NO.");
}

TEST(PaletteTest, EveryFixedWordIsNonEmptyAndDistinct) {
    std::set<std::u16string_view> seen;
    for (int n = 1; n <= kFixedWordCount; ++n) {
        EXPECT_FALSE(FixedWord(n).empty()) << n;
        EXPECT_TRUE(seen.insert(FixedWord(n)).second) << n;
    }
}

TEST(PaletteTest, IndexOutsideTheFixedWordsThrows) {
    EXPECT_THROW((void)FixedWord(0), std::out_of_range);
    EXPECT_THROW((void)FixedWord(116), std::out_of_range);
}

// The slot number is written as a full-width digit, and only slots 1 to 7 exist.
TEST(PaletteTest, UnregisteredCaptionsUseFullWidthDigits) {
    EXPECT_EQ(UnregisteredCaption(1), u"未登録１");
    EXPECT_EQ(UnregisteredCaption(7), u"未登録７");
    EXPECT_THROW((void)UnregisteredCaption(8), std::out_of_range);
}

// Only label 115 maps to something other than its caption, and an empty caption appends nothing.
TEST(PaletteTest, BlankLabelAppendsOneBlankOthersTheirCaption) {
    EXPECT_EQ(WordOfLabel(115, u"■"), u" ");
    EXPECT_EQ(WordOfLabel(2, u"高圧"), u"高圧");
    EXPECT_EQ(WordOfLabel(116, u"ＨＤ"), u"ＨＤ");
    EXPECT_EQ(WordOfLabel(117, u""), u"");
}

}  // namespace
}  // namespace hataage
