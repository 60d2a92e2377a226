// A long action stopped by Esc, wherever the Esc falls, or declined with No, leaves
// the CAD and the window as the finished action leaves them.
//
// Each case is a scenario in tests/data/stops: the lines before "#> action" prepare
// the session (a file opened, a mode chosen), the lines after it are the action. The
// action is played once in a fresh session (the reference), then, for Esc pressed
// after each count of its sends (every one for a short action), once more with the
// Esc and once again after it. Each stopped run must
//   - send a beginning of the reference's sends and then the reference's closing
//     steps, with the CAD's command line idle where the closing steps begin (no
//     command left open for them to answer) and at the end;
//   - leave the CAD's current settings and the window's controls as the reference;
//   - send, in the action that follows, exactly what the reference sent.
// Where the action asks first, No sends nothing and leaves everything as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text.h"
#include "play/host_settings.h"
#include "play/registry.h"
#include "play/session.h"
#include "scenario/scenario.h"
#include "tests/support/temp_folder.h"
#include "ui/driver.h"
#include "ui/form.h"
#include "ui/label.h"

namespace {

namespace fs = std::filesystem;
using scenario::Action;

const fs::path kStops = fs::path(KNDR_TEST_DATA) / "stops";
constexpr char kActionMarker[] = "#> action\n";
// Above this many sends the Esc is pressed at a sample of the counts.
constexpr size_t kEveryCountUpTo = 150;

struct Parts {
    std::vector<Action> setup;
    std::vector<Action> action;
};

Parts ReadParts(const std::string& name) {
    std::ifstream in(kStops / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    const size_t at = all.find(kActionMarker);
    if (at == std::string::npos) {
        throw std::runtime_error(name + " has no \"#> action\" line");
    }
    // The action keeps its line numbers, so that a failure names the file's line.
    std::string action = all;
    for (size_t i = 0; i < at; ++i) {
        if (action[i] != '\n') {
            action[i] = ' ';
        }
    }
    return {scenario::ParseScenario(all.substr(0, at)), scenario::ParseScenario(action)};
}

// What the CAD keeps between commands that the tools set and put back.
std::string CadSettings(play::Session& session) {
    std::string out;
    for (const auto& [item, value] : play::HostSettings(session)) {
        out += item + "=" + value + "\n";
    }
    return out;
}

// Every control of every open window as the user sees it; a label's text (and the
// size it takes) is left out, since it tells how the action ended, and a label
// without text shows nothing.
void Describe(const ui::Control& control, std::string& out) {
    std::string state = ui::StateMembersJson(control);
    if (const auto* label = dynamic_cast<const ui::Label*>(&control); label != nullptr) {
        // A label without text shows nothing, in whatever colour.
        if (label->Caption().empty()) {
            state = "\"name\":\"" + platform::ToUtf8(control.Name()) + "\",\"shows\":false";
        }
        const size_t text = state.find("\"text\":");
        const size_t end = state.find(",\"visible\"");
        if (text != std::string::npos && end != std::string::npos) {
            state.erase(text, end - text + 1);
        }
        const size_t bounds = state.find(",\"bounds\"");
        if (bounds != std::string::npos) {
            state.erase(bounds);
        }
    }
    out += platform::ToUtf8(control.Name()) + " " + state + "\n";
    for (const ui::Control* child : control.Controls()) {
        Describe(*child, out);
    }
}

// The same without the focus, which the click that started the action moved.
std::string WithoutFocus(std::string state) {
    for (size_t at = 0; (at = state.find(",\"focused\":", at)) != std::string::npos;) {
        const size_t end = state.find(',', at + 1);
        state.erase(at, end - at);
    }
    return state;
}

std::string WindowState(ui::Application& app) {
    std::string out;
    for (const ui::Form* form : app.OpenForms()) {
        Describe(*form, out);
    }
    return out;
}

struct Played {
    std::string settingsBefore;         // after the setup, before the action
    std::string windowBefore;
    std::vector<std::u16string> sends;  // of the action
    std::vector<bool> idleAfter;        // the CAD's command line after each of them
    std::vector<std::u16string> next;   // of the action played again after it
    std::vector<std::u16string> messages;
    size_t sendsBeforeFirstMessage = 0;
    size_t entities = 0;        // in the CAD's drawing after the action
    size_t entitiesBefore = 0;  // and before it
    std::string settings;
    std::string window;
};

class SessionRun {
  public:
    explicit SessionRun(const fs::path& root) : session_(root, kStops, tools_) {
        session_.Cad().onInput = [this] { idle_.push_back(session_.Cad().Cad().IsIdle()); };
    }

    // The setup, `before` (an Esc, an answer), the action; with `again`, the action
    // once more. One stream of actions, since a modal window (the section and the
    // foundation windows) takes the actions that follow from inside its own loop;
    // what is read between the parts is read as the stream reaches them.
    Played Play(const Parts& parts, const std::vector<Action>& before, bool again) {
        enum class Mark { None, ActionStarts, ActionEnds, AgainEnds };
        std::vector<std::pair<Mark, Action>> stream;
        for (const Action& a : parts.setup) {
            stream.emplace_back(Mark::None, a);
        }
        for (const Action& a : before) {
            stream.emplace_back(Mark::None, a);
        }
        stream.emplace_back(Mark::ActionStarts, Action{});
        for (const Action& a : parts.action) {
            stream.emplace_back(Mark::None, a);
        }
        stream.emplace_back(Mark::ActionEnds, Action{});
        if (again) {
            for (const Action& a : parts.action) {
                stream.emplace_back(Mark::None, a);
            }
            stream.emplace_back(Mark::AgainEnds, Action{});
        }
        Played p;
        size_t start = 0;
        size_t messagesStart = 0;
        size_t next = 0;
        session_.Run([&]() -> std::optional<Action> {
            for (; next < stream.size(); ++next) {
                const auto& [mark, action] = stream[next];
                const std::vector<std::u16string> sends = Sends();
                switch (mark) {
                    case Mark::None:
                        return stream[next++].second;
                    case Mark::ActionStarts:
                        p.settingsBefore = CadSettings(session_);
                        p.entitiesBefore = session_.Cad().Cad().GetDrawing().Entities().size();
                        p.windowBefore = WindowState(*session_.App());
                        start = sends.size();
                        messagesStart = Messages().size();
                        idle_.clear();
                        break;
                    case Mark::ActionEnds: {
                        p.sends.assign(sends.begin() + static_cast<std::ptrdiff_t>(start), sends.end());
                        p.idleAfter = idle_;
                        const std::vector<std::u16string> messages = Messages();
                        p.messages.assign(messages.begin() + static_cast<std::ptrdiff_t>(messagesStart),
                                          messages.end());
                        p.settings = CadSettings(session_);
                        p.window = WindowState(*session_.App());
                        p.entities = session_.Cad().Cad().GetDrawing().Entities().size();
                        p.sendsBeforeFirstMessage = SendsBeforeFirstMessageSince(start, messagesStart);
                        break;
                    }
                    case Mark::AgainEnds:
                        p.next.assign(sends.begin() + static_cast<std::ptrdiff_t>(start + p.sends.size()),
                                      sends.end());
                        break;
                }
            }
            return std::nullopt;
        });
        return p;
    }

  private:
    // Of the sends after the first `sends`, those that came before the first message
    // after the first `messages`.
    size_t SendsBeforeFirstMessageSince(size_t sends, size_t messages) {
        size_t sendsSeen = 0;
        size_t messagesSeen = 0;
        size_t before = 0;
        for (const auto& e : session_.Platform().transcript.Events()) {
            if (e.kind == "send" && ++sendsSeen > sends) {
                ++before;
            } else if (e.kind == "message" && ++messagesSeen > messages) {
                break;
            }
        }
        return before;
    }

    std::vector<std::u16string> Sends() { return Texts("send"); }
    std::vector<std::u16string> Messages() { return Texts("message"); }
    std::vector<std::u16string> Texts(const char* kind) {
        std::vector<std::u16string> out;
        for (const auto& e : session_.Platform().transcript.Events()) {
            if (e.kind == kind) {
                out.push_back(e.text);
            }
        }
        return out;
    }

    play::ToolRegistry tools_ = play::BuiltInTools();
    play::Session session_;
    std::vector<bool> idle_;
};

std::vector<Action> EscapeAfter(size_t sends) {
    return {Action{0, "escape", {u"after", platform::FromUtf8(std::to_string(sends))}}};
}

// Esc after every count of sends of a short action, a spread of them for a long one
// (its first, middle and last units and its closing steps always among them).
std::vector<size_t> EscapeCounts(size_t sends) {
    std::vector<size_t> counts;
    if (sends <= kEveryCountUpTo) {
        for (size_t n = 0; n <= sends; ++n) {
            counts.push_back(n);
        }
        return counts;
    }
    for (size_t n : {size_t{0}, size_t{1}, size_t{2}, size_t{3}, sends / 4, sends / 2, sends * 3 / 4}) {
        counts.push_back(n);
    }
    for (size_t back = 12; back > 0; --back) {
        counts.push_back(sends - back);
    }
    counts.push_back(sends);
    return counts;
}

// The lines of the window state that differ, each side.
std::string WindowDifference(const std::string& expected, const std::string& actual) {
    auto lines = [](const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            out.push_back(line);
        }
        return out;
    };
    const std::vector<std::string> a = lines(expected);
    const std::vector<std::string> b = lines(actual);
    std::string out;
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "";
        const std::string y = i < b.size() ? b[i] : "";
        if (x != y) {
            out += "  finished: " + x + "\n  now:      " + y + "\n";
        }
    }
    return out;
}

