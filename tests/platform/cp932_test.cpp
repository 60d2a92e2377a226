#include "platform/cp932.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp932Test, RoundTripsJapaneseText) {
    const std::u16string text = u"測点No.1 ＭＳ Ｐゴシック ｶﾅ ①Ⅰ～－∥\\";
    EXPECT_EQ(platform::DecodeCp932(platform::EncodeCp932(text)), text);
}

TEST(Cp932Test, KnownBytes) {
    EXPECT_EQ(platform::EncodeCp932(u"測点"), std::string("\x91\xaa\x93\x5f"));
    EXPECT_EQ(platform::DecodeCp932(std::string("\x82\xa0\xb1")), u"あｱ");
}

TEST(Cp932Test, DamagedBytesStayVisible) {
    // A lead byte at the end, and a lead byte with an impossible trail byte.
    EXPECT_EQ(platform::DecodeCp932(std::string("A\x82")), u"A\uFFFD");
    EXPECT_EQ(platform::DecodeCp932(std::string("\x82\x20")), u"\uFFFD ");
}

TEST(Cp932Test, UnencodableBecomesQuestionMark) {
    EXPECT_EQ(platform::EncodeCp932(u"a\u00e9b"), "a?b");
}

}  // namespace
