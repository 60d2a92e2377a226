// Before a button that drew something the last time, the explorer queues an Esc
// aimed at its first units, its last units and closing steps and past its end, and
// a No for its question; its choices by weight go by their weights.
#include "monkey/explorer.h"

#include <gtest/gtest.h>

#include "monkey/watched_session.h"
#include "monkey/weights.h"
#include "platform/text.h"
#include "tests/monkey/long_drawing_tool.h"
#include "tests/support/temp_folder.h"

namespace {

using scenario::Action;

TEST(WeightsTest, EachChoiceTakesItsShareOfTheRolls) {
    constexpr monkey::Weighted<char> table[] = {{3, 'a'}, {1, 'b'}, {2, 'c'}};
    static_assert(monkey::TotalWeight(table) == 6);
    std::string drawn;
    for (int roll = 0; roll < monkey::TotalWeight(table); ++roll) {
        drawn += monkey::ChoiceAt(table, roll);
    }
    EXPECT_EQ(drawn, "aaabcc");
}

// What the explorer did to the long-drawing tool in one session of `actions` actions.
std::vector<Action> Explore(std::uint64_t seed, int actions) {
    kndr_test::TempFolder folder("kndr-explorer-");
    const auto dir = folder.Path() / "session";
    monkey::PrepareSessionFolder(dir);
    const play::ToolRegistry tools = monkey_test::LongDrawingTool({});
    monkey::Explorer explorer("LongDrawing", seed, actions);
    (void)monkey::RunWatchedSession(
        dir, tools, [&](ui::Application* app, long long outputs) { return explorer.Next(app, outputs); },
        [](const monkey::Finding&) {}, dir / "session.scn");
    return scenario::ReadScenario(dir / "session.scn");
}

// Sessions of four seeds (a session may end early, its main window closed): the
// Escs before the drawing fall at its first units, and many (far more than Escs at
// random would) in its last units and closing steps or just after its end, which the
// explorer knows from the drawing it saw before; a No comes before it too.
TEST(ExplorerTest, AimsItsEscAtTheDrawingAndAnswersNo) {
    // A whole drawing sends its colour, 20 points and the colour put back.
    constexpr long long kWhole = 22;
    int escapes = 0;
    int first = 0;
    int aimed = 0;
    int no = 0;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        const std::vector<Action> actions = Explore(seed, 300);
        for (size_t i = 0; i + 1 < actions.size(); ++i) {
            const Action& next = actions[i + 1];
            if (next.verb != "click" || next.args[0] != u"cmdDraw") {
                continue;
            }
            const Action& a = actions[i];
            if (a.verb == "answer" && a.args == std::vector<std::u16string>{u"message", u"No"}) {
                ++no;
            }
            if (a.verb == "escape") {
                const long long n = std::stoll(platform::ToUtf8(a.args[1]));
                ++escapes;
                first += n <= 3 ? 1 : 0;
                aimed += n > kWhole - 8 && n <= kWhole + 20 ? 1 : 0;
            }
        }
    }
    EXPECT_GT(first, 0);
    EXPECT_GE(aimed * 4, escapes);
    EXPECT_GT(no, 0);
}

}  // namespace
