// The reading of literals and pages that the help coverage rests on: a text it
// misses is a message nobody is told to document.
#include "tests/help/message_scan.h"

#include <gtest/gtest.h>

namespace kndr_help {
namespace {

// Each row is named by the lambda at the end of its instantiation, so the names must be distinct
// and usable as gtest test names; `texts` holds UTF-8 with escapes already decoded.
struct ScanCase {
    const char* name;
    const char* source;
    std::vector<std::string> texts;  // the literals found, in order
};

class ScanTable : public testing::TestWithParam<ScanCase> {};

// Only the texts are compared, in order; the line each one starts on is checked in the next test.
TEST_P(ScanTable, FindsTheTextsShown) {
    std::vector<std::string> texts;
    for (const Literal& l : ScanLiterals(GetParam().source)) {
        texts.push_back(l.text);
    }
    EXPECT_EQ(texts, GetParam().texts);
}

// A literal with no Japanese letter is left out, as "AsciiOnly" shows. So in "PartsKeptApart" the
// "「" joined by + to a variable is dropped and only the second piece stays. "CaptionOfBuiltText"
// shows that every literal among a SetCaption call's arguments is left out, even one built with +.
// "NestedCallKept" shows that a literal inside a call that is no control call is kept.
INSTANTIATE_TEST_SUITE_P(
    Sources,
    ScanTable,
    testing::Values(
        ScanCase{"MessageBox", R"(App().MessageBox(u"縮尺を入力して下さい。");)", {"縮尺を入力して下さい。"}},
        ScanCase{"EscapesDecoded", R"(Box(u"保存しますか？\r\n   はい");)", {"保存しますか？\r\n   はい"}},
        ScanCase{"AdjacentJoined", "Box(u\"一行目。\\r\\n\"\n      u\"二行目。\");", {"一行目。\r\n二行目。"}},
        ScanCase{"AdjacentAcrossComment", "Box(u\"前\" /* c */ u\"後\");", {"前後"}},
        ScanCase{"PartsKeptApart", R"(Box(u"「" + name + u"」の測点は有りません");)", {"」の測点は有りません"}},
        ScanCase{"LineComment", "// Box(u\"注釈\");\nBox(u\"本文\");", {"本文"}},
        ScanCase{"BlockComment", "/* u\"注釈\" */ Box(u\"本文\");", {"本文"}},
        ScanCase{"TrailingComment", "bool names = true;  // \"測点名\"", {}},
        ScanCase{"NarrowLiteral", R"(throw std::runtime_error("範囲外です。");)", {"範囲外です。"}},
        ScanCase{"AsciiOnly", R"(throw std::out_of_range("leg outside 1 … 4");)", {}},
        ScanCase{"CaptionLeftOut", R"(cmdPlot.SetCaption(u"プロット"); Box(u"描きます");)", {"描きます"}},
        ScanCase{"CaptionOfBuiltText",
                 R"(captions_[i]->SetCaption(u"文字登録（" + std::u16string(1, d[i]) + u"）");)",
                 {}},
        ScanCase{"GridHeadingLeftOut", R"(Grid.SetCells(1, 0, u"測点名");)", {}},
        ScanCase{"HelperOfLabelKept", R"(ShowLabel(Label1, u"一辺", false);)", {"一辺"}},
        ScanCase{"NestedCallKept", R"(App().MessageBox(NotFound(u"測点名（１）", t1));)", {"測点名（１）"}},
        ScanCase{"CaptionThenMessage", "Label1.SetCaption(u\"見出し\");\nif (x) { Box(u\"文\"); }", {"文"}},
        ScanCase{"BraceInitKept", R"(return {u"縦断図", u"縦断図 縮尺", true};)", {"縦断図", "縦断図 縮尺"}},
        ScanCase{"CharLiteralQuote", R"(if (c == '"') { Box(u"引用"); })", {"引用"}},
        ScanCase{"DigitSeparator", R"(int n = 1'000; Box(u"千");)", {"千"}},
        ScanCase{"RawString", R"x(Box(uR"(生の"文字")");)x", {"生の\"文字\""}}),
    [](const testing::TestParamInfo<ScanCase>& info) { return std::string(info.param.name); });

TEST(ScanLiterals, GivesTheLineOfEachText) {
    std::vector<Literal> found = ScanLiterals("int a;\n\nBox(u\"三行目\");\nBox(u\"四\"\n    u\"五\");\n");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].line, 3);
    EXPECT_EQ(found[1].line, 4);
}

// `parts` lists the expected pieces in order. A piece with no Japanese letter is dropped, so
// "*.sim" and "*.*" leave the filter and "'" gives nothing.
struct PartsCase {
    const char* name;
    const char* text;
    std::vector<std::string> parts;
};

class PartsTable : public testing::TestWithParam<PartsCase> {};

// "LineBreaks" shows the blanks after "\r\n" are trimmed away, not kept at the start of the second
// piece.
TEST_P(PartsTable, SplitsAtLineBreaksAndBars) {
    EXPECT_EQ(FixedParts(GetParam().text), GetParam().parts);
}

INSTANTIATE_TEST_SUITE_P(Texts,
                         PartsTable,
                         testing::Values(PartsCase{"OneLine", "縮尺を入力して下さい。", {"縮尺を入力して下さい。"}},
                                         PartsCase{"LineBreaks",
                                                   "更新されています。\r\n   保存しますか？",
                                                   {"更新されています。", "保存しますか？"}},
                                         PartsCase{"Filter",
                                                   "simファイル(*.sim)|*.sim|すべてのファイル|*.*",
                                                   {"simファイル(*.sim)", "すべてのファイル"}},
                                         PartsCase{"PunctuationOnly", "」（", {}},
                                         PartsCase{"FullWidthLetters", "Ｘ座標", {"Ｘ座標"}},
                                         PartsCase{"AsciiDropped", "'", {}}),
                         [](const testing::TestParamInfo<PartsCase>& info) { return std::string(info.param.name); });

// `found` says whether the squeezed needle must occur in the squeezed page text.
struct PageCase {
    const char* name;
    const char* html;
    const char* needle;
    bool found;
};

class PageTable : public testing::TestWithParam<PageCase> {};

// Both sides go through Squeezed. So the page's line break in "LineBreakInSource" and the blank
// after IJCAD in "InlineMarkup" do not decide the match.
TEST_P(PageTable, FindsWhatThePageSays) {
    bool found = Squeezed(PageText(GetParam().html)).find(Squeezed(GetParam().needle)) != std::string::npos;
    EXPECT_EQ(found, GetParam().found);
}

// In "Entities" the &nbsp; must come out as something Squeezed removes, because the needle has
// nothing there. The hex and decimal references give the same letter, which the needle holds
// twice. In "CellsStayApart" a text split over two table cells must not be found.
INSTANTIATE_TEST_SUITE_P(
    Pages,
    PageTable,
    testing::Values(
        PageCase{"Plain", "<p>「縮尺を入力して下さい。」と表示されます。</p>", "縮尺を入力して下さい。", true},
        PageCase{"InlineMarkup", "<p>「<b>IJCAD</b> を起動して下さい。」</p>", "IJCAD を起動して下さい。", true},
        PageCase{"LineBreakInSource", "<p>交点計算でDATAが\n更新されています。</p>",
                 "交点計算でDATAが更新されています。", true},
        PageCase{"Entities", "<p>&lt;&gt; &amp; &quot;A&quot;&nbsp;&#x3042;&#12354;</p>", "<>&\"A\"ああ", true},
        PageCase{"CellsStayApart", "<tr><td>測点</td><td>は有りません</td></tr>", "測点は有りません", false},
        PageCase{"StyleIgnored", "<style>p { content: \"縮尺\"; }</style><p>本文</p>", "縮尺", false},
        PageCase{"CommentIgnored", "<!-- 縮尺を入力 --><p>本文</p>", "縮尺を入力", false},
        PageCase{"TagAttributesIgnored", "<img alt=\"メイン画面\" src=\"a.png\">", "メイン画面", false}),
    [](const testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

TEST(ReadExemptions, ReadsEntriesAndNamesFaults) {
    ExemptionList list = ReadExemptions(
        "# comment\n"
        "\n"
        "text\t内部エラー。\\r\\n入力を\tthe reason\n"
        "path\tplatform/headless/\tnever shipped\r\n"
        "text\t理由なし\t  \n"
        "word\tx\ty\n"
        "text only\n");
    // The comment line and the empty line count toward line numbers but give neither an entry nor
    // a fault.
    ASSERT_EQ(list.entries.size(), 2u);
    EXPECT_EQ(list.entries[0].kind, Exemption::Kind::Text);
    EXPECT_EQ(list.entries[0].what, "内部エラー。\r\n入力を");
    EXPECT_EQ(list.entries[0].line, 3);
    EXPECT_EQ(list.entries[1].kind, Exemption::Kind::Path);
    EXPECT_EQ(list.entries[1].what, "platform/headless/");
    EXPECT_EQ(list.faults.size(), 3u);
}

}  // namespace
}  // namespace kndr_help
