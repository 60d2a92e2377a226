// The scenarios kept under tests/data/sansya, played as kndr-play plays them: what
// the user saw (messages, the caption, the number boxes) and what the CAD received.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "sansya/play_entry.h"
#include "tests/support/scenario_transcript.h"
#include "tests/support/temp_folder.h"

namespace sansya::testing {
namespace {

using kndr_test::OfKind;
using kndr_test::PlayedEvent;

class SansyaScenarioTest : public ::testing::Test {
  protected:
    std::vector<PlayedEvent> Play(const std::string& name) { return Play(name, root.Path()); }
    // In a folder of its own: the settings file the scenario starts with is none.
    static std::vector<PlayedEvent> Play(const std::string& name, const std::filesystem::path& folder) {
        return kndr_test::PlayScenarioEvents(std::filesystem::path(KNDR_TEST_DATA) / "sansya" / name, folder,
                                             {{"KndrSansya2025", [](ui::Application& app) { (void)Start(app); }}});
    }
    // The events after the last one that holds `piece`.
    static std::vector<PlayedEvent> After(const std::vector<PlayedEvent>& events, const std::string& piece) {
        const auto last =
            std::find_if(events.rbegin(), events.rend(), [&](const PlayedEvent& e) { return e.Has(piece); });
        return {last.base(), events.end()};
    }
    static size_t Count(const std::vector<PlayedEvent>& events, const std::string& piece) {
        return static_cast<size_t>(
            std::count_if(events.begin(), events.end(), [&](const PlayedEvent& e) { return e.Has(piece); }));
    }