std::string Shown(const std::vector<std::u16string>& sends, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < std::min(to, sends.size()); ++i) {
        out += "  " + std::to_string(i + 1) + ": " + platform::ToUtf8(scenario::Escape(sends[i])) + "\n";
    }
    return out;
}

bool Stopped(const Played& p) {
    return std::any_of(p.messages.begin(), p.messages.end(),
                       [](const std::u16string& m) { return m.find(u"中止しました。") != std::u16string::npos; });
}

struct StopCase {
    const char* scenario;
    // Controls that show how far the drawing came, so that they differ after a stop
    // from the finished action on purpose: the section table's button stays 表作成 so
    // that the half-drawn table can be drawn again; the triangle tool numbers on from
    // the triangles drawn.
    std::vector<std::string> followTheDrawing = {};
    // Whether the action must read from the CAD before it knows how long it is (the
    // triangle tool's cut reads the figure): that reading may come before No.
    bool readsFirst = false;
};

// The window state without the lines of the named controls.
std::string Without(const std::string& window, const std::vector<std::string>& controls) {
    std::string out;
    std::istringstream in(window);
    for (std::string line; std::getline(in, line);) {
        const std::string name = line.substr(0, line.find(' '));
        if (std::find(controls.begin(), controls.end(), name) == controls.end()) {
            out += line + "\n";
        }
    }
    return out;
}

