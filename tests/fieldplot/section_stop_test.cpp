// プロット and 表作成 stopped by Esc leave the host CAD and the window as the whole
// drawing does: the same current layer, linetype and lineweight, the same button.
// A stopped table stays to be drawn again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "main_session.h"
#include "platform/text.h"
#include "scenario_play.h"
#include "tests/fieldplot/section_play.h"

namespace {

namespace fs = std::filesystem;

using fieldplot_test::PlaySection;
using fieldplot_test::SectionPlay;

const std::string kThreeStations =
    "type edtPlot1 A\\r\ntype edtPlot2 B\\r\nclick cmdOK\ntype edtPlot2 C\\r\nclick cmdOK\n";

struct StopCase {
    const char* name;
    std::string lines;  // from the menu item to the options, before the pick
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class SectionStop : public ::testing::TestWithParam<StopCase> {};

// Five sends of the first row after the pick's three: the Esc stops the profile before
// its second row.
TEST_P(SectionStop, LeavesWhatTheWholeProfileLeaves) {
    const StopCase& c = GetParam();
    const std::string plot = "pick 0,0\nclick cmdPlot\ndump cmdPlot\n";
    const SectionPlay whole = PlaySection(c.lines + plot);
    const SectionPlay stopped = PlaySection(c.lines + "escape after 5\n" + plot);
    ASSERT_EQ(stopped.Texts("message"), std::vector<std::u16string>{u"中止しました。（3 件中 1 件）"});
    ASSERT_TRUE(whole.Texts("message").empty());
    EXPECT_EQ(platform::ToUtf8(stopped.cad.layer), platform::ToUtf8(whole.cad.layer));
    EXPECT_EQ(platform::ToUtf8(stopped.cad.linetype), platform::ToUtf8(whole.cad.linetype));
    EXPECT_EQ(stopped.cad.linetypeScale, whole.cad.linetypeScale);
    EXPECT_EQ(stopped.cad.lineweight, whole.cad.lineweight);
    EXPECT_EQ(stopped.State("cmdPlot"), whole.State("cmdPlot"));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds,
    SectionStop,
    ::testing::Values(StopCase{"Cross", "menu 横断図\n" + kThreeStations},
                      StopCase{"Longitudinal", "menu 縦断図\n" + kThreeStations},
                      StopCase{"Side", "menu 縦断サイド断面図\n" + kThreeStations},
                      StopCase{"Monorail", "menu モノレール縦断図\n" + kThreeStations},
                      StopCase{"CrossPointsOnly", "menu 横断図\n" + kThreeStations + "click CheckBox2\n"},
                      StopCase{"LongitudinalPointsOnly", "menu 縦断図\n" + kThreeStations + "click CheckBox2\n"}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

class SectionStopScenario : public fieldplot_test::ScenarioTest {
  protected:
    void Play(const char* name) { PlayData(fs::path("fieldplot") / name); }
    // The text of the last send before `at`.
    std::string SendBefore(size_t at) const {
        const std::string send = "{\"ev\":\"send\",\"text\":\"";
        const size_t from = jsonl.rfind(send, at);
        if (from == std::string::npos) {
            return "";
        }
        const size_t text = from + send.size();
        return jsonl.substr(text, jsonl.find("\"}", text) - text);
    }
    size_t StateAt(const std::string& text, size_t from) const {
        return jsonl.find("{\"ev\":\"state\",\"name\":\"cmdPlot\",\"text\":\"" + text + "\"", from);
    }
};

// The table's lineweight goes back to ByLayer after the stop, as after a whole table;
// 表作成 stays, and the table is drawn whole the second time.
TEST_F(SectionStopScenario, AStoppedTableIsDrawnAgain) {
    Play("section-stop-table.scn");
    const size_t stop = jsonl.find("\"text\":\"中止しました。（73 件中 17 件）\"");
    ASSERT_NE(stop, std::string::npos);
    EXPECT_EQ(SendBefore(stop), "CELWEIGHT\\r-1\\r");
    const size_t stays = StateAt("表作成", stop);
    ASSERT_NE(stays, std::string::npos);
    const size_t back = StateAt("プロット", stays);
    ASSERT_NE(back, std::string::npos);
    EXPECT_EQ(SendBefore(back), "CELWEIGHT\\r-1\\r");
    EXPECT_EQ(fieldplot_test::Count(jsonl.substr(stays, back - stays), "\\r5000\\r0\\r勾　配\\r\""), 1u)
        << "the last header of a whole table";
    EXPECT_EQ(fieldplot_test::Count(jsonl, "\"ev\":\"message\""), 1u);
}

// Stopped after its first row, the monorail profile leaves the profile's layer and
// the grid labels' lineweight, and the button is 表作成 as after the whole profile.
TEST_F(SectionStopScenario, AStoppedMonorailProfileLeavesItsSettingsAndTable) {
    Play("section-stop-monorail.scn");
    const size_t stop = jsonl.find("\"text\":\"中止しました。（3 件中 1 件）\"");
    ASSERT_NE(stop, std::string::npos);
    const std::string closing[] = {"-layer\\rm\\r断面\\r\\r", "CELTYPE\\rByLayer\\r", "CELTSCALE\\r1\\r",
                                   "CELWEIGHT\\r15\\r"};
    size_t at = stop;
    for (auto it = std::rbegin(closing); it != std::rend(closing); ++it) {
        EXPECT_EQ(SendBefore(at), *it);
        at = jsonl.rfind("{\"ev\":\"send\"", at) - 1;
    }
    const size_t table = StateAt("表作成", stop);
    ASSERT_NE(table, std::string::npos);
    EXPECT_NE(StateAt("プロット", table), std::string::npos) << "表作成 drew the table";
}

}  // namespace
