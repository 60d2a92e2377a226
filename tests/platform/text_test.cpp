/*
 * Checks the text helpers: a UTF-8 round trip including a surrogate pair, replacement of bad
 * UTF-8, JSON quoting of quotes, backslashes and controls, and trimming.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

namespace {

TEST(TextTest, Utf8RoundTrip) {
    const std::u16string text = u"コマンド: \r\n𠮷";
    EXPECT_EQ(platform::FromUtf8(platform::ToUtf8(text)), text);
}

TEST(TextTest, BadUtf8BecomesReplacement) {
    // The lone 0xFF gives one replacement character, and the truncated sequence at the end gives
    // two.
    EXPECT_EQ(platform::FromUtf8("a\xff" "b\xe3\x81"), u"a\uFFFDb\uFFFD\uFFFD");
}

TEST(TextTest, JsonQuoteEscapes) {
    EXPECT_EQ(platform::JsonQuote(u"a\"b\\c\r\x01点"), "\"a\\\"b\\\\c\\r\\u0001\xE7\x82\xB9\"");
}

TEST(TextTest, TrimControlsAndBlanks) {
    EXPECT_EQ(platform::Trim(u"\r\n  a b \t"), u"a b");
    EXPECT_EQ(platform::Trim(u"   "), u"");
}

}  // namespace