std::string CaseName(const ::testing::TestParamInfo<StopCase>& info) {
    std::string name = fs::path(info.param.scenario).stem().string();
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

class LongActionStop : public ::testing::TestWithParam<StopCase> {
  protected:
    kndr_test::TempFolder root{"kndr-stops-"};
    int runs = 0;
    fs::path Next() { return root.Path() / std::to_string(++runs); }
};

TEST_P(LongActionStop, LeavesTheCadAndTheWindowAsTheFinishedAction) {
    const StopCase& c = GetParam();
    const Parts parts = ReadParts(c.scenario);
    const Played reference = SessionRun(Next()).Play(parts, {}, false);
    ASSERT_FALSE(reference.sends.empty()) << "the action sends nothing";
    ASSERT_TRUE(reference.idleAfter.back()) << "the finished action leaves a command open";
    const auto& f = reference.sends;

    for (size_t n : EscapeCounts(f.size())) {
        SCOPED_TRACE("Esc after " + std::to_string(n) + " of " + std::to_string(f.size()) + " sends");
        const Played stopped = SessionRun(Next()).Play(parts, EscapeAfter(n), true);
        const auto& s = stopped.sends;
        ASSERT_EQ(stopped.idleAfter.size(), s.size());
        EXPECT_TRUE(stopped.idleAfter.empty() || stopped.idleAfter.back()) << "a command is left open";
        EXPECT_EQ(stopped.settings, reference.settings);
        if (!Stopped(stopped)) {
            // The Esc came too late for this action: it is the finished one.
            EXPECT_EQ(s, f);
            EXPECT_TRUE(stopped.window == reference.window) << WindowDifference(reference.window, stopped.window);
            continue;
        }
        // A beginning of the reference, then settings it would have made later (set as
        // the finished action leaves them), then its closing steps.
        size_t k = 0;
        while (k < s.size() && k < f.size() && s[k] == f[k]) {
            ++k;
        }
        size_t closing = 0;
        while (closing < s.size() - k && closing < f.size() - k &&
               s[s.size() - 1 - closing] == f[f.size() - 1 - closing]) {
            ++closing;
        }
        const std::vector<std::u16string> skipped(f.begin() + static_cast<std::ptrdiff_t>(k),
                                                  f.end() - static_cast<std::ptrdiff_t>(closing));
        for (size_t i = k; i < s.size() - closing; ++i) {
            EXPECT_NE(std::find(skipped.begin(), skipped.end(), s[i]), skipped.end())
                << "after the first " << k << " sends, neither the closing steps nor a setting the finished "
                << "action makes:\n"
                << Shown(s, i, i + 1) << "the finished action ends:\n"
                << Shown(f, f.size() - closing, f.size());
        }
        if (k > 0 && k < s.size()) {
            EXPECT_TRUE(stopped.idleAfter[k - 1]) << "the closing steps went into an open command after\n"
                                                  << Shown(s, k - 1, k);
        }
        const std::string window = Without(stopped.window, c.followTheDrawing);
        const std::string finished = Without(reference.window, c.followTheDrawing);
        EXPECT_TRUE(window == finished) << WindowDifference(finished, window);
        EXPECT_EQ(stopped.next, f) << "the next action sends other than a fresh session's";
        if (HasFailure()) {
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Actions,
                         LongActionStop,
                         ::testing::Values(StopCase{"kandoria-single-plot.scn"},
                                           StopCase{"kandoria-pair-marks.scn"},
                                           StopCase{"kandoria-network.scn"},
                                           StopCase{"kandoria-section-plot.scn"},
                                           StopCase{"kandoria-section-table.scn", {"cmdPlot"}},
                                           StopCase{"kandoria-foundation-plan.scn"},
                                           StopCase{"kandoria-foundation-deep-diagonal.scn"},
                                           StopCase{"sansya-cut.scn", {"edtNo", "ScrollBar1", "edtEndNo"}},
                                           StopCase{"sansya-table.scn"}),
                         CaseName);

// A long action declined: nothing is sent and nothing changes; the same action
// agreed to afterwards sends what a fresh session's does.
class LongActionDeclined : public LongActionStop {};

TEST_P(LongActionDeclined, SendsNothingAndChangesNothing) {
    const StopCase& c = GetParam();
    const Parts parts = ReadParts(c.scenario);
    const Played reference = SessionRun(Next()).Play(parts, {}, false);
    const Played declined = SessionRun(Next()).Play(parts, {Action{0, "answer", {u"message", u"No"}}}, true);
    ASSERT_FALSE(declined.messages.empty()) << "the action did not ask";
    ASSERT_NE(declined.messages.front().find(u"続けますか？"), std::u16string::npos)
        << platform::ToUtf8(declined.messages.front());
    // Only what the question needs may go before it: the figure read from the CAD.
    const size_t allowed = c.readsFirst ? declined.sendsBeforeFirstMessage : 0;
    EXPECT_EQ(declined.sends.size(), allowed) << Shown(declined.sends, allowed, declined.sends.size());
    EXPECT_EQ(declined.entities, declined.entitiesBefore) << "the declined action drew";
    EXPECT_EQ(declined.settings, declined.settingsBefore);
    EXPECT_TRUE(WithoutFocus(declined.window) == WithoutFocus(declined.windowBefore))
        << WindowDifference(WithoutFocus(declined.windowBefore), WithoutFocus(declined.window));
    EXPECT_EQ(declined.next, reference.sends) << "the action agreed to afterwards sends other than a fresh session's";
}

INSTANTIATE_TEST_SUITE_P(Actions,
                         LongActionDeclined,
                         ::testing::Values(StopCase{"kandoria-single-plot-long.scn"},
                                           StopCase{"kandoria-pair-marks-long.scn"},
                                           StopCase{"kandoria-network-long.scn"},
                                           StopCase{"sansya-cut-long.scn", {}, true},
                                           StopCase{"sansya-table-long.scn"}),
                         CaseName);

}  // namespace
