#include "cadlink/long_action.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cadlink/command_plan.h"
#include "cadlink/connection.h"
#include "cadlink/primitives.h"
#include "fake_cad.h"
#include "platform/headless/services.h"

namespace {

using cadlink::LongActionQuestion;
using cadlink::Progress;
using cadlink::TakesLong;

TEST(LongAction, AsksOnlyAboveFiveMinutesAndRoundsTheMinutesUp) {
    EXPECT_FALSE(TakesLong(0));
    EXPECT_FALSE(TakesLong(5 * 60 * 1000));
    EXPECT_TRUE(TakesLong(5 * 60 * 1000 + 1));
    EXPECT_EQ(LongActionQuestion(u"マークが 4000 個になります", 320000),
              u"マークが 4000 個になります（約 6 分かかります）。続けますか？");
    EXPECT_EQ(cadlink::AboutMinutes(6413920), u"約 107 分");
    EXPECT_EQ(cadlink::AboutMinutes(60000), u"約 1 分");
}

struct UnitRun {
    platform::headless::Transcript transcript;
    platform::headless::VirtualClock clock{transcript};
    std::vector<std::u16string> shown;
    Progress progress{clock, 10, [this](const std::u16string& text) { shown.push_back(text); }};

    // Every unit: one command to the host and its 200 ms wait.
    int RunUnits() {
        int units = 0;
        while (units < progress.Total() && progress.Next()) {
            transcript.Send(u"_POINT\r0,0\r");
            clock.Sleep(200);
            ++units;
        }
        return units;
    }
};

TEST(LongAction, ShowsTheCountEveryHalfSecondOnceTheActionRunsThatLong) {
    UnitRun run;
    EXPECT_EQ(run.RunUnits(), 10);
    EXPECT_FALSE(run.progress.Stopped());
    EXPECT_EQ(run.shown,
              (std::vector<std::u16string>{u"3 / 10（Esc で中止）", u"6 / 10（Esc で中止）", u"9 / 10（Esc で中止）"}));
}

TEST(LongAction, EscStopsBeforeTheNextUnitAndSaysHowFarItGot) {
    UnitRun run;
    run.clock.EscapeAfterSends(4);
    EXPECT_EQ(run.RunUnits(), 4);
    EXPECT_TRUE(run.progress.Stopped());
    EXPECT_FALSE(run.progress.Next());  // stopped stays stopped
    EXPECT_EQ(run.progress.Done(), 4);
    EXPECT_EQ(run.transcript.SendCount(), 4);
    EXPECT_EQ(run.progress.StopMessage(), u"中止しました。（10 件中 4 件）");
}

TEST(LongAction, AnEscBeforeTheActionStopsItBeforeItsFirstUnit) {
    UnitRun run;
    run.clock.EscapeAfterSends(0);
    EXPECT_EQ(run.RunUnits(), 0);
    EXPECT_EQ(run.progress.StopMessage(), u"中止しました。（10 件中 0 件）");
}

// A drawing timed before it starts: the trial sends nothing; a long one is asked
// for with its minutes, a short one or one without a question goes on at once.
class AgreedBeforeStartTest : public ::testing::Test {
  protected:
    cadlink::testing::TempRoot root;
    platform::headless::HeadlessPlatform platform{root.Path()};
    cadlink::CadLink cad{platform.services(), u"Kandoria2025"};
    cadlink::testing::FakeCad ijcad{platform.desktop};
    std::vector<std::u16string> asked;

    bool Agreed(int points, bool yes) {
        return cadlink::AgreedBeforeStart(
            cad, u"点を作図します",
            [&](cadlink::CommandPlan&) {
                for (int i = 0; i < points; ++i) {
                    cadlink::DrawPoint(cad, i, 0, 0);
                    cad.Clock().Sleep(1000);
                }
            },
            [&](const std::u16string& question) {
                asked.push_back(question);
                return yes;
            });
    }
};

TEST_F(AgreedBeforeStartTest, OnlyALongDrawingIsAskedForAndNothingIsSent) {
    EXPECT_TRUE(Agreed(300, false));
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(Agreed(301, false));
    EXPECT_TRUE(Agreed(301, true));
    EXPECT_EQ(asked, (std::vector<std::u16string>(2, u"点を作図します（約 6 分かかります）。続けますか？")));
    EXPECT_EQ(platform.transcript.SendCount(), 0);
    EXPECT_TRUE(cadlink::AgreedBeforeStart(
        cad, u"点を作図します", [](cadlink::CommandPlan&) {}, nullptr));
}

}  // namespace
