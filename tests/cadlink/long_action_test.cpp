#include "cadlink/long_action.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cadlink/command_plan.h"
#include "cadlink/connection.h"
#include "cadlink/primitives.h"
#include "cadlink/settings_commands.h"
#include "fake_cad.h"
#include "platform/headless/services.h"
#include "platform/text.h"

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

// Units of 200 ms: the count is shown every other unit, so that it never stands for
// more than half a second, and the last unit's count at the end.
TEST(LongAction, ShowsTheCountAtLeastEveryHalfSecondAndTheLastUnit) {
    UnitRun run;
    EXPECT_EQ(run.RunUnits(), 10);
    run.progress.Finish();
    EXPECT_FALSE(run.progress.Stopped());
    EXPECT_EQ(run.shown, (std::vector<std::u16string>{u"2 / 10（Esc で中止）", u"4 / 10（Esc で中止）",
                                                      u"6 / 10（Esc で中止）", u"8 / 10（Esc で中止）",
                                                      u"10 / 10（Esc で中止）"}));
}

TEST(LongAction, AQuickActionShowsNoCountAtAll) {
    platform::headless::Transcript transcript;
    platform::headless::VirtualClock clock{transcript};
    std::vector<std::u16string> shown;
    Progress progress{clock, 3, [&](const std::u16string& text) { shown.push_back(text); }};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(progress.Next());
        clock.Sleep(40);
    }
    progress.Finish();
    EXPECT_TRUE(shown.empty());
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

// An Esc belongs to the action it was pressed in: one pressed before the action
// began, or one the action did not take before it ended, stops nothing.
TEST(LongAction, AnEscPressedBeforeOrLeftOverStopsNoAction) {
    platform::headless::Transcript transcript;
    platform::headless::VirtualClock clock{transcript};
    auto run = [&] {
        Progress progress{clock, 3, nullptr};
        int units = 0;
        while (units < progress.Total() && progress.Next()) {
            transcript.Send(u"_POINT\r0,0\r");
            ++units;
        }
        return units;
    };
    clock.EscapeAfterSends(0);
    EXPECT_EQ(run(), 3) << "pressed before the action";
    clock.EscapeAfterSends(3);
    EXPECT_EQ(run(), 3) << "pressed after the last unit began";
    EXPECT_EQ(run(), 3) << "the next action starts with none pending";
    EXPECT_FALSE(clock.TakeEscape());
    EXPECT_FALSE(clock.EscapeHeld());
}

// A plan played with a progress: the stop falls only where no command is open, and
// the closing steps follow it as they follow the whole action.
class StoppedPlanTest : public ::testing::Test {
  protected:
    cadlink::testing::TempRoot root;
    platform::headless::HeadlessPlatform platform{root.Path()};
    cadlink::CadLink cad{platform.services(), u"Kandoria2025"};
    cadlink::testing::FakeCad ijcad{platform.desktop};

    std::vector<std::u16string> Trace() const { return cadlink::testing::SendsAndWaits(platform.transcript); }

    // A polyline long enough to go in three pieces, two points, then the colour put back.
    static void Write(cadlink::CommandPlan& plan) {
        std::vector<double> xs(40);
        std::vector<double> ys(40);
        for (size_t i = 0; i < xs.size(); ++i) {
            xs[i] = 1000.125 + static_cast<double>(i);
            ys[i] = 2000.125;
        }
        cadlink::DrawPolyline(plan.Link(), xs, ys, 39);
        cadlink::DrawPoint(plan.Link(), 1, 2, 0);
        cadlink::DrawPoint(plan.Link(), 3, 4, 0);
        plan.Closing();
        cadlink::SetCurrentColor(plan.Link(), u"ByLayer");
    }
};

TEST_F(StoppedPlanTest, APolylineSentInPiecesIsOneUnitAndAStopWaitsForItsLastPiece) {
    cadlink::CommandPlan plan(cad);
    Write(plan);
    plan.Close();
    EXPECT_EQ(plan.Units(), 3);
    EXPECT_EQ(plan.WaitMs(), 80) << "the closing steps' wait is counted";
    platform.clock.EscapeAfterSends(1);
    const cadlink::LongPlay played = cadlink::PlayLong(plan, u"作図します", {});
    EXPECT_TRUE(played.stopped);
    EXPECT_EQ(played.stopMessage, u"中止しました。（3 件中 1 件）");
    const std::vector<std::u16string> trace = Trace();
    ASSERT_EQ(trace.size(), 5U);
    EXPECT_EQ(trace[0].substr(0, 7), u"_PLine\r");
    EXPECT_EQ(trace[2].substr(trace[2].size() - 2), u"\r\r") << "the polyline's last piece ends it";
    EXPECT_EQ(trace[3], u"-COLOR\rByLayer\r") << "no point after the stop, the closing steps at once";
    EXPECT_EQ(trace[4], u"<wait 80>");
}