    kndr_test::TempFolder root{"kndr-sansya-scenario-"};
};

// The question of a long table comes before anything is sent: No leaves no pick and
// no corner point, and its count names the units the progress and a stop count.
TEST_F(SansyaScenarioTest, ALongTableIsAskedForBeforeThePick) {
    const std::vector<PlayedEvent> events = Play("table-asked-before-pick.scn");
    const std::vector<PlayedEvent> messages = OfKind(events, "message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(
        messages[0].Has("\"text\":\"求積表の罫線 2010 本と 2004 行（計 4014 件）を作図します（約 7 分かかります）。"
                        "続けますか？\""))
        << messages[0].json;
    EXPECT_TRUE(messages[0].Has("\"answer\":\"No\""));
    EXPECT_TRUE(After(events, "\"ev\":\"message\"").empty()) << "nothing after the No";
    EXPECT_EQ(Count(events, "\"text\":\"ID\\r\""), 0u);
    EXPECT_EQ(Count(events, "_POINT"), 0u);
}

// Refusals before anything is sent, each naming its boxes: the range the wrong way
// round, and a table text height of "0.0" (for two tables in a row).
TEST_F(SansyaScenarioTest, ATableTheCadCannotDrawIsRefusedBeforeThePick) {
    struct Case {
        const char* scenario;
        std::vector<std::string> messages;
    };
    const std::string startAfterEnd =
        "開始番号が終了番号より大きいため、求積表に載せる三角形がありません。開始番号を終了番号以下にして下さい。";
    const std::string zeroHeight = "求積表の文字高が 0 以下です。求積表の文字高に 0 より大きい数値を入力して下さい。";
    for (const Case& c : {Case{"table-start-after-end.scn", {startAfterEnd}},
                          Case{"zero-table-text-height-twice.scn", {zeroHeight, zeroHeight}}}) {
        SCOPED_TRACE(c.scenario);
        const kndr_test::TempFolder folder("kndr-sansya-decimals-");
        const std::vector<PlayedEvent> events = Play(c.scenario, folder.Path());
        const std::vector<PlayedEvent> messages = OfKind(events, "message");
        ASSERT_EQ(messages.size(), c.messages.size());
        for (size_t i = 0; i < messages.size(); ++i) {
            EXPECT_TRUE(messages[i].Has("\"text\":\"" + c.messages[i] + "\"")) << messages[i].json;
        }
        const auto first =
            std::find_if(events.begin(), events.end(), [](const PlayedEvent& e) { return e.kind == "message"; });
        EXPECT_EQ(Count({first, events.end()}, "\"ev\":\"send\""), 0u) << "nothing sent from the refusal on";
        EXPECT_EQ(Count(events, "\"text\":\"ID\\r\""), 0u);
    }
}

// A number circle of radius 0 made the CAD ask for the radius again and the second
// measure's LIST wait for ever: both measures are refused before anything is drawn.
TEST_F(SansyaScenarioTest, ARadiusOfZeroIsRefusedAndTheNextMeasureEnds) {
    const std::vector<PlayedEvent> events = Play("zero-number-radius-twice.scn");
    const std::vector<PlayedEvent> messages = OfKind(events, "message");
    ASSERT_EQ(messages.size(), 2u);
    for (const PlayedEvent& m : messages) {
        EXPECT_TRUE(m.Has("\"text\":\"番号半径が 0 以下です。番号半径に 0 より大きい数値を入力して下さい。\""))
            << m.json;
    }
    EXPECT_EQ(Count(events, "_LINE"), 0u);
    EXPECT_EQ(Count(events, "_CIRCLE"), 0u);
    EXPECT_EQ(Count(events, "-TEXT"), 0u);
}

// Esc during the cut stops between whole triangles, counted as the triangles the
// question names; the two drawn are numbered, and the saved linetype is current
// again, as after a whole cut.
TEST_F(SansyaScenarioTest, EscDuringTheCutCountsTrianglesAndLeavesWhatAWholeCutLeaves) {
    const std::vector<PlayedEvent> events = Play("cut-escape-after-diagonal.scn");
    const std::vector<PlayedEvent> messages = OfKind(events, "message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].Has("\"text\":\"中止しました。（10 件中 2 件）\"")) << messages[0].json;
    EXPECT_EQ(Count(events, "_CIRCLE"), 2u);
    const std::vector<PlayedEvent> linetypes = [&] {
        std::vector<PlayedEvent> sent;
        for (const PlayedEvent& e : OfKind(events, "send")) {
            if (e.Has("\"text\":\"CELTYPE\\r")) {
                sent.push_back(e);
            }
        }
        return sent;
    }();
    ASSERT_FALSE(linetypes.empty());
    EXPECT_TRUE(linetypes.back().Has("\"text\":\"CELTYPE\\rByLayer\\r\"")) << linetypes.back().json;
    const std::vector<PlayedEvent> states = OfKind(events, "state");
    ASSERT_GE(states.size(), 2u);
    EXPECT_TRUE(states[states.size() - 2].Has("\"name\":\"edtEndNo\",\"text\":\"2\""));
    EXPECT_TRUE(states.back().Has("\"name\":\"edtNo\",\"text\":\"3\""));
}

// Esc among the 1,700-odd rules of a long table: the lines are units, so the stop
// falls there, before any text, and the user's line settings come back before the
// count is told.
TEST_F(SansyaScenarioTest, EscAmongTheRulesOfATableStopsThere) {
    const std::vector<PlayedEvent> events = Play("table-escape-in-frame.scn");
    const std::vector<PlayedEvent> messages = OfKind(events, "message");
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_TRUE(messages[0].Has("（計 3414 件）を作図します")) << messages[0].json;
    EXPECT_TRUE(messages[1].Has("\"text\":\"中止しました。（3414 件中 31 件）\"")) << messages[1].json;
    const std::vector<PlayedEvent> table = After(events, "\"text\":\"_POINT\\r10000,5000,0\\r\"");
    EXPECT_EQ(Count(table, "-TEXT"), 0u);
    EXPECT_EQ(Count(table, "_LINE"), 31u);
    std::vector<PlayedEvent> sends = OfKind(table, "send");
    ASSERT_GE(sends.size(), 3u);
    EXPECT_TRUE(sends[sends.size() - 3].Has("\"text\":\"CELTYPE\\rByLayer\\r\""));
    EXPECT_TRUE(sends[sends.size() - 2].Has("\"text\":\"CELTSCALE\\r1\\r\""));
    EXPECT_TRUE(sends[sends.size() - 1].Has("\"text\":\"CELWEIGHT\\r-1\\r\""));
    EXPECT_TRUE(table.back().kind == "message");
}

// The caption counts a long table as it goes, ends on the whole count, and comes
// back when the table is done.
TEST_F(SansyaScenarioTest, TheCaptionCountsTheTableToItsEnd) {
    const std::vector<PlayedEvent> events = Play("table-progress-to-the-end.scn");
    std::vector<PlayedEvent> counts;
    for (const PlayedEvent& e : After(events, "\"text\":\"_POINT\\r10000,5000,0\\r\"")) {
        if (e.kind == "state" && e.Has("\"name\":\"frmSansya\",\"text\":\"ZAzuve2025　作図中 ")) {
            counts.push_back(e);
        }
    }
    ASSERT_GE(counts.size(), 2u);
    EXPECT_TRUE(counts.back().Has("作図中 3414 / 3414（Esc で中止）\"")) << counts.back().json;
    const std::vector<PlayedEvent> states = OfKind(events, "state");
    EXPECT_TRUE(states.back().Has("\"name\":\"frmSansya\",\"text\":\"ZAzuve2025\"")) << states.back().json;
    EXPECT_EQ(Count(events, "中止しました"), 0u);
}

// Decimals no drawn number can mean: the labels once read eighteen decimals, "INF" or
// "NAN", and the table wrote its areas and totals as "NAN". Each measure and table is
// refused before anything is drawn, naming the box, until the box holds 0 … 4; no text
// the CAD received reads NAN or INF.
TEST_F(SansyaScenarioTest, DecimalsNoDrawnNumberCanMeanAreRefusedUntilCorrected) {
    struct Case {
        const char* scenario;
        std::vector<std::string> boxes;  // the box each refusal names, in order
        size_t textsBefore;              // texts drawn before the last refusal
        std::vector<std::string> drawn;  // some texts drawn after it
    };
    for (const Case& c :
         {Case{"length-decimals-beyond.scn", {"長さ", "長さ", "長さ"}, 0, {"3.6323", "11.6635", "9.6621"}},
          Case{"table-decimals-beyond.scn", {"面積", "最終"}, 6, {"199.94", "100.0m2"}}}) {
        SCOPED_TRACE(c.scenario);
        const kndr_test::TempFolder folder("kndr-sansya-decimals-");
        const std::vector<PlayedEvent> events = Play(c.scenario, folder.Path());
        const std::vector<PlayedEvent> messages = OfKind(events, "message");
        ASSERT_EQ(messages.size(), c.boxes.size());
        for (size_t i = 0; i < messages.size(); ++i) {
            const std::string box = c.boxes[i] + "の桁数";
            EXPECT_TRUE(messages[i].Has("\"text\":\"" + box + "は 0 から 4 までです（小数点以下の桁数）。" + box +
                                        "に 0 から 4 までの数を入力して下さい。\""))
                << messages[i].json;
        }
        const std::vector<PlayedEvent> after = After(events, "\"ev\":\"message\"");
        const std::vector<PlayedEvent> before(events.begin(), events.end() - static_cast<std::ptrdiff_t>(after.size()));
        EXPECT_EQ(Count(before, "-TEXT"), c.textsBefore);
        EXPECT_EQ(Count(before, "\"text\":\"ID\\r\""), 0u) << "no table's corner picked";
        for (const std::string& text : c.drawn) {
            EXPECT_EQ(Count(after, "\\r" + text + "\\r\""), 1u) << text;
        }
        EXPECT_EQ(Count(events, "NAN") + Count(events, "INF"), 0u);
    }
}

}  // namespace
}  // namespace sansya::testing
