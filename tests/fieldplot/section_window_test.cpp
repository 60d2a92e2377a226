// The section window headless: entry of rows, the list, every message of entry and
// drawing, the settings of the window. What is asserted is what the user and the
// host see: messages, error boxes, dumped controls, sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text.h"
#include "tests/fieldplot/section_play.h"

namespace {

using fieldplot_test::PlaySection;
using fieldplot_test::PlaySectionOn;
using fieldplot_test::SectionPlay;

// Point numbers 3 and 5 are not used; N has no height.
constexpr char kGapsRoute[] =
    "G00,01,route,\r\nZ00,xyz,\r\nA00,\r\nA01,1,A,0,0,10,\r\nA01,2,B,30,40,12,\r\nA01,4,N,60,80,,\r\n"
    "A01,6,C,90,80,15,\r\nA99,\r\n";
// The 「N」 in this text is the station of kGapsRoute whose height field is empty, so every case of
// SectionNoHeightTest expects exactly this one message.
const std::u16string kNoHeightN =
    u"測点「N」には地盤高が無いため、断面図に使えません。\r\n地盤高の有る測点を入力して下さい。";

// A plain substring search over a dumped control's JSON. A piece that spans two keys also depends
// on the order in which the dump writes them.
bool Has(const std::string& json, const std::string& piece) {
    return json.find(piece) != std::string::npos;
}

// The first cmdOK takes both names, each entered with a return. After it edtPlot1 holds B, so the
// second cmdOK needs only C in edtPlot2. The lower-case a is still listed as A, so the row shows
// the station's name, not the typed text.
TEST(SectionEntry, FirstOkTakesTwoStationsThenOneEach) {
    SectionPlay p = PlaySection(
        "menu 縦断図\n"
        "type edtPlot1 a\\r\ntype edtPlot2 B\\r\nclick cmdOK\ndump plListBox1\ndump edtPlot1\n"
        "type edtPlot2 C\\r\nclick cmdOK\ndump plListBox1\ndump cmdOK\n");
    EXPECT_EQ(p.Items(), "[\"A B C \"]") << "the list of the last dump";
    EXPECT_TRUE(Has(p.State("edtPlot1"), "\"text\":\"B\""));
    // After the second row cmdOK is disabled, and no message box was raised along the way.
    EXPECT_TRUE(Has(p.State("cmdOK"), "\"enabled\":false"));
    EXPECT_TRUE(p.Texts("message").empty());
}

TEST(SectionEntry, DistanceRowsShowInBracketsWithTwoDecimals) {
    // rdoKyori switches entry to distances, and lblNumber then reads 水平距離. The values are set
    // directly, and a bare return in edtPlot2 comes before cmdOK.
    SectionPlay p = PlaySection(
        "menu 横断図\n"
        "type edtPlot1 A\\r\ntype edtPlot2 B\\r\nclick cmdOK\n"
        "click rdoKyori\nset edtPlot1 12.5\nset edtPlot2 -0.25\ntype edtPlot2 \\r\nclick cmdOK\n"
        "dump plListBox1\ndump lblNumber\ndump edtPlot1\n");
    // 12.5 becomes 12.50 and -0.25 stays -0.25. Both carry two decimals, sit in full-width
    // brackets on the same list line after the station names, and edtPlot1 is emptied for the next
    // row.
    EXPECT_EQ(p.Items(), "[\"A B （12.50 -0.25） \"]");
    EXPECT_TRUE(Has(p.State("lblNumber"), "\"text\":\"水平距離\""));
    EXPECT_TRUE(Has(p.State("edtPlot1"), "\"text\":\"\""));
}

TEST(SectionEntry, AllStationsReplaceTheRowsAfterConfirmation) {
    // The answer is scripted before the click because the confirmation box is raised by the click
    // on rdoAllSokuten itself.
    SectionPlay p = PlaySection(
        "menu 縦断図\n"
        "type edtPlot1 C\\r\ntype edtPlot2 B\\r\nclick cmdOK\n"
        "answer message Yes\nclick rdoAllSokuten\ndump plListBox1\ndump rdoSokuten\ndump rdoKyori\n");
    EXPECT_EQ(p.Texts("message"), std::vector<std::u16string>{u"入力されたデータは全てクリアされます。宜しいですか？"});
    // The typed rows give way to every station of the default file, and both rdoSokuten and
    // rdoKyori end up disabled.
    EXPECT_EQ(p.Items(), "[\"A B C No.12 p3 \"]");
    EXPECT_TRUE(Has(p.State("rdoSokuten"), "\"enabled\":false"));
    EXPECT_TRUE(Has(p.State("rdoKyori"), "\"enabled\":false"));
}

TEST(SectionEntry, DeclinedAllStationsKeepTheRows) {
    SectionPlay p = PlaySection(
        "menu 縦断図\n"
        "type edtPlot1 C\\r\ntype edtPlot2 B\\r\nclick cmdOK\n"
        "answer message No\nclick rdoAllSokuten\ndump plListBox1\ndump rdoSokuten\n");
    // With No the rows stay as typed, C before B, and station entry stays checked and enabled.
    EXPECT_EQ(p.Items(), "[\"C B \"]");
    // This piece spans two keys, so it also needs the dump to write focused right after checked.
    EXPECT_TRUE(Has(p.State("rdoSokuten"), "\"checked\":true,\"focused\":false"));
    EXPECT_TRUE(Has(p.State("rdoSokuten"), "\"enabled\":true"));
}

// Only the stations the file holds, with their heights: no empty rows at 0,0,0 for
// the unused point numbers, no station drawn at a height of 0.
TEST(SectionEntry, AllStationsTakesTheStationsWithAHeightAndSaysHowManyItLeftOut) {
    // kGapsRoute numbers its stations 1, 2, 4 and 6 and leaves N (point 4) without a height. So
    // three stations come in, and the message counts one left out.
    SectionPlay p = PlaySectionOn("gaps.sim", kGapsRoute, "menu 縦断図\nclick rdoAllSokuten\ndump plListBox1\n");
    EXPECT_EQ(p.Items(), "[\"A B C \"]");
    EXPECT_EQ(p.Texts("message"), std::vector<std::u16string>{u"地盤高の無い測点 1 点は取り込みませんでした。\r\n"
                                                              u"断面図に使うには、ファイルに地盤高を入れて下さい。"});
}

// One way of entering the station N, which has no height. listAfter is the list JSON expected at
// the end.
struct NoHeightCase {
    const char* what;
    std::string lines;
    const char* listAfter;
    const char* clearedBox;  // the entry box emptied; "" in the grid
};

class SectionNoHeightTest : public ::testing::TestWithParam<NoHeightCase> {};

TEST_P(SectionNoHeightTest, AStationWithoutAHeightIsRefusedByName) {
    const NoHeightCase& c = GetParam();
    const std::string cleared = c.clearedBox;
    // A box is dumped only when the case names one, so the grid case adds no dump.
    SectionPlay p = PlaySectionOn(
        "gaps.sim", kGapsRoute,
        "menu 縦断図\n" + c.lines + "dump plListBox1\n" + (cleared.empty() ? "" : "dump " + cleared + "\n"));
    EXPECT_EQ(p.Texts("message"), std::vector<std::u16string>{kNoHeightN}) << c.what;
    EXPECT_EQ(p.Items(), c.listAfter) << c.what;
    if (!cleared.empty()) {
        EXPECT_TRUE(Has(p.State(cleared), "\"text\":\"\"")) << c.what;
    }
}

// The first case types a lower-case n, and the message still names N. The other two offer N after
// a first row A B, which stays unchanged whether N comes through edtPlot2 or through a cell of
// StringGrid1 opened by correct and closed by btnClose.
INSTANTIATE_TEST_SUITE_P(
    Section,
    SectionNoHeightTest,
    ::testing::Values(
        NoHeightCase{"as name 1", "type edtPlot1 n\\r\ntype edtPlot2 B\\r\nclick cmdOK\n", "[]", "edtPlot1"},
        NoHeightCase{"as name 2",
                     "type edtPlot1 A\\r\ntype edtPlot2 B\\r\nclick cmdOK\ntype edtPlot2 N\\r\nclick cmdOK\n",
                     "[\"A B \"]", "edtPlot2"},
        NoHeightCase{"in the grid",
                     "type edtPlot1 A\\r\ntype edtPlot2 B\\r\nclick cmdOK\nclick correct\n"
                     "cell StringGrid1 1 2 N\nclick btnClose\n",
                     "[\"A B \"]", ""}));

// Without a file the window stays in station entry, and its radio button shows it.
TEST(SectionEntry, AllStationsWithoutAFileChecksStationEntry) {
    // The false argument, as openRoute does in SectionMessagesTest, starts with no file open.
    // rdoKyori is clicked first so that the fall-back shows in lblNumber, which reads 測点名（１）
    // again.
    SectionPlay p = PlaySection(
        "menu 縦断図\nclick rdoKyori\nclick rdoAllSokuten\n"
        "dump rdoSokuten\ndump rdoAllSokuten\ndump lblNumber\n",
        false);
    EXPECT_EQ(p.Texts("message"), std::vector<std::u16string>{u"先にファイルを読み込んで下さい。"});
    EXPECT_TRUE(Has(p.State("rdoSokuten"), "\"checked\":true"));
    EXPECT_TRUE(Has(p.State("rdoAllSokuten"), "\"checked\":false"));
    EXPECT_TRUE(Has(p.State("lblNumber"), "\"text\":\"測点名（１）\""));
}

TEST(SectionWindow, CaptionsAndChecksPerKind) {
    struct KindCase {
        const char* item;
        const char* caption;
        const char* scaleLabel;
        bool options;
        bool alongAxis;
    };
    // Each case pairs a menu item with the expected caption, the Label2 text, whether CheckBox1
    // shows and whether chkY0 is checked after a resize.
    for (KindCase c : {KindCase{"縦断図", "縦断図", "縦 = 1 /", true, true},
                       KindCase{"横断図", "横断図", "縦  = 1/", true, false},
                       KindCase{"縦断サイド断面図", "縦断サイド断面", "縦・横=1/", true, true},
                       KindCase{"モノレール縦断図", "モノレール縦断図", "縦  = 1/", false, false}}) {
        // For the kinds along an axis chkY0 is clicked before the resize, so a checked chkY0 in
        // the last dump comes from the resize and not from opening.
        SectionPlay p = PlaySection(std::string("menu ") + c.item +
                                    "\ndump form\ndump Label2\ndump CheckBox1\n" +
                                    (c.alongAxis ? "click chkY0\n" : "") + "resize 600 400\ndump chkY0\n");
        // The side kind's caption drops the final 図 of its menu item, and the scale labels differ
        // in their spacing, so both are matched exactly.
        EXPECT_TRUE(Has(p.State("frmDanmen"), std::string("\"text\":\"") + c.caption + "\"")) << c.item;
        EXPECT_TRUE(Has(p.State("Label2"), std::string("\"text\":\"") + c.scaleLabel + "\"")) << c.item;
        EXPECT_TRUE(Has(p.State("CheckBox1"), c.options ? "\"visible\":true" : "\"visible\":false")) << c.item;
        // A resize checks 測設 again for the sections along an axis.
        EXPECT_TRUE(Has(p.State("chkY0"), c.alongAxis ? "\"checked\":true" : "\"checked\":false")) << c.item;
    }
}

// messages is the exact list of message boxes in order. errors counts only the error boxes, whose
// text is not checked.
struct MessageCase {
    const char* what;
    bool openRoute;
    std::string lines;
    std::vector<std::u16string> messages;
    size_t errors;
    const char* listAfter;  // the list at the end ("" when not dumped)
};

class SectionMessagesTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(SectionMessagesTest, SaysWhatIsWrong) {
    const MessageCase& c = GetParam();
    // plListBox1 is always dumped last, so Items() has a list to compare even when a box was
    // raised early.
    SectionPlay p = PlaySection(c.lines + "dump plListBox1\n", c.openRoute);
    EXPECT_EQ(p.Texts("message"), c.messages) << c.what;
    EXPECT_EQ(p.Texts("error").size(), c.errors) << c.what;
    EXPECT_EQ(p.Items(), c.listAfter) << c.what;
}

// An empty edtPlot1 and a typed 0 both report the field's own label as the missing name. A
// full-width Ａ is not matched to station A. A wrong second name keeps the first one, so retyping B
// gives the row A B. A distance that is not a number, a scale of 1.5 and a cancelled pick each end
// in one error box, while a scale of 0 gets a message.
INSTANTIATE_TEST_SUITE_P(
    Section,
    SectionMessagesTest,
    ::testing::Values(
        MessageCase{"no file", false, "menu 縦断図\ntype edtPlot1 A\\r\ntype edtPlot2 B\\r\nclick cmdOK\n",
                    {u"先にファイルを読み込んで下さい。"}, 0, "[]"},
        MessageCase{"no file for all stations", false, "menu 縦断図\nclick rdoAllSokuten\n",
                    {u"先にファイルを読み込んで下さい。"}, 0, "[]"},
        MessageCase{"name 1 unknown", true, "menu 縦断図\ntype edtPlot1 X\\r\ntype edtPlot2 B\\r\nclick cmdOK\n",
                    {u"測点名（１）「X」は見つかりませんでした。"}, 0, "[]"},
        MessageCase{"name 1 empty", true, "menu 縦断図\ntype edtPlot2 B\\r\nclick cmdOK\n",
                    {u"測点名（１）「測点名（１）」は見つかりませんでした。"}, 0, "[]"},
        MessageCase{"name 1 zero", true, "menu 縦断図\ntype edtPlot1 0\\r\ntype edtPlot2 B\\r\nclick cmdOK\n",
                    {u"測点名（１）「測点名（１）」は見つかりませんでした。"}, 0, "[]"},
        MessageCase{"name 2 unknown: name 1 stays", true,
                    "menu 縦断図\ntype edtPlot1 A\\r\ntype edtPlot2 Y\\r\nclick cmdOK\n"
                    "type edtPlot2 B\\r\nclick cmdOK\n",
                    {u"測点名（２）「Y」は見つかりませんでした。"}, 0, "[\"A B \"]"},
        MessageCase{"full-width name", true, "menu 縦断図\ntype edtPlot1 Ａ\\r\ntype edtPlot2 B\\r\nclick cmdOK\n",
                    {u"測点名（１）「Ａ」は見つかりませんでした。"}, 0, "[]"},
        MessageCase{"distance empty before the first row", true,
                    "menu 縦断図\nclick rdoKyori\ntype edtPlot2 1\\r\nclick cmdOK\n",
                    {u"測点名（１）「」は見つかりませんでした。"}, 0, "[\"\"]"},
        MessageCase{"distance not a number", true,
                    "menu 縦断図\nclick rdoKyori\nset edtPlot1 x\ntype edtPlot2 1\\r\nclick cmdOK\n", {}, 1, "[]"},
        MessageCase{"scale zero", true,
                    "menu 横断図\ntype edtPlot1 A\\r\ntype edtPlot2 B\\r\nclick cmdOK\nset edtScale 0\n"
                    "pick 0,0\nclick cmdPlot\n",
                    {u"縮尺を入力して下さい"}, 0, "[\"A B \"]"},
        MessageCase{"scale not whole", true,
                    "menu 横断図\ntype edtPlot1 A\\r\ntype edtPlot2 B\\r\nclick cmdOK\nset edtScale 1.5\n"
                    "pick 0,0\nclick cmdPlot\n",
                    {}, 1, "[\"A B \"]"},
        MessageCase{"pick cancelled", true,
                    "menu 横断図\ntype edtPlot1 A\\r\ntype edtPlot2 B\\r\nclick cmdOK\npick cancel\nclick cmdPlot\n",
                    {}, 1, "[\"A B \"]"}));

// Heights and distances no drawing holds are refused, naming the row, before anything
// is sent to the host or to the spreadsheet program.
struct RangeCase {
    const char* what;
    std::string rows;  // after the window opened, before プロット or EXCELへ出力
    std::u16string message;
};

class SectionRangeTest : public ::testing::TestWithParam<RangeCase> {};

// Enters one distance row. The first argument goes into edtPlot1 and the second into edtPlot2,
// then a return in edtPlot2 and cmdOK. rdoKyori is clicked each time so the helper can follow
// station rows.
std::string Distance(const std::string& L, const std::string& H) {
    return "click rdoKyori\nset edtPlot1 " + L + "\nset edtPlot2 " + H + "\ntype edtPlot2 \\r\nclick cmdOK\n";
}

// The refusal names the row first and the quantity twice, once as what passes ±1,000,000 m and
// once as what to check.
std::u16string Beyond(const std::u16string& row, const std::u16string& what) {
    return row + u"の" + what + u"が ±1,000,000 m を超えているため、作図も出力もできません。\r\n" + what +
           u"を確かめて下さい。";
}

TEST_P(SectionRangeTest, IsRefusedBeforeAnythingIsSent) {
    const RangeCase& c = GetParam();
    // Each case runs twice, once for プロット after a picked point and once for cmdExcel_Output. Each
    // run must end with no send to the host, no sheet event and cmdPlot still captioned プロット.
    for (const char* action : {"pick 0,0\nclick cmdPlot\n", "click cmdExcel_Output\n"}) {
        SectionPlay p = PlaySection("menu モノレール縦断図\n" + c.rows + action + "dump cmdPlot\n");
        EXPECT_EQ(p.Texts("message"), std::vector<std::u16string>{c.message}) << c.what << action;
        EXPECT_TRUE(p.Sends().empty()) << c.what << action;
        for (const auto& e : p.transcript.Events()) {
            EXPECT_NE(e.kind, "sheet") << c.what << action;
        }
        EXPECT_TRUE(Has(p.State("cmdPlot"), "\"text\":\"プロット\"")) << c.what << action;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Section,
    SectionRangeTest,
    ::testing::Values(RangeCase{"a height difference of 3e9", Distance("10", "3e9"),
                                Beyond(u"1行目（距離、高低差）", u"地盤高低差")},
                      RangeCase{"a distance of -1000000.01",
                                "type edtPlot1 A\\r\ntype edtPlot2 B\\r\nclick cmdOK\n" + Distance("-1000000.01", "0"),
                                Beyond(u"3行目（距離、高低差）", u"水平距離")},
                      RangeCase{"distances that add up beyond", Distance("600000", "0") + Distance("600000", "0"),
                                Beyond(u"2行目（距離、高低差）", u"追加距離")},
                      RangeCase{"heights that add up beyond", Distance("1", "700000") + Distance("1", "700000"),
                                Beyond(u"2行目（距離、高低差）", u"地盤高")}));

TEST(SectionRange, AStationHeightBeyondIsRefusedByName) {
    // In this CSV A is row 1 and H is row 2. H's height of 3,000,000,000 is refused under its
    // station name, and nothing is sent.
    SectionPlay p = PlaySectionOn("high.csv", "A,0,0,10\nH,30,40,3000000000\n",
                                  "menu 縦断図\ntype edtPlot1 A\\r\ntype edtPlot2 H\\r\nclick cmdOK\n"
                                  "pick 0,0\nclick cmdPlot\n");
    EXPECT_EQ(p.Texts("message"), std::vector<std::u16string>{Beyond(u"2行目（測点「H」）", u"地盤高")});
    EXPECT_TRUE(p.Sends().empty());
}

TEST(SectionRange, ALimitDistanceAndHeightAreDrawn) {
    // Exactly 1,000,000 and -1,000,000 pass the limit. From the picked 0,0 they are sent as
    // 1000000000 and -1000000000, a factor of 1000 on each metre.
    SectionPlay p = PlaySection("menu 横断図\n" + Distance("1000000", "-1000000") + "pick 0,0\nclick cmdPlot\n");
    EXPECT_TRUE(p.Texts("message").empty());
    EXPECT_TRUE(p.Sent(u"_PLine\r0,0\r1000000000,-1000000000\r\r"));
}

// A side section at scale 1 in millimetres draws 2,000,000 units per metre: 900 km
// along would lie beyond what the host takes, and nothing of the profile is drawn.
TEST(SectionRange, PositionsBeyondTheHostAreNotDrawn) {
    SectionPlay p =
        PlaySection("menu 縦断サイド断面図\nset edtScale 1\n" + Distance("900000", "0") + "pick 0,0\nclick cmdPlot\n");
    EXPECT_EQ(p.Texts("message"),
              std::vector<std::u16string>{
                  u"この縮尺では作図位置が CAD の扱える範囲を超えます。\r\n縮尺の分母を大きくして下さい。"});
    // Other sends may still occur; only points and polylines are ruled out.
    for (const std::u16string& send : p.Sends()) {
        EXPECT_EQ(send.find(u"_POINT"), std::u16string::npos);
        EXPECT_EQ(send.find(u"_PLine"), std::u16string::npos);
    }
}

TEST(SectionPlot, ScaleZeroDrawsNothingAndKeepsTheMonorailButton) {
    // A scale of -1 sends no point or polyline, and cmdPlot keeps its caption afterwards.
    SectionPlay p = PlaySection(
        "menu モノレール縦断図\ntype edtPlot1 A\\r\ntype edtPlot2 B\\r\nclick cmdOK\nset edtScale -1\n"
        "pick 0,0\nclick cmdPlot\ndump cmdPlot\n");
    EXPECT_TRUE(Has(p.State("cmdPlot"), "\"text\":\"プロット\""));
    for (const std::u16string& send : p.Sends()) {
        EXPECT_EQ(send.find(u"_POINT"), std::u16string::npos);
        EXPECT_EQ(send.find(u"_PLine"), std::u16string::npos);
    }
}

TEST(SectionSettings, EachKindKeepsItsScaleUnderItsOwnKey) {
    // 横断図 is stored as edtScale2 and 縦断図 as edtScale1, both under [frmDanmen]. cmdQuit and close
    // both save, so reopening 横断図 shows 250. No edtScale4 key appears because the monorail kind
    // was never opened.
    SectionPlay p = PlaySection(
        "menu 横断図\ndump edtScale\nset edtScale 250\nclick cmdQuit\n"
        "menu 縦断図\ndump edtScale\nset edtScale 500\nclose\n"
        "menu 横断図\ndump edtScale\nclick cmdQuit\n");
    EXPECT_TRUE(Has(p.State("edtScale"), "\"text\":\"250\""));
    EXPECT_TRUE(Has(p.ini, "[frmDanmen]"));
    EXPECT_TRUE(Has(p.ini, "edtScale2=250"));
    EXPECT_TRUE(Has(p.ini, "edtScale1=500"));
    EXPECT_FALSE(Has(p.ini, "edtScale4"));
    EXPECT_TRUE(Has(p.ini, "Width=567"));
}

// A window saved maximised is stored moved in by 5, 15 narrower and
// 10 lower than the maximised window (-8, -8, 1296 × 1040 on the 1280 × 1024 screen).
TEST(SectionSettings, AMaximisedWindowIsSavedMovedInAndSmaller) {
    SectionPlay p = PlaySection("menu 横断図\nmaximize\ndump form\nclose\n");
    EXPECT_TRUE(Has(p.State("frmDanmen"), "\"bounds\":[-8,-8,1296,1040]"));
    // -8 + 5 = -3 for Top and Left, 1296 - 15 = 1281 and 1040 - 10 = 1030. Each key is matched
    // with its line end, so Top=-30, for instance, could not pass.
    for (const char* key : {"Top=-3\r\n", "Left=-3\r\n", "Width=1281\r\n", "Height=1030\r\n"}) {
        EXPECT_TRUE(Has(p.ini, key)) << key << p.ini;
    }
}

TEST(SectionSettings, ReadsTheScaleAndPlaceOfItsKind) {
    // The third argument is the settings text read at start. The monorail kind takes edtScale4 and
    // ignores edtScale1, and the bounds come out as Left, Top, Width, Height.
    SectionPlay p = PlaySection("menu モノレール縦断図\ndump edtScale\ndump form\n", true,
                                "[frmDanmen]\r\nTop=10\r\nLeft=20\r\nHeight=400\r\nWidth=600\r\n"
                                "edtScale1=300\r\nedtScale4=2\r\n");
    EXPECT_TRUE(Has(p.State("edtScale"), "\"text\":\"2\""));
    EXPECT_TRUE(Has(p.State("frmDanmen"), "\"bounds\":[20,10,600,400]"));
}

TEST(SectionSettings, NoScaleIsWrittenWhileAMonorailTableIsPending) {
    // With a monorail plot done at scale 3, cmdQuit still writes [frmDanmen] but leaves edtScale4
    // out.
    SectionPlay p = PlaySection(
        "menu モノレール縦断図\ntype edtPlot1 A\\r\ntype edtPlot2 B\\r\nclick cmdOK\nset edtScale 3\n"
        "pick 0,0\nclick cmdPlot\nclick cmdQuit\n");
    EXPECT_FALSE(Has(p.ini, "edtScale4"));
    EXPECT_TRUE(Has(p.ini, "[frmDanmen]"));
}

TEST(SectionWindow, ClosingStartsTheNextWindowWithoutRowsAndShowsTheMainWindow) {
    // close brings frmMain back, and the next 縦断図 opens with an empty list even though a row A B
    // was entered before.
    SectionPlay p = PlaySection(
        "menu 縦断図\ntype edtPlot1 A\\r\ntype edtPlot2 B\\r\nclick cmdOK\nclose\ndump form\n"
        "menu 縦断図\ndump plListBox1\n");
    EXPECT_TRUE(Has(p.State("frmMain"), "\"visible\":true"));
    EXPECT_EQ(p.Items(), "[]");
}

}  // namespace