// The layer and colour the rest of the action would have set are set before the
// closing steps: a stop leaves what the whole action leaves.
TEST_F(StoppedPlanTest, AStopSetsTheSettingsTheRestOfTheActionWouldHaveLeft) {
    cadlink::CommandPlan plan(cad);
    cadlink::DrawPoint(cad, 1, 2, 0);
    cadlink::MakeLayer(cad, u"断面");
    cadlink::SetCurrentColor(cad, u"Red");
    cadlink::DrawPoint(cad, 3, 4, 0);
    cadlink::MakeLayer(cad, u"点名");
    cadlink::SetCurrentColor(cad, u"Blue");
    cadlink::DrawPoint(cad, 5, 6, 0);
    plan.Close();
    platform.clock.EscapeAfterSends(1);
    const cadlink::LongPlay played = cadlink::PlayLong(plan, u"作図します", {});
    EXPECT_TRUE(played.stopped);
    EXPECT_EQ(Trace(), (std::vector<std::u16string>{u"_POINT\r1,2,0\r", u"-LAYER\rm\r点名\r\r", u"<wait 80>",
                                                    u"-COLOR\rBlue\r", u"<wait 80>"}));
}

// The piece after an open command is an answer (here a text that reads like a
// command): no setting is taken from it.
TEST_F(StoppedPlanTest, AStopTakesNoSettingFromAnAnswerThatContinuesACommand) {
    cadlink::CommandPlan plan(cad);
    cadlink::DrawPoint(cad, 1, 2, 0);
    cad.SendCadCommand(u"-TEXT\r0,0\r100\r0\r", cadlink::CommandState::Open);
    cad.SendCadCommand(u"-COLOR\rRed\r");
    cadlink::DrawPoint(cad, 3, 4, 0);
    plan.Close();
    platform.clock.EscapeAfterSends(1);
    const cadlink::LongPlay played = cadlink::PlayLong(plan, u"作図します", {});
    EXPECT_TRUE(played.stopped);
    EXPECT_EQ(Trace(), (std::vector<std::u16string>{u"_POINT\r1,2,0\r"}));
}

TEST(SettingsCommands, ASendBeginsWithTheSettingsItMakes) {
    struct Case {
        std::u16string send;
        std::vector<std::u16string> settings;  // setting=text
    };
    const std::vector<Case> cases{
        {u"-LAYER\rm\r断面\r\r", {u"LAYER=-LAYER\rm\r断面\r\r"}},
        {u"_-layer\rm\r点名\r\r-TEXT\rJ\rBL\r1,2\r800\r\rNo.1\r", {u"LAYER=_-layer\rm\r点名\r\r"}},
        {u"-COLOR\rByLayer\r", {u"COLOR=-COLOR\rByLayer\r"}},
        {u"CELTYPE\rCENTER2\rCELWEIGHT\r13\r", {u"CELTYPE=CELTYPE\rCENTER2\r", u"CELWEIGHT=CELWEIGHT\r13\r"}},
        {u"DIMPOST\rΦ<>\r", {u"DIMPOST=DIMPOST\rΦ<>\r"}},
        {u"CELTSCALE\r1\r", {u"CELTSCALE=CELTSCALE\r1\r"}},
        {u"_LINE\r0,0\r1,1\r\r-COLOR\rRed\r", {}},  // a drawing first: what follows is not looked at
        {u"-LAYER\rm\r断面", {}},                       // no Enter that ends it
        {u"-LAYER\rs\r断面\r\r", {}},                 // not the option that makes it current
        {u"CELTYPE", {}},
        {u"", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::u16string> found;
        for (const cadlink::SettingCommand& command : cadlink::LeadingSettings(c.send)) {
            found.push_back(command.setting + u"=" + command.text);
        }
        EXPECT_EQ(found, c.settings) << platform::ToUtf8(c.send);
    }
}

TEST_F(StoppedPlanTest, AFinishedPlanPlaysItsClosingStepsOnce) {
    cadlink::CommandPlan plan(cad);
    Write(plan);
    plan.Close();
    const cadlink::LongPlay played = cadlink::PlayLong(plan, u"作図します", {});
    EXPECT_FALSE(played.stopped);
    const std::vector<std::u16string> trace = Trace();
    ASSERT_EQ(trace.size(), 7U);
    EXPECT_EQ(trace[3], u"_POINT\r1,2,0\r");
    EXPECT_EQ(trace[4], u"_POINT\r3,4,0\r");
    EXPECT_EQ(trace[5], u"-COLOR\rByLayer\r");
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
