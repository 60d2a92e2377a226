/*
 * These tests check the comma-text rule for splitting a line into fields, and for joining fields
 * back into a line. Blanks around fields are skipped, while an unquoted blank or control character
 * separates fields. Quotes keep blanks and commas inside a field, and a doubled quote stands for
 * one quote. Joining quotes only the fields that splitting would otherwise break, and every join
 * case is split again to check the round trip. The splitter hands out one field per Next call, so
 * a caller can stop early.
 */
#include "fieldplot/survey/comma_text.h"

#include <gtest/gtest.h>

namespace {

using fieldplot::JoinCommaText;
using fieldplot::SplitCommaText;
using Fields = std::vector<std::u16string>;

struct SplitCase {
    const char16_t* line;
    Fields fields;
};

// Two cases differ only in a trailing blank: "a," gives an empty last field, but "a, " gives none.
// U+3000 is kept inside a field, while ASCII blanks and tabs are not.
class SplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, SplitsByTheCommaTextRule) {
    EXPECT_EQ(SplitCommaText(GetParam().line), GetParam().fields);
}

INSTANTIATE_TEST_SUITE_P(
    CommaText,
    SplitTest,
    ::testing::Values(SplitCase{u"", {}},        // empty line: no field
                      SplitCase{u"   \t ", {}},  // blanks only: no field
                      SplitCase{u"P1,100,200,3", {u"P1", u"100", u"200", u"3"}},
                      SplitCase{u"  P1 , 100 ,200", {u"P1", u"100", u"200"}},  // blanks around commas skipped
                      SplitCase{u"A01,1,,", {u"A01", u"1", u"", u""}},         // empty fields, trailing comma
                      SplitCase{u"a,", {u"a", u""}},                           // comma at the very end
                      SplitCase{u"a, ", {u"a"}},                               // a blank after it: no field
                      SplitCase{u",a", {u"", u"a"}},
                      SplitCase{u",", {u"", u""}},
                      SplitCase{u"P 1,2,3", {u"P", u"1", u"2", u"3"}},                    // unquoted blank splits
                      SplitCase{u"P\t1", {u"P", u"1"}},                                   // control character too
                      SplitCase{u"\"P 1\",2", {u"P 1", u"2"}},                            // quotes keep blanks
                      SplitCase{u"\"a,b\",c", {u"a,b", u"c"}},                            // and commas
                      SplitCase{u"\"Say \"\"Hi\"\"\",1", {u"Say \"Hi\"", u"1"}},          // doubled quote
                      SplitCase{u"\"open, to the end", {u"open, to the end"}},            // unclosed quote
                      SplitCase{u"\"ab\"cd,e", {u"ab", u"cd", u"e"}},                     // text after the quote
                      SplitCase{u"a\"b,c", {u"a\"b", u"c"}},                              // quote inside a field
                      SplitCase{u"Z00,＊　全角　＊,", {u"Z00", u"＊　全角　＊", u""}}));  // U+3000 is no blank

// The length argument keeps the embedded NUL, which would otherwise end the literal at "a".
TEST(CommaText, NulSeparatesLikeAControlCharacter) {
    EXPECT_EQ(SplitCommaText(std::u16string(u"a\0b,c", 5)), (Fields{u"a", u"b", u"c"}));
}

struct JoinCase {
    Fields fields;
    const char16_t* line;
};

class JoinTest : public ::testing::TestWithParam<JoinCase> {};

// Each case is checked both ways, so any joined line must split back to exactly the fields it came
// from.
TEST_P(JoinTest, QuotesOnlyWhatSplittingWouldBreak) {
    EXPECT_EQ(JoinCommaText(GetParam().fields), GetParam().line);
    EXPECT_EQ(SplitCommaText(GetParam().line), GetParam().fields);
}

INSTANTIATE_TEST_SUITE_P(CommaText,
                         JoinTest,
                         ::testing::Values(JoinCase{{u"A99", u""}, u"A99,"},
                                           JoinCase{{u"G00", u"01", u"路線"}, u"G00,01,路線"},
                                           JoinCase{{u"a b", u"c"}, u"\"a b\",c"},
                                           JoinCase{{u"a,b"}, u"\"a,b\""},
                                           JoinCase{{u"x\"y", u""}, u"\"x\"\"y\","}));

// A line of 100000 commas has 100001 empty fields. Next is called only eight times, and the full
// split still counts them all.
TEST(CommaText, SplitterStopsWhenAskedAndKeepsNoMoreThanItGave) {
    std::u16string line(100000, u',');
    fieldplot::CommaTextSplitter splitter(line);
    std::u16string field;
    int n = 0;
    while (n < 8 && splitter.Next(field)) {
        EXPECT_TRUE(field.empty());
        ++n;
    }
    EXPECT_EQ(n, 8);
    EXPECT_EQ(SplitCommaText(line).size(), 100001u);
}

}  // namespace
