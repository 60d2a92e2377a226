// Sending at the CAD's own pace, and each drawing action as one undo group.
//
// Each scenario in tests/data/pace is a long action: the lines before "#> action"
// prepare the session, the lines after it are the action. It is played with the
// options of a settings file (none: both off) against the stand-in CAD taking a given
// time for each command, optionally dropping what arrives meanwhile:
//   - paced to the CAD, the drawing is the one of the fixed waits against an instant
//     CAD, whatever the CAD's pace, dropped input included; the waits are fewer and
//     shorter than the fixed ones, and none of them is a fixed pause;
//   - with the fixed waits, a CAD that drops input while busy loses entities;
//   - a command the user left open in the CAD stops the action after 10 seconds
//     with the message that the CAD does not answer, and the CAD is idle at the end;
//   - Esc stops a paced action as a fixed one: the CAD idle, its settings as after the
//     whole action;
//   - in one undo group, one U in the CAD leaves the drawing and the settings as
//     before the action, also after a stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cadhost/export/dxf_writer.h"
#include "platform/text.h"
#include "play/host_settings.h"
#include "play/registry.h"
#include "play/session.h"
#include "scenario/scenario.h"
#include "tests/support/temp_folder.h"

// The modes below name only what differs from the defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

namespace fs = std::filesystem;
using scenario::Action;

const fs::path kPace = fs::path(KNDR_TEST_DATA) / "pace";
constexpr char kActionMarker[] = "#> action\n";

struct Parts {
    std::vector<Action> setup;
    std::vector<Action> action;
};

