// What the explorer takes for a number the host does not take, and for a box that
// does not speak to the user; its findings about a whole action, on a tool of one
// window whose long drawing mishandles a stop or a No in a chosen way: each flaw is
// found under its key, and the same session with the flaw mended shows nothing.
#include "monkey/watch.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "monkey/shrink.h"
#include "monkey/watched_session.h"
#include "tests/monkey/long_drawing_tool.h"
#include "tests/support/temp_folder.h"

namespace {

struct SendCase {
    const char* name;
    std::u16string send;
    bool bad;
};

class BadNumberTest : public ::testing::TestWithParam<SendCase> {};

TEST_P(BadNumberTest, FindsWhatTheHostDoesNotTake) {
    EXPECT_EQ(monkey::BadNumberInSend(GetParam().send).has_value(), GetParam().bad);
}

INSTANTIATE_TEST_SUITE_P(Sends,
                         BadNumberTest,
                         ::testing::Values(SendCase{"point", u"_POINT\r1234.5,-20,0\r", false},
                                           SendCase{"nan_point", u"_POINT\rNAN,20,0\r", true},
                                           SendCase{"inf_radius", u"_CIRCLE\r0,0\rINF\r", true},
                                           SendCase{"minus_inf", u"_LINE\r0,0\r-INF,3\r\r", true},
                                           SendCase{"beyond", u"_LINE\r0,0\r1.5E20,3\r\r", true},
                                           SendCase{"limit_itself", u"_LINE\r0,0\r1000000000000,3\r\r", false},
                                           SendCase{"just_beyond", u"_LINE\r0,0\r1000000000001,3\r\r", true},
                                           SendCase{"tiny", u"_LINE\r0,0\r1E-300,3\r\r", false},
                                           SendCase{"layer_name", u"-LAYER\rM\r2DPoint\r\r", false},
                                           SendCase{"linetype_name", u"CELTYPE\r99999999999999\r", false},
                                           SendCase{"linetype_scale", u"CELTSCALE\r99999999999999\r", true},
                                           SendCase{"text_content", u"-TEXT\rJ\rBL\r0,0\r250\r0\r1E300\r", false},
                                           SendCase{"text_height", u"-TEXT\rJ\rBL\r0,0\r1E300\r0\rabc\r", true},
                                           SendCase{"text_plain", u"-TEXT\r0,0\r250\r0\r99999999999999\r", false},
                                           SendCase{"four_numbers_are_no_point", u"_X\r1,2,3,99999999999999\r", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DrawnTextCase {
    const char* name;
    std::u16string send;
    bool nonFinite;
};

class DrawnTextTest : public ::testing::TestWithParam<DrawnTextCase> {};

// A drawn text is a finding when it reads as a number that is not one, in any case and
// in the forms runtimes write; a word that only begins so, or digits beyond what a
// double carries, are not this finding.
TEST_P(DrawnTextTest, FindsATextThatReadsNanOrInf) {
    EXPECT_EQ(monkey::NonFiniteDrawnText(GetParam().send).has_value(), GetParam().nonFinite);
}

INSTANTIATE_TEST_SUITE_P(
    Sends,
    DrawnTextTest,
    ::testing::Values(DrawnTextCase{"label", u"-TEXT\rJ\rBC\r10,20\r500\r25.79\r3.6323\r", false},
                      DrawnTextCase{"nan_label", u"-TEXT\rJ\rBC\r10,20\r500\r25.79\rNAN\r", true},
                      DrawnTextCase{"inf_label", u"-TEXT\rJ\rBC\r10,20\r500\r25.79\rINF\r", true},
                      DrawnTextCase{"minus_inf", u"-TEXT\rJ\rMR\r0,0\r500\r0\r-INF\r", true},
                      DrawnTextCase{"lower_case", u"-TEXT\rJ\rMR\r0,0\r500\r0\rnan\r", true},
                      DrawnTextCase{"final_area", u"-TEXT\rJ\rMR\r0,0\r500\r0\rNANm2\r", true},
                      DrawnTextCase{"gradient", u"-TEXT\rJ\rMR\r0,0\r4000\r90\r+INF°\r", true},
                      DrawnTextCase{"infinity", u"-TEXT\r0,0\r100\r\rInfinity\r", true},
                      DrawnTextCase{"runtime_inf", u"-TEXT\r0,0\r100\r\r1.#INF\r", true},
                      DrawnTextCase{"runtime_ind", u"-TEXT\r0,0\r100\r\r-1.#IND\r", true},
                      DrawnTextCase{"runtime_qnan", u"-TEXT\r0,0\r100\r\r1.#QNAN\r", true},
                      DrawnTextCase{"after_a_layer", u"_-layer\rm\rH\r\r-TEXT\r0,0\r100\r\rNAN\r", true},
                      DrawnTextCase{"a_word", u"-TEXT\rJ\rL\r0,0\r500\r0\rInformation\r", false},
                      DrawnTextCase{"a_name", u"-TEXT\rJ\rBL\r0,0\r100\r\rNancy\r", false},
                      DrawnTextCase{"many_digits", u"-TEXT\r0,0\r100\r\r100000000000000.000\r", false},
                      DrawnTextCase{"no_text_command", u"-LAYER\rm\rNAN\r\r", false},
                      DrawnTextCase{"cut_short", u"-TEXT\rJ\rBC\r0,0\r", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoxTextTest, JapaneseIsKana_KanjiOrFullWidth) {
    EXPECT_TRUE(monkey::HasJapanese(u"測点名を入力して下さい。"));
    EXPECT_TRUE(monkey::HasJapanese(u"ＯＫ"));
    EXPECT_FALSE(monkey::HasJapanese(u"vector::_M_range_check"));
    EXPECT_FALSE(monkey::HasJapanese(u""));
}

using monkey_test::Flaw;
using monkey_test::LongDrawingWindow;
using scenario::Action;

std::vector<monkey::Finding> Watch(const LongDrawingWindow& window, const std::vector<Action>& actions) {
    kndr_test::TempFolder folder("kndr-action-watch-");
    const auto dir = folder.Path() / "session";
    monkey::PrepareSessionFolder(dir);
    const play::ToolRegistry tools = monkey_test::LongDrawingTool(window);
    std::vector<monkey::Finding> findings;
    size_t next = 0;
    (void)monkey::RunWatchedSession(
        dir, tools,
        [&](ui::Application*, long long) -> std::optional<Action> {
            return next < actions.size() ? std::optional<Action>(actions[next++]) : std::nullopt;
        },
        [&](const monkey::Finding& f) { findings.push_back(f); }, dir / "session.scn");
    return findings;
}

struct ActionCase {
    const char* name;
    LongDrawingWindow window;
    const char* scenario;  // after "tool LongDrawing"
    const char* kind;      // "" for no finding
    const char* key;
};

void PrintTo(const ActionCase& c, std::ostream* out) {
    *out << c.name;
}

class ActionWatchTest : public ::testing::TestWithParam<ActionCase> {};

TEST_P(ActionWatchTest, FindsTheFlawUnderItsKey) {
    const ActionCase& c = GetParam();
    const auto findings = Watch(c.window, scenario::ParseScenario(std::string("tool LongDrawing\n") + c.scenario));
    if (std::string(c.kind).empty()) {
        for (const auto& f : findings) {
            ADD_FAILURE() << f.kind << ": " << f.key << "\n    " << f.example;
        }
        return;
    }
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].kind, c.kind);
    EXPECT_EQ(findings[0].key, c.key) << findings[0].example;
}

constexpr const char* kStopped = "escape after 5\nclick cmdDraw\n";
const LongDrawingWindow kSound{};
const LongDrawingWindow kKeepsColour{u"frmLong", u"作図", Flaw::KeepsColourAfterStop};
const LongDrawingWindow kDisables{u"frmLong", u"作図", Flaw::DisablesItselfAfterStop};
const LongDrawingWindow kSendsAfterNo{u"frmLong", u"作図", Flaw::SendsAfterNo};

INSTANTIATE_TEST_SUITE_P(
    Actions,
    ActionWatchTest,
    ::testing::Values(
        ActionCase{"polyline_left_open", kSound, "click cmdOpen\n", "open",
                   "frmLong click cmdOpen | 次の点を指定 または [円弧(A)/半幅(H)/長さ(L)/元に戻す(U)/幅(W)]: "},
        ActionCase{"line_ended", kSound, "click cmdClosed\n", "", ""},
        // The explorer's own typing may leave a command open; what the tool sends into
        // it then is no finding either.
        ActionCase{"typed_at_the_host", kSound, "cad _PLINE\\r0,0\\r10,0\\r\nclick cmdClosed\n", "", ""},
        ActionCase{"stop_keeps_the_colour", kKeepsColour, kStopped, "stop", "frmLong click cmdDraw: host color"},
        ActionCase{"stop_disables_the_button", kDisables, kStopped, "stop", "frmLong click cmdDraw: frmLong.cmdDraw"},
        ActionCase{"stop_puts_everything_back", kSound, kStopped, "", ""},
        // The session played again without the Esc runs in a folder of its own: a path
        // in it reads as the session's.
        ActionCase{"stop_after_a_file_shown", kSound,
                   "answer open monkey.sim\nclick cmdFile\nescape after 5\nclick cmdDraw\n", "", ""},
        // An Esc pressed before the drawing or left over after it stops nothing.
        ActionCase{"esc_before_the_drawing", kKeepsColour, "escape after 0\nclick cmdDraw\n", "", ""},
        ActionCase{"esc_after_the_drawing", kKeepsColour, "escape after 100\nclick cmdDraw\n", "", ""},
        // After a stopped table the section window keeps 表作成 on purpose; after a
        // stopped プロット it does not.
        ActionCase{"stop_section_table", {u"frmDanmen", u"表作成", Flaw::DisablesItselfAfterStop}, kStopped, "", ""},
        ActionCase{"stop_section_plot",
                   {u"frmDanmen", u"プロット", Flaw::DisablesItselfAfterStop},
                   kStopped,
                   "stop",
                   "frmDanmen click cmdDraw: frmDanmen.cmdDraw"},
        ActionCase{"no_then_sends", kSendsAfterNo, "answer message No\nclick cmdDraw\n", "declined",
                   "frmLong click cmdDraw: sends after its long-action question was answered No"},
        ActionCase{"no_sends_nothing", kSound, "answer message No\nclick cmdDraw\n", "", ""},
        ActionCase{"no_then_sends_by_enter", kSendsAfterNo, "answer message No\ntype edtDraw 1\\r\n", "declined",
                   "frmLong type edtDraw: sends after its long-action question was answered No"},
        // The second Enter starts the drawing again, asked and drawn: its sends are not
        // the declined drawing's.
        ActionCase{"no_then_the_next_drawing", kSound, "answer message No\ntype edtDraw 1\\r2\\r\n", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A stop finding shrinks like any other: the Esc is an action of the scenario.
TEST(ActionWatchShrinkTest, KeepsTheEscAndTheStoppedAction) {
    const auto actions = scenario::ParseScenario(
        "tool LongDrawing\nclick cmdClosed\nanswer message OK\nescape after 5\nclick cmdClosed\nclick cmdDraw\n"
        "click cmdClosed\n");
    auto shows = [](const std::vector<Action>& candidate) {
        const auto findings = Watch(kKeepsColour, candidate);
        return std::any_of(findings.begin(), findings.end(), [](const monkey::Finding& f) {
            return f.kind == "stop" && f.key == "frmLong click cmdDraw: host color";
        });
    };
    ASSERT_TRUE(shows(actions));
    const std::vector<Action> minimal = monkey::Shrink(actions, shows, 100);
    std::string text;
    for (const auto& a : minimal) {
        text += scenario::FormatAction(a) + "\n";
    }
    EXPECT_EQ(text, "tool LongDrawing\nescape after 5\nclick cmdDraw\n");
}

}  // namespace
