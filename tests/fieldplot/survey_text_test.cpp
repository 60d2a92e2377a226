/*
 * Tests the text layer under the survey readers and writers: splitting text into lines, decoding
 * file bytes, encoding lines back to bytes, and taking the file name from a path. Decoding and
 * encoding go through the headless code page 932 service.
 */
#include "fieldplot/survey/survey_text.h"

#include <gtest/gtest.h>

#include "platform/cp932.h"
#include "platform/headless/services.h"

namespace {

using namespace fieldplot;
using namespace std::string_literals;

// Next fills the view with one line without its break and returns false when the text runs out.
// LineNumber must equal the count of lines taken so far, starting at 1.
std::vector<std::u16string> Lines(std::u16string_view text) {
    std::vector<std::u16string> out;
    LineReader reader(text);
    std::u16string_view line;
    while (reader.Next(line)) {
        out.emplace_back(line);
        EXPECT_EQ(reader.LineNumber(), static_cast<int>(out.size()));
    }
    return out;
}

TEST(SurveyText, LinesEndAtCrLfLfOrCrAndAFinalBreakAddsNone) {
    using L = std::vector<std::u16string>;
    // Empty text gives no line at all, not one empty line.
    EXPECT_EQ(Lines(u""), L{});
    EXPECT_EQ(Lines(u"a"), L{u"a"});
    EXPECT_EQ(Lines(u"a\r\n"), L{u"a"});
    EXPECT_EQ(Lines(u"a\r\nb\nc\rd"), (L{u"a", u"b", u"c", u"d"}));
    // Each CRLF ends its own line, so breaks at the start give empty lines.
    EXPECT_EQ(Lines(u"\r\n\r\nx"), (L{u"", u"", u"x"}));
    // LF followed by CR is two breaks with an empty line between them; only CR followed by LF
    // counts as one break.
    EXPECT_EQ(Lines(u"a\n\rb"), (L{u"a", u"", u"b"}));
}

struct DecodeCase {
    std::string bytes;
    std::u16string text;
};

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, SystemCodePageUnlessAByteOrderMarkSaysOtherwise) {
    platform::headless::Cp932CodePage cp;
    EXPECT_EQ(DecodeSurveyBytes(GetParam().bytes, cp), GetParam().text);
}

// A byte order mark picks UTF-8, UTF-16LE or UTF-16BE and is not kept in the text. Without a mark
// the bytes go through the code page. An odd trailing byte in UTF-16 becomes one U+FFFD.
INSTANTIATE_TEST_SUITE_P(SurveyText,
                         DecodeTest,
                         ::testing::Values(DecodeCase{"A01,1,\x93\x5f,"s, u"A01,1,点,"},  // Shift_JIS
                                           DecodeCase{"\xEF\xBB\xBF"
                                                      "A,\xE7\x82\xB9"s,
                                                      u"A,点"},  // UTF-8 mark
                                           DecodeCase{"\xFF\xFE"
                                                      "A\0,\0\xB9\x70"s,
                                                      u"A,点"},  // UTF-16LE mark
                                           DecodeCase{"\xFE\xFF"
                                                      "\0A\0,\x70\xB9"s,
                                                      u"A,点"},  // UTF-16BE mark
                                           DecodeCase{"\xFF\xFE"
                                                      "A\0B"s,
                                                      u"A\uFFFD"},  // odd byte at the end
                                           DecodeCase{""s, u""}));

TEST(SurveyText, Utf8WithoutAMarkIsReadAsTheSystemCodePage) {
    platform::headless::Cp932CodePage cp;
    std::string bytes = "\xE7\x82\xB9";
    // Valid UTF-8 is not detected without a mark, so the result equals what the code page 932
    // decoder makes of the same bytes.
    EXPECT_EQ(DecodeSurveyBytes(bytes, cp), platform::DecodeCp932(bytes));
}

TEST(SurveyText, EncodedLinesEndInCrLfInTheSystemCodePage) {
    platform::headless::Cp932CodePage cp;
    EXPECT_EQ(EncodeSurveyLines({u"A00,", u"点"}, cp), "A00,\r\n\x93\x5f\r\n");
    // An empty list gives no bytes, not a lone CRLF.
    EXPECT_EQ(EncodeSurveyLines({}, cp), "");
}

TEST(SurveyText, FileNamePartDropsTheFolder) {
    EXPECT_EQ(FileNamePart(u"C:\\data\\route.sim"), u"route.sim");
    EXPECT_EQ(FileNamePart(u"/tmp/x/route.csv"), u"route.csv");
    // A drive colon ends the folder part too, as backslash and slash do.
    EXPECT_EQ(FileNamePart(u"C:route.csv"), u"route.csv");
    EXPECT_EQ(FileNamePart(u"route.csv"), u"route.csv");
}

}  // namespace