Parts ReadParts(const std::string& name) {
    std::ifstream in(kPace / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    const size_t at = all.find(kActionMarker);
    if (at == std::string::npos) {
        throw std::runtime_error(name + " has no \"#> action\" line");
    }
    return {scenario::ParseScenario(all.substr(0, at)), scenario::ParseScenario(all.substr(at))};
}

// How the session is set up around the action.
struct Mode {
    std::string settings;        // a settings file of tests/data/pace, or none
    int busyMs = 0;              // the CAD's time for each command
    bool drop = false;           // input arriving while it is busy is lost
    std::string cadBefore;       // typed at the CAD's command line just before the action
    std::optional<size_t> escapeAfter;
    bool undoAfter = false;      // the user types U in the CAD after the action
};

struct Played {
    std::string dxfBefore;
    std::string dxf;
    std::string settingsBefore;
    std::string settings;
    std::vector<std::u16string> sends;
    std::vector<std::u16string> messages;
    long long fixedWaits = 0;  // count and time of the fixed pauses
    long long fixedMs = 0;
    long long readyWaits = 0;  // and of the waits until the CAD was idle
    long long readyMs = 0;
    long long notAnswered = 0;
    long long actionMs = 0;  // virtual time the action took
    bool idleAtEnd = false;
    size_t entities = 0;
};

std::string Settings(play::Session& session) {
    std::string out;
    for (const auto& [item, value] : play::HostSettings(session)) {
        out += item + "=" + value + "\n";
    }
    return out;
}

long long Member(const std::string& json, const std::string& name) {
    const size_t at = json.find("\"" + name + "\":");
    return at == std::string::npos ? 0 : std::stoll(json.substr(at + name.size() + 3));
}

Action Make(std::string verb, std::vector<std::u16string> args) {
    return Action{0, std::move(verb), std::move(args)};
}

Played Play(const fs::path& root, const std::string& scenario, const Mode& mode) {
    const Parts parts = ReadParts(scenario);
    std::vector<std::optional<Action>> stream;  // nullopt: where the action begins and ends
    if (!mode.settings.empty()) {
        stream.emplace_back(Make("settings", {platform::FromUtf8((kPace / mode.settings).string())}));
    }
    for (const Action& a : parts.setup) {
        stream.emplace_back(a);
    }
    if (mode.busyMs > 0) {
        const std::string ms = std::to_string(mode.busyMs) + (mode.drop ? " drop" : "");
        stream.emplace_back(Make("host", {u"busy", platform::FromUtf8(ms)}));
    }
    if (!mode.cadBefore.empty()) {
        stream.emplace_back(Make("cad", {platform::FromUtf8(mode.cadBefore)}));
    }
    if (mode.escapeAfter) {
        stream.emplace_back(Make("escape", {u"after", platform::FromUtf8(std::to_string(*mode.escapeAfter))}));
    }
    stream.emplace_back(std::nullopt);
    for (const Action& a : parts.action) {
        stream.emplace_back(a);
    }
    stream.emplace_back(std::nullopt);

    play::ToolRegistry tools = play::BuiltInTools();
    play::Session session(root, kPace, tools);
    Played p;
    size_t next = 0;
    size_t eventsAtStart = 0;
    long long startMs = 0;
    int marks = 0;
    session.Run([&]() -> std::optional<Action> {
        for (; next < stream.size(); ++next) {
            if (stream[next]) {
                return *stream[next++];
            }
            auto& cad = session.Cad().Cad();
            if (marks++ == 0) {
                p.dxfBefore = cadhost::exporting::WriteDxf(cad.GetDrawing());
                p.settingsBefore = Settings(session);
                eventsAtStart = session.Platform().transcript.Events().size();
                startMs = session.Platform().clock.Now();
                continue;
            }
            p.actionMs = session.Platform().clock.Now() - startMs;
            if (mode.undoAfter) {
                ++next;
                return Make("cad", {u"U\r"});
            }
        }
        return std::nullopt;
    });
    const auto& events = session.Platform().transcript.Events();
    for (size_t i = eventsAtStart; i < events.size(); ++i) {
        const auto& e = events[i];
        if (e.kind == "send") {
            p.sends.push_back(e.text);
        } else if (e.kind == "message") {
            p.messages.push_back(e.text);
        } else if (e.kind == "wait") {
            ++p.fixedWaits;
            p.fixedMs += Member(e.json, "ms");
        } else if (e.kind == "wait-ready") {
            ++p.readyWaits;
            p.readyMs += Member(e.json, "ms");
            p.notAnswered += e.json.find("\"ready\":false") != std::string::npos ? 1 : 0;
        }
    }
    auto& cad = session.Cad().Cad();
    p.idleAtEnd = cad.IsIdle();
    p.entities = cad.GetDrawing().LiveCount();
    p.dxf = cadhost::exporting::WriteDxf(cad.GetDrawing());
    p.settings = Settings(session);
    return p;
}

class PacedAction : public ::testing::TestWithParam<std::string> {
  protected:
    kndr_test::TempFolder root{"kndr-pace-"};
    int runs = 0;
    Played Run(const Mode& mode) { return Play(root.Path() / std::to_string(++runs), GetParam(), mode); }
};

TEST_P(PacedAction, DrawsWhatTheFixedWaitsDrawAtAnyPaceOfTheCad) {
    const Played fixed = Run(Mode{});
    ASSERT_FALSE(fixed.sends.empty());
    ASSERT_GT(fixed.fixedWaits, 0);
    EXPECT_EQ(fixed.readyWaits, 0) << "with the option off the waits are the fixed ones";

    for (const Mode& mode : {Mode{.settings = "pace.ini"}, Mode{.settings = "pace.ini", .busyMs = 2},
                             Mode{.settings = "pace.ini", .busyMs = 150},
                             Mode{.settings = "pace.ini", .busyMs = 150, .drop = true}}) {
        SCOPED_TRACE("CAD at " + std::to_string(mode.busyMs) + " ms" + (mode.drop ? ", dropping input" : ""));
        const Played paced = Run(mode);
        EXPECT_TRUE(paced.dxf == fixed.dxf) << "the drawing differs from the fixed waits' against an instant CAD";
        EXPECT_TRUE(paced.idleAtEnd);
        EXPECT_EQ(paced.fixedWaits, 0) << "a fixed pause is left while the command line is known";
        EXPECT_EQ(paced.notAnswered, 0);
        EXPECT_TRUE(paced.messages.empty()) << platform::ToUtf8(paced.messages.front());
        // Against a quick CAD the waits are fewer (none at all against an instant one)
        // and shorter in all.
        if (mode.busyMs == 0) {
            EXPECT_EQ(paced.readyWaits, 0);
        }
        if (mode.busyMs <= 2) {
            EXPECT_LT(paced.readyMs, fixed.fixedMs);
        }
        std::printf("%s at %d ms%s: %lld ms of fixed waits, %lld ms paced (%lld waits)\n", GetParam().c_str(),
                    mode.busyMs, mode.drop ? " drop" : "", fixed.actionMs, paced.actionMs, paced.readyWaits);
    }
}

TEST_P(PacedAction, StopsOnEscAsTheFixedWaitsDo) {
    const Played whole = Run(Mode{.settings = "pace.ini", .busyMs = 150});
    const Played stopped = Run(Mode{.settings = "pace.ini", .busyMs = 150, .escapeAfter = whole.sends.size() / 2});
    ASSERT_FALSE(stopped.messages.empty());
    EXPECT_NE(stopped.messages.back().find(u"中止しました"), std::u16string::npos)
        << platform::ToUtf8(stopped.messages.back());
    EXPECT_LT(stopped.sends.size(), whole.sends.size());
    EXPECT_TRUE(stopped.idleAtEnd);
    EXPECT_EQ(stopped.settings, whole.settings);
}

TEST_P(PacedAction, OneUndoTakesTheWholeActionBack) {
    for (const Mode& mode : {Mode{.settings = "undo.ini", .undoAfter = true},
                             Mode{.settings = "undo.ini", .escapeAfter = 3, .undoAfter = true},
                             Mode{.settings = "pace-undo.ini", .busyMs = 150, .drop = true, .undoAfter = true},
                             Mode{.settings = "pace-undo.ini", .busyMs = 150, .drop = true, .escapeAfter = 3,
                                  .undoAfter = true}}) {
        SCOPED_TRACE(mode.settings + (mode.escapeAfter ? ", stopped" : ""));
        const Played played = Run(mode);
        ASSERT_GE(played.sends.size(), 2u);
        EXPECT_EQ(std::count(played.sends.begin(), played.sends.end(), u"_UNDO\r_BEgin\r"), 1);
        EXPECT_EQ(played.sends.back(), u"_UNDO\r_End\r");
        EXPECT_TRUE(played.dxf == played.dxfBefore) << "U leaves other than before the action";
        EXPECT_EQ(played.settings, played.settingsBefore);
    }
    const Played drawn = Run(Mode{.settings = "undo.ini"});
    EXPECT_NE(drawn.dxf, drawn.dxfBefore);
}

INSTANTIATE_TEST_SUITE_P(Actions,
                         PacedAction,
                         ::testing::Values("single-plot.scn", "section-plot.scn", "foundation-plan.scn"),
                         [](const auto& info) {
                             std::string name = fs::path(info.param).stem().string();
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// With the fixed waits, a CAD that loses what arrives while it is busy loses entities.
TEST(FixedWaits, LoseEntitiesToACadThatDropsInputWhileBusy) {
    kndr_test::TempFolder root{"kndr-pace-"};
    const Played instant = Play(root.Path() / "1", "single-plot.scn", Mode{});
    const Played dropping = Play(root.Path() / "2", "single-plot.scn", Mode{.busyMs = 150, .drop = true});
    const Played paced =
        Play(root.Path() / "3", "single-plot.scn", Mode{.settings = "pace.ini", .busyMs = 150, .drop = true});
    EXPECT_LT(dropping.entities, instant.entities);
    EXPECT_TRUE(paced.dxf == instant.dxf);
}

// A command the user left open in the CAD: the action waits 10 seconds for the idle
// prompt, cancels the command, stops and says that the CAD does not answer.
TEST(PacedAction, StopsWhenTheCadDoesNotAnswer) {
    kndr_test::TempFolder root{"kndr-pace-"};
    const Played played =
        Play(root.Path() / "1", "single-plot.scn", Mode{.settings = "pace.ini", .cadBefore = "-LAYER\r"});
    EXPECT_EQ(played.notAnswered, 1);
    ASSERT_FALSE(played.messages.empty());
    EXPECT_NE(played.messages.back().find(u"IJCAD が 10 秒以上応答しないため、作図を中止しました。"),
              std::u16string::npos)
        << platform::ToUtf8(played.messages.back());
    EXPECT_TRUE(played.idleAtEnd);
    EXPECT_GE(played.actionMs, 10'000);
}

}  // namespace
