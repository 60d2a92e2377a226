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
using fieldplot_test::SectionPlay;

bool Has(const std::string& json, const std::string& piece) {
    return json.find(piece) != std::string::npos;
}

TEST(SectionEntry, FirstOkTakesTwoStationsThenOneEach) {
    SectionPlay p = PlaySection(
        "menu 縦断図\n"
        "type edtPlot1 a\\r\ntype edtPlot2 B\\r\nclick cmdOK\ndump plListBox1\ndump edtPlot1\n"
        "type edtPlot2 C\\r\nclick cmdOK\ndump plListBox1\ndump cmdOK\n");
    EXPECT_EQ(p.Items(), "[\"A B C \"]") << "the list of the last dump";
    EXPECT_TRUE(Has(p.State("edtPlot1"), "\"text\":\"B\""));
    EXPECT_TRUE(Has(p.State("cmdOK"), "\"enabled\":false"));
    EXPECT_TRUE(p.Texts("message").empty());
}

TEST(SectionEntry, DistanceRowsShowInBracketsWithTwoDecimals) {
    SectionPlay p = PlaySection(
        "menu 横断図\n"
        "type edtPlot1 A\\r\ntype edtPlot2 B\\r\nclick cmdOK\n"
        "click rdoKyori\nset edtPlot1 12.5\nset edtPlot2 -0.25\ntype edtPlot2 \\r\nclick cmdOK\n"
        "dump plListBox1\ndump lblNumber\ndump edtPlot1\n");
    EXPECT_EQ(p.Items(), "[\"A B （12.50 -0.25） \"]");
    EXPECT_TRUE(Has(p.State("lblNumber"), "\"text\":\"水平距離\""));
    EXPECT_TRUE(Has(p.State("edtPlot1"), "\"text\":\"\""));
}

TEST(SectionEntry, AllStationsReplaceTheRowsAfterConfirmation) {
    SectionPlay p = PlaySection(
        "menu 縦断図\n"
        "type edtPlot1 C\\r\ntype edtPlot2 B\\r\nclick cmdOK\n"
        "answer message Yes\nclick rdoAllSokuten\ndump plListBox1\ndump rdoSokuten\ndump rdoKyori\n");
    EXPECT_EQ(p.Texts("message"), std::vector<std::u16string>{u"入力されたデータは全てクリアされます。宜しいですか？"});
    EXPECT_EQ(p.Items(), "[\"A B C No.12 p3 \"]");
    EXPECT_TRUE(Has(p.State("rdoSokuten"), "\"enabled\":false"));
    EXPECT_TRUE(Has(p.State("rdoKyori"), "\"enabled\":false"));
}

TEST(SectionEntry, DeclinedAllStationsKeepTheRows) {
    SectionPlay p = PlaySection(
        "menu 縦断図\n"
        "type edtPlot1 C\\r\ntype edtPlot2 B\\r\nclick cmdOK\n"
        "answer message No\nclick rdoAllSokuten\ndump plListBox1\ndump rdoSokuten\n");
    EXPECT_EQ(p.Items(), "[\"C B \"]");
    EXPECT_TRUE(Has(p.State("rdoSokuten"), "\"checked\":true,\"focused\":false"));
    EXPECT_TRUE(Has(p.State("rdoSokuten"), "\"enabled\":true"));
}

TEST(SectionWindow, CaptionsAndChecksPerKind) {
    struct KindCase {
        const char* item;
        const char* caption;
        const char* scaleLabel;
        bool options;
        bool alongAxis;
    };
    for (KindCase c : {KindCase{"縦断図", "縦断図", "縦 = 1 /", true, true},
                       KindCase{"横断図", "横断図", "縦  = 1/", true, false},
                       KindCase{"縦断サイド断面図", "縦断サイド断面", "縦・横=1/", true, true},
                       KindCase{"モノレール縦断図", "モノレール縦断図", "縦  = 1/", false, false}}) {
        SectionPlay p = PlaySection(std::string("menu ") + c.item +
                                    "\ndump form\ndump Label2\ndump CheckBox1\n" +
                                    (c.alongAxis ? "click chkY0\n" : "") + "resize 600 400\ndump chkY0\n");
        EXPECT_TRUE(Has(p.State("frmDanmen"), std::string("\"text\":\"") + c.caption + "\"")) << c.item;
        EXPECT_TRUE(Has(p.State("Label2"), std::string("\"text\":\"") + c.scaleLabel + "\"")) << c.item;
        EXPECT_TRUE(Has(p.State("CheckBox1"), c.options ? "\"visible\":true" : "\"visible\":false")) << c.item;
        // A resize checks 測設 again for the sections along an axis.
        EXPECT_TRUE(Has(p.State("chkY0"), c.alongAxis ? "\"checked\":true" : "\"checked\":false")) << c.item;
    }
}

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
    SectionPlay p = PlaySection(c.lines + "dump plListBox1\n", c.openRoute);
    EXPECT_EQ(p.Texts("message"), c.messages) << c.what;
    EXPECT_EQ(p.Texts("error").size(), c.errors) << c.what;
    EXPECT_EQ(p.Items(), c.listAfter) << c.what;
}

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

TEST(SectionPlot, ScaleZeroDrawsNothingAndKeepsTheMonorailButton) {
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

TEST(SectionSettings, ReadsTheScaleAndPlaceOfItsKind) {
    SectionPlay p = PlaySection("menu モノレール縦断図\ndump edtScale\ndump form\n", true,
                                "[frmDanmen]\r\nTop=10\r\nLeft=20\r\nHeight=400\r\nWidth=600\r\n"
                                "edtScale1=300\r\nedtScale4=2\r\n");
    EXPECT_TRUE(Has(p.State("edtScale"), "\"text\":\"2\""));
    EXPECT_TRUE(Has(p.State("frmDanmen"), "\"bounds\":[20,10,600,400]"));
}

TEST(SectionSettings, NoScaleIsWrittenWhileAMonorailTableIsPending) {
    SectionPlay p = PlaySection(
        "menu モノレール縦断図\ntype edtPlot1 A\\r\ntype edtPlot2 B\\r\nclick cmdOK\nset edtScale 3\n"
        "pick 0,0\nclick cmdPlot\nclick cmdQuit\n");
    EXPECT_FALSE(Has(p.ini, "edtScale4"));
    EXPECT_TRUE(Has(p.ini, "[frmDanmen]"));
}

TEST(SectionWindow, ClosingStartsTheNextWindowWithoutRowsAndShowsTheMainWindow) {
    SectionPlay p = PlaySection(
        "menu 縦断図\ntype edtPlot1 A\\r\ntype edtPlot2 B\\r\nclick cmdOK\nclose\ndump form\n"
        "menu 縦断図\ndump plListBox1\n");
    EXPECT_TRUE(Has(p.State("frmMain"), "\"visible\":true"));
    EXPECT_EQ(p.Items(), "[]");
}

}  // namespace
