// プロット and 表作成 headless: the exact sends of a section of each kind, the
// monorail height grid and the data table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fieldplot/section/section_table.h"
#include "platform/text.h"
#include "tests/fieldplot/section_play.h"

namespace {

using fieldplot_test::PlaySection;
using fieldplot_test::SectionPlay;

// A as the first name, B as the second, then OK: a section of two station rows.
const std::string kTwoStations = "type edtPlot1 A\\r\ntype edtPlot2 B\\r\nclick cmdOK\n";

// A point at `xy` with Z 0.
std::u16string Point(const std::u16string& xy) {
    return u"_POINT\r" + xy + u",0\r";
}

// The station name as bottom-left justified text on layer 点名, placed at `xy` with the given
// height.
std::u16string Name(const std::u16string& xy, const std::u16string& height, const std::u16string& name) {
    return u"_-layer\rm\r点名\r\r-TEXT\rJ\rBL\r" + xy + u"\r" + height + u"\r\r" + name + u"\r";
}

// B is 30 m along (|ΔX|) and 2 m up from the pick 1000,2000, which gives 1000 + 30·1000 = 31000
// and 2000 + 2·10000 = 22000. Its name goes 100 to the right and 250 below, at 800 high.
TEST(SectionPlot, LongitudinalProfileSendsExactly) {
    // Millimetres, scale 1/200: 1 m along is 1000, 1 m of height 10000; 測設 measures |ΔX|.
    SectionPlay p = PlaySection("menu 縦断図\n" + kTwoStations + "pick 1000,2000\nclick cmdPlot\n");
    const std::vector<std::u16string> expected = {
        u"<wait 120>", u"_OSNAPCOORD\r2\r", u"ID\r", u"COPYHIST\r",
        // row 1, at the start point
        u"<wait 40>", u"-layer\rm\r2DPoint\r\r", u"<wait 40>", u"CELTYPE\rByLayer\r", u"<wait 80>",
        u"CELTSCALE\r1\r", u"<wait 80>", Point(u"1000,2000"), Name(u"1100,1750", u"800", u"A"),
        // row 2: B 30 m along (|ΔX|), 2 m up
        u"<wait 40>", u"-layer\rm\r2DPoint\r\r", u"<wait 40>", u"CELTYPE\rByLayer\r", u"<wait 80>",
        u"CELTSCALE\r1\r", u"<wait 80>", Point(u"31000,22000"), Name(u"31100,21750", u"800", u"B"),
        u"<wait 50>", u"-layer\rm\r断面\r\r", u"<wait 50>", u"CELWEIGHT\r-1\r",
        u"_PLine\r1000,2000\r1000,2000\r31000,22000\r\r"};
    std::vector<std::u16string> trace = p.Trace();
    // The pick's own polling waits are the capture's business; compare from the pick on.
    std::vector<std::u16string> fromPick;
    // The copy starts at the first <wait 120>. After it, every send is kept, but of the waits only
    // those of 120, 40, 50 and 80.
    bool started = false;
    for (const std::u16string& t : trace) {
        started = started || t == u"<wait 120>";
        if (started && (t.rfind(u"<wait", 0) != 0 || t == u"<wait 120>" || t == u"<wait 40>" || t == u"<wait 50>" ||
                        t == u"<wait 80>")) {
            fromPick.push_back(t);
        }
    }
    EXPECT_EQ(fromPick, expected);
}

// pointB, nameB and polyline are sends that must each occur somewhere, in any order.
struct KindCase {
    const char* what;
    std::string lines;  // after the two stations A and B
    std::u16string pointB;
    std::u16string nameB;
    std::u16string polyline;
};

class SectionKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(SectionKindTest, DrawsBWhereItsKindPutsIt) {
    const KindCase& c = GetParam();
    SectionPlay p = PlaySection(c.lines);
    EXPECT_TRUE(p.Sent(Point(c.pointB))) << c.what;
    EXPECT_TRUE(p.Sent(c.nameB)) << c.what;
    EXPECT_TRUE(p.Sent(c.polyline)) << c.what;
    EXPECT_TRUE(p.Texts("message").empty()) << c.what;
}

// Cross-section at scale 1: 1000 + 50·1000 = 51000 and 2000 + 2·1000 = 4000, with a 100 high
// label. Side section: 1000 + 40·10000 = 401000. Left direction: 1000 − 50000 = −49000. In metres
// the same cross-section gives 51,4, a label at 51.1,3.75 and 0.2 high. The distance row puts a
// vertex at 5000,−1000 from 0,0 before B at 50000,2000.
INSTANTIATE_TEST_SUITE_P(
    Section,
    SectionKindTest,
    ::testing::Values(
        KindCase{"longitudinal without Y=0: plan distance 50",
                 "menu 縦断図\n" + kTwoStations + "click chkY0\npick 1000,2000\nclick cmdPlot\n", u"51000,22000",
                 Name(u"51100,21750", u"800", u"B"), u"_PLine\r1000,2000\r1000,2000\r51000,22000\r\r"},
        KindCase{"cross-section, scale 1: 1 m is 1000 both ways",
                 "menu 横断図\n" + kTwoStations + "pick 1000,2000\nclick cmdPlot\n", u"51000,4000",
                 Name(u"51100,3750", u"100", u"B"), u"_PLine\r1000,2000\r1000,2000\r51000,4000\r\r"},
        KindCase{"side section with Y=0: |ΔY| 40, both ways q",
                 "menu 縦断サイド断面図\n" + kTwoStations + "pick 1000,2000\nclick cmdPlot\n", u"401000,22000",
                 Name(u"401100,21750", u"800", u"B"), u"_PLine\r1000,2000\r1000,2000\r401000,22000\r\r"},
        KindCase{"left direction", "menu 横断図\n" + kTwoStations + "click CheckBox1\npick 1000,2000\nclick cmdPlot\n",
                 u"-49000,4000", Name(u"-48900,3750", u"100", u"B"), u"_PLine\r1000,2000\r1000,2000\r-49000,4000\r\r"},
        KindCase{"metres", "menu 単点プロット\nclick butSelect1\nclick cmdCancel\nmenu 横断図\n" + kTwoStations +
                               "pick 1,2\nclick cmdPlot\n",
                 u"51,4", Name(u"51.1,3.75", u"0.2", u"B"), u"_PLine\r1,2\r1,2\r51,4\r\r"},
        KindCase{"a distance row between: its point 5 m on and 1 m down, B by its coordinates",
                 "menu 横断図\ntype edtPlot1 A\\r\ntype edtPlot2 \\r\nclick cmdOK\nclick rdoKyori\nset edtPlot1 5\n"
                 "set edtPlot2 -1\ntype edtPlot2 \\r\nclick cmdOK\nclick rdoSokuten\ntype edtPlot2 B\\r\nclick cmdOK\n"
                 "pick 0,0\nclick cmdPlot\n",
                 u"50000,2000", Name(u"50100,1750", u"100", u"B"), u"_PLine\r0,0\r0,0\r5000,-1000\r50000,2000\r\r"}));

// CheckBox2 leaves out the polyline and the switch to layer 断面, yet still sends the points.
TEST(SectionPlot, SinglePointsOnlyDrawNoPolyline) {
    SectionPlay p = PlaySection("menu 横断図\n" + kTwoStations + "click CheckBox2\npick 0,0\nclick cmdPlot\n");
    EXPECT_TRUE(p.Sent(Point(u"50000,2000")));
    for (const std::u16string& send : p.Sends()) {
        EXPECT_EQ(send.find(u"_PLine"), std::u16string::npos);
        EXPECT_EQ(send.find(u"断面"), std::u16string::npos);
    }
}

// The first プロット draws the section at 0,0; the second, picked at 0,−300000, draws the table. A (Z
// 10) at y 0 puts height 0 at −10000, so the lines at ±50 m lie at 40000 and −60000. The dashed
// lines run from −80000 to 150000.
TEST(SectionPlot, MonorailDrawsItsHeightGridAndThenTheTable) {
    // A (Z 10) and B (Z 12), scale 1: the datum is 0, one line above (50) and one below (-50).
    SectionPlay p = PlaySection("menu モノレール縦断図\n" + kTwoStations +
                                "pick 0,0\nclick cmdPlot\ndump cmdPlot\npick 0,-300000\nclick cmdPlot\ndump cmdPlot\n");
    const std::vector<std::u16string> sends = p.Sends();
    auto after = [&](const std::u16string& first) {
        auto at = std::find(sends.begin(), sends.end(), first);
        return std::vector<std::u16string>(at, sends.end());
    };
    const std::vector<std::u16string> grid = after(u"CELWEIGHT\r9\r");
    const std::vector<std::u16string> expectedGrid = {
        u"CELWEIGHT\r9\r", u"CELTYPE\rDASHED\r", u"CELTSCALE\r200\r", u"_LINE\r-80000,-10000\r150000,-10000\r\r",
        u"CELTYPE\rByLayer\r", u"CELTSCALE\r1\r", u"CELWEIGHT\r15\r", u"-TEXT\rJ\rBL\r-94500,-10300\r4500\r0\r0\r",
        // above
        u"CELTYPE\rDASHED\r", u"CELTSCALE\r200\r", u"CELWEIGHT\r9\r", u"_LINE\r-80000,40000\r150000,40000\r\r",
        u"CELTYPE\rByLayer\r", u"CELTSCALE\r1\r", u"CELWEIGHT\r15\r", u"-TEXT\rJ\rBL\r-94500,39700\r4500\r0\r50\r",
        // below: the label stands above its line
        u"CELTYPE\rDASHED\r", u"CELTSCALE\r200\r", u"CELWEIGHT\r9\r", u"_LINE\r-80000,-60000\r150000,-60000\r\r",
        u"CELTYPE\rByLayer\r", u"CELTSCALE\r1\r", u"CELWEIGHT\r15\r", u"-TEXT\rJ\rBL\r-94500,-59700\r4500\r0\r-50\r",
        // the solid stubs at the left
        u"CELTYPE\rByLayer\r", u"CELTSCALE\r1\r", u"CELWEIGHT\r15\r", u"_LINE\r-80000,-10000\r-97000,-10000\r\r",
        u"_LINE\r-80000,40000\r-97000,40000\r\r", u"_LINE\r-80000,-60000\r-97000,-60000\r\r"};
    ASSERT_GE(grid.size(), expectedGrid.size());
    EXPECT_EQ(std::vector<std::u16string>(grid.begin(), grid.begin() + static_cast<long>(expectedGrid.size())),
              expectedGrid);

    // The table: seven inner lines, the frame, the header column; texts on layer Table.
    const std::vector<std::u16string> table = after(u"-layer\rm\rWAKU\r\r");
    // table[0] is the layer switch itself, so the lines are read from index 1.
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(table[1], u"CELWEIGHT\r13\r");
    EXPECT_EQ(table[2], u"_LINE\r-80000,-318000\r121500,-318000\r\r");  // 71500 + 1000 · 50
    EXPECT_EQ(table[8], u"_LINE\r-80000,-426000\r121500,-426000\r\r");
    EXPECT_EQ(table[10], u"_rectang\r-80000,-300000\r121500,-444000\r");  // 8 × 18000 high
    EXPECT_EQ(table[11], u"_LINE\r-30000,-300000\r-30000,-444000\r\r");
    // Station labels stand at 90° and 4000 high. Values are right-aligned to two decimals, and the
    // height difference carries its sign. The header column's texts are 5000 high and centred at
    // −55000.
    for (const std::u16string text :
         {u"-TEXT\rJ\rM\r0,-309000\r4000\r90\rSP\r", u"-TEXT\rJ\rMR\r50000,-321000\r4000\r90\r50.00\r",
          u"-TEXT\rJ\rMR\r50000,-338100\r4000\r90\r50.00\r", u"-TEXT\rJ\rMR\r50000,-356100\r4000\r90\r50.04\r",
          u"-TEXT\rJ\rMR\r50000,-392100\r4000\r90\r12.00\r", u"-TEXT\rJ\rMR\r50000,-410100\r4000\r90\r+2.00\r",
          u"-TEXT\rJ\rMR\r50000,-425000\r4000\r90\r+2.3°\r", u"-TEXT\rJ\rMR\r0,-410100\r4000\r90\r0.00\r",
          u"-TEXT\rJ\rM\r-55000,-309000\r5000\r0\r測　点\r", u"-TEXT\rJ\rM\r-55000,-435000\r5000\r0\r勾　配\r"}) {
        EXPECT_NE(std::find(table.begin(), table.end(), text), table.end()) << platform::ToUtf8(text);
    }
    EXPECT_EQ(std::count_if(table.begin(), table.end(), [](const std::u16string& s) { return s.find(u"°") != s.npos; }),
              1);  // no gradient for the first row
    // The table ends by resetting the lineweight, and the button is back to プロット.
    EXPECT_EQ(table.back(), u"CELWEIGHT\r-1\r");
    EXPECT_TRUE(p.State("cmdPlot").find("\"text\":\"プロット\"") != std::string::npos);
}

// A lies √(90² + 80²) = 120.415… → 120.42 m from No.12, so the table runs to 71500 + 1000·120.42 =
// 191920. The eight rows of 18000 give −144000, even though the texts are shorter.
TEST(SectionTable, ShortTextsKeepEveryTableRow18000High) {
    SectionPlay p = PlaySection(
        "menu モノレール縦断図\ntype edtPlot1 No.12\\r\ntype edtPlot2 A\\r\nclick cmdOK\n"
        "pick 0,0\nclick cmdPlot\npick 0,0\nclick cmdPlot\n");
    // No.12 has 5 characters, 120.42 six: row 1 is 18000 high; the station is labelled NO.12.
    EXPECT_TRUE(p.Sent(u"_LINE\r-80000,-18000\r191920,-18000\r\r"));
    EXPECT_TRUE(p.Sent(u"_rectang\r-80000,0\r191920,-144000\r"));
    EXPECT_TRUE(p.Sent(u"-TEXT\rJ\rM\r0,-9000\r4000\r90\rNO.12\r"));
}

// The table is drawn from the rows of the last プロット: a station added before 表作成,
// by 了解, in the grid or by taking all stations, is neither a column nor a label,
// and the frame keeps the plotted section's length.
struct TableAfterCase {
    const char* what;
    std::string lines;     // after the monorail window opened; ends before 表作成
    size_t columns;        // station labels in the table
    std::u16string frame;  // the outer frame, picked at 0,-300000
};

class SectionTableAfterAddedRowsTest : public ::testing::TestWithParam<TableAfterCase> {};

// Only centred texts 4000 high at 90° count; these are the station labels. No send may name C or
// NO.12, the stations added after the plot.
TEST_P(SectionTableAfterAddedRowsTest, HasTheColumnsOfTheLastPlot) {
    const TableAfterCase& c = GetParam();
    SectionPlay p = PlaySection("menu モノレール縦断図\n" + c.lines + "pick 0,-300000\nclick cmdPlot\ndump cmdPlot\n");
    size_t labels = 0;
    for (const std::u16string& send : p.Sends()) {
        if (send.rfind(u"-TEXT\rJ\rM\r", 0) == 0 && send.find(u"\r4000\r90\r") != std::u16string::npos) {
            ++labels;
        }
        EXPECT_EQ(send.find(u"\rC\r"), std::u16string::npos) << c.what << ": a label of a station added later";
        EXPECT_EQ(send.find(u"NO.12"), std::u16string::npos) << c.what << ": a label of a station added later";
    }
    EXPECT_EQ(labels, c.columns) << c.what;
    EXPECT_TRUE(p.Sent(c.frame)) << c.what;
    EXPECT_TRUE(p.State("cmdPlot").find("\"text\":\"プロット\"") != std::string::npos) << c.what;
}

// In the last case nothing was plotted, so there are no labels and the frame is only 71500 wide.
INSTANTIATE_TEST_SUITE_P(
    Section,
    SectionTableAfterAddedRowsTest,
    ::testing::Values(
        TableAfterCase{"one station added by OK",
                       kTwoStations + "pick 0,0\nclick cmdPlot\ntype edtPlot2 C\\r\nclick cmdOK\n", 2,
                       u"_rectang\r-80000,-300000\r121500,-444000\r"},
        TableAfterCase{"four stations added by OK",
                       kTwoStations +
                           "pick 0,0\nclick cmdPlot\ntype edtPlot2 C\\r\nclick cmdOK\ntype edtPlot2 No.12\\r\n"
                           "click cmdOK\ntype edtPlot2 p3\\r\nclick cmdOK\ntype edtPlot2 C\\r\nclick cmdOK\n",
                       2, u"_rectang\r-80000,-300000\r121500,-444000\r"},
        TableAfterCase{"a row inserted in the grid and one added by OK",
                       kTwoStations + "pick 0,0\nclick cmdPlot\nclick correct\nclick btnIns\ncell StringGrid1 1 1 C\n"
                                      "click btnClose\nset edtPlot1 No.12\ntype edtPlot2 C\\r\nclick cmdOK\n",
                       2, u"_rectang\r-80000,-300000\r121500,-444000\r"},
        TableAfterCase{"all stations taken after a plot of no rows",
                       "pick 0,0\nclick cmdPlot\nclick rdoAllSokuten\nclick correct\nclick btnClose\n", 0,
                       u"_rectang\r-80000,-300000\r71500,-444000\r"}));

struct LabelCase {
    const char16_t* name;
    const char16_t* label;
};

class GetSokutenNameTest : public ::testing::TestWithParam<LabelCase> {};

// The expected labels are upper case, and both an empty name and p3 give SP.
TEST_P(GetSokutenNameTest, StartsAtTheFirstLetterOfTheLine) {
    EXPECT_EQ(fieldplot::section::Get_SokutenName(GetParam().name), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Section,
                         GetSokutenNameTest,
                         ::testing::Values(LabelCase{u"No.12", u"NO.12"}, LabelCase{u"p3", u"SP"},
                                           LabelCase{u"a-t5", u"T5"}, LabelCase{u"12M", u"M"}, LabelCase{u"D", u"D"},
                                           LabelCase{u"", u"SP"}, LabelCase{u"鉄塔s1", u"S1"}));

// A profile of many rows asks before anything is sent, the pick included: No leaves
// the host untouched; Yes picks and draws.
std::string ManyRows(int rows) {
    // A and B, then `rows` distance rows, each 10 m on and 0.5 m up; 1300 such rows make the 1302
    // rows of the question.
    std::string lines = "menu 縦断図\ntype edtPlot1 A\\r\ntype edtPlot2 B\\r\nclick cmdOK\nclick rdoKyori\n";
    for (int i = 0; i < rows; ++i) {
        lines += "set edtPlot1 10\nset edtPlot2 0.5\ntype edtPlot2 \\r\nclick cmdOK\n";
    }
    return lines;
}

// The first question is answered No and the second Yes. Only the Yes draws, with one _POINT per
// row.
TEST(SectionPlot, ALongProfileIsAskedForBeforeThePick) {
    SectionPlay p = PlaySection(ManyRows(1300) + "pick 0,0\nanswer message No\nclick cmdPlot\n" +
                                "pick 0,0\nanswer message Yes\nclick cmdPlot\n");
    const std::vector<std::u16string> asked = p.Texts("message");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].rfind(u"断面図の 1302 行を作図します（約 ", 0), 0u) << platform::ToUtf8(asked[0]);
    EXPECT_EQ(asked[1], asked[0]);
    // Nothing went to the host before the second question, and only once after it.
    const auto& events = p.transcript.Events();
    // The mutable counter stops at the second message event; every send must come after it.
    const auto second = std::find_if(events.begin(), events.end(), [&, seen = 0](const auto& e) mutable {
        return e.kind == "message" && ++seen == 2;
    });
    EXPECT_TRUE(std::none_of(events.begin(), second, [](const auto& e) { return e.kind == "send"; }));
    const std::vector<std::u16string> sends = p.Sends();
    EXPECT_EQ(std::count_if(sends.begin(), sends.end(), [](const std::u16string& s) { return s.rfind(u"_POINT", 0) == 0; }),
              1302);
}

}  // namespace
