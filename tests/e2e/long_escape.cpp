// e2e_long_escape: Esc stops a long action of the real programs, pressed as the user
// presses it: a key from the X server while the CAD is in front, as it is while the
// user watches the drawing grow. The scenario leaves the tool ready for the action; the test
// reads the CAD's settings, starts the action (agreeing to the question a long one
// asks first), waits until the tool shows its progress ("…（Esc で中止）") and saves
// the screen, clicks the CAD's title bar and presses Esc in the CAD's window. Then:
//   - the host's sends stop within one unit (the one under way, the closing steps);
//   - the host never got the Esc (it would have cancelled the command being sent);
//   - the tool says how far it came ("中止しました。（N 件中 n 件）");
//   - no command is left open at the CAD (its command line is idle);
//   - the layer, colour, linetype and lineweight are as the finished action leaves them.
//
//   e2e_long_escape --action NAME --scenario FILE --cadhost EXE --tool NAME=EXE... --work DIR
//
// Actions: network (Kandoria2025's 全体自動割込計算), section-table (the section
// window's 表作成 under a monorail profile), cut (KndrSansya2025's triangle cut).
// Exit status: 0 as described, 1 otherwise, 2 wrong arguments.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cadlink/connection.h"
#include "cadlink/history.h"
#include "platform/text.h"
#include "platform/win32/services.h"
#include "platform/win32/wide.h"
#include "platform/win32/win.h"
#include "tests/e2e/screen_capture.h"
#include "tests/e2e/tool_compare.h"
#include "tests/e2e/tool_controls.h"
#include "tests/e2e/tool_dialogs.h"
#include "tests/e2e/tool_remote.h"
#include "tests/e2e/tool_run.h"
#include "tests/e2e/x_input.h"

namespace {

namespace fs = std::filesystem;

// The settings a tool changes while it draws, as the CAD reports them.
const std::vector<std::u16string> kSettings = {u"-LAYER", u"-COLOR", u"-LINETYPE", u"-LWEIGHT"};

// A setting the finished action leaves otherwise than it found it: one of these values.
struct LeftSetting {
    std::u16string setting;
    std::vector<std::u16string> values;
};

struct LongAction {
    std::string name;
    std::u16string start;  // the control the user clicks
    bool asksFirst;        // long enough that the tool asks before it begins
    // The sends of the unit under way when Esc comes and of the one that may already
    // be on its way, and the closing steps: at most this many after the Esc.
    size_t mostSendsAfterEsc;
    std::vector<LeftSetting> leaves;
};

const std::vector<LongAction> kActions = {
    // A mark is at most four commands (layer, colour, the cross, its number); the
    // colour and the layer are put back.
    {"network", u"cmdSend", true, 2 * 4 + 2, {}},
    // Every command is a unit; the table ends with the lineweight ByLayer, on its own
    // layer (the frame's or the texts', whichever it drew last).
    {"section-table", u"cmdPlot", false, 2 * 1 + 4, {{u"-LAYER", {u"WAKU", u"Table"}}, {u"-LWEIGHT", {u"ByLayer"}}}},
    // A triangle of this lot comes with at most two diagonals: with their settings and
    // the triangle's labels at most 18 commands. The cut leaves the linetype as it found
    // it and the width of its lines (線の太さ, 0.13 mm as the tool starts) current.
    {"cut", u"butKeisan", false, 2 * 18 + 4, {{u"-LWEIGHT", {u"0.13"}}}},
};

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

size_t CountSends(const fs::path& record) {
    return e2e::HostEvents(ReadFile(record)).size();
}

template <typename Condition>
bool WaitFor(DWORD milliseconds, Condition condition) {
    const ULONGLONG end = GetTickCount64() + milliseconds;
    while (GetTickCount64() < end) {
        if (condition()) {
            return true;
        }
        Sleep(20);
    }
    return condition();
}

// The message text of a message box (its static control).
std::u16string BoxText(HWND box) {
    std::u16string text;
    EnumChildWindows(
        box,
        [](HWND child, LPARAM into) -> BOOL {
            if (e2e::ClassOf(child) == u"Static" && !e2e::TextOf(child).empty()) {
                *reinterpret_cast<std::u16string*>(into) += e2e::TextOf(child);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&text));
    return text;
}

bool ShowsProgress(HWND window, std::u16string& found) {
    const std::u16string text = e2e::TextOf(window);
    if (found.empty() && text.find(u"（Esc で中止）") != std::u16string::npos) {
        found = text;
    }
    return !found.empty();
}

// The progress a window shows, in its caption or in one of its controls; empty while
// it shows none.
std::u16string ProgressShown(HWND form) {
    std::u16string found;
    if (!ShowsProgress(form, found)) {
        EnumChildWindows(
            form,
            [](HWND child, LPARAM into) -> BOOL {
                return ShowsProgress(child, *reinterpret_cast<std::u16string*>(into)) ? FALSE : TRUE;
            },
            reinterpret_cast<LPARAM>(&found));
    }
    return found;
}

class EscapeCheck {
  public:
    EscapeCheck(const LongAction& action, fs::path work) : action_(action), work_(std::move(work)) {}

    void Inspect(e2e::RemoteTool& tool) {
        try {
            Drive(tool);
        } catch (const e2e::DriveError& e) {
            failures_.push_back(e.what());
        }
    }
    [[nodiscard]] const std::vector<std::string>& Failures() const { return failures_; }

  private:
    // Read as the tools read them (the CAD's answers in its history), while the tool
    // is idle: the clipboard is one for both. Without the blanks and the line end
    // around the name.
    std::vector<std::u16string> ReadSettings() {
        std::vector<std::u16string> values;
        for (const std::u16string& setting : kSettings) {
            values.push_back(platform::Trim(cadlink::GetCurrentSetting(cad_, setting)));
        }
        return values;
    }

    bool CadInFront() {
        DWORD process = 0;
        GetWindowThreadProcessId(GetForegroundWindow(), &process);
        return process != 0 && process == cad_.Windows().ProcessId;
    }

    // The user clicks the CAD's title bar, at a point no window of the tool covers, to
    // watch the drawing; the key then goes to the CAD's window (PressKeyOnXServer).
    bool CadToFront() {
        const auto cad = reinterpret_cast<HWND>(cad_.Windows().MainWindow);
        RECT frame{};
        GetWindowRect(cad, &frame);
        const int barY = frame.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
        for (int x = frame.left + 40; x < frame.right - 120; x += 20) {
            if (GetAncestor(WindowFromPoint(POINT{x, barY}), GA_ROOT) == cad) {
                e2e::ClickOnXServer(x, barY);
                return WaitFor(10000, [&] { return CadInFront(); });
            }
        }
        return false;
    }

    // For a failure: the title and the program of the window in front.
    std::string WindowInFront() {
        const HWND front = GetForegroundWindow();
        DWORD process = 0;
        GetWindowThreadProcessId(front, &process);
        return "\"" + platform::ToUtf8(e2e::TextOf(front)) + "\" in front" +
               (process == cad_.Windows().ProcessId ? " (the CAD's)" : "");
    }

    void Drive(e2e::RemoteTool& tool) {
        const fs::path record = work_ / "host-1.jsonl";
        if (cad_.FindCadWindow() == platform::kNoWindow) {
            return Fail("the stand-in host is not running");
        }
        const std::vector<std::u16string> before = ReadSettings();
        HWND form = tool.Front();
        e2e::Click(form, e2e::FindTarget(form, action_.start));

        e2e::DialogAnswers answers;
        std::vector<HWND> boxes;
        std::u16string progress;
        bool asked = false;
        while (progress.empty()) {
            if (!WaitFor(30000, [&] {
                    return !(boxes = tool.Dialogs()).empty() || !(progress = ProgressShown(form)).empty();
                })) {
                return Fail("the tool showed no progress");
            }
            if (boxes.empty()) {
                break;
            }
            // "…（約 M 分かかります）。続けますか？": Yes, once, where the action is that long.
            const std::u16string said = BoxText(boxes.front());
            if (!action_.asksFirst || asked || said.find(u"続けますか？") == std::u16string::npos) {
                return Fail("the tool said before its progress: " + platform::ToUtf8(said));
            }
            asked = true;
            answers.QueueMessage(u"Yes");
            const HWND question = boxes.front();
            answers.Answer(question);
            WaitFor(10000, [&] { return !IsWindow(question) || !IsWindowVisible(question); });
        }
        if (action_.asksFirst && !asked) {
            return Fail("the tool did not ask before the long action");
        }
        std::printf("e2e_long_escape: %s: progress \"%s\"\n", action_.name.c_str(), platform::ToUtf8(progress).c_str());
        e2e::SaveScreen(work_ / (action_.name + "-progress.bmp"));

        if (!CadToFront()) {
            return Fail("the CAD could not be brought to the front: " + WindowInFront());
        }
        e2e::PressKeyOnXServer(reinterpret_cast<HWND>(cad_.Windows().MainWindow), "Escape");
        // Counted once the X server has the key: a pause of this test on a busy machine
        // can only make the count later, never put the tool's sends before it after it.
        const size_t atEscape = CountSends(record);
        const bool stopped = WaitFor(20000, [&] { return !(boxes = tool.Dialogs()).empty(); });
        if (ReadFile(record).find(R"({"ev":"typed","text":"\u001b"})") != std::string::npos) {
            Fail("the Esc reached the CAD");
        }
        if (!stopped) {
            return Fail("Esc did not stop the action");
        }
        const std::u16string told = BoxText(boxes.front());
        std::printf("e2e_long_escape: %s: told \"%s\"\n", action_.name.c_str(), platform::ToUtf8(told).c_str());
        if (told.find(u"中止しました。（") == std::u16string::npos) {
            Fail("the tool did not say it stopped: " + platform::ToUtf8(told));
        }
        // The record is complete up to the box: nothing is sent while it waits.
        const size_t sends = CountSends(record);
        const size_t after = sends - std::min(atEscape, sends);
        std::printf("e2e_long_escape: %s: %zu sends before Esc, %zu after\n", action_.name.c_str(), atEscape, after);
        if (after > action_.mostSendsAfterEsc) {
            Fail(std::to_string(after) + " sends after Esc (at most " + std::to_string(action_.mostSendsAfterEsc) +
                 ")");
        }
        answers.QueueMessage(u"OK");
        answers.Answer(boxes.front());
        if (!tool.Sync(20000)) {
            return Fail("the tool did not come back after its stop message");
        }
        CheckCadLeft(before);
    }

    // Idle, and set as the finished action leaves it.
    void CheckCadLeft(const std::vector<std::u16string>& before) {
        cad_.FindCadTextWindow();
        const std::u16string line = cad_.GetControlText(cad_.Windows().CommandLine);
        if (line != cadlink::kIdlePrompt) {
            Fail("a command is left open at the CAD: \"" + platform::ToUtf8(line) + "\"");
        }
        const std::vector<std::u16string> after = ReadSettings();
        for (size_t i = 0; i < kSettings.size(); ++i) {
            std::vector<std::u16string> expected{before[i]};
            for (const LeftSetting& left : action_.leaves) {
                expected = left.setting == kSettings[i] ? left.values : expected;
            }
            std::printf("e2e_long_escape: %s: %s %s before, %s after\n", action_.name.c_str(),
                        platform::ToUtf8(kSettings[i]).c_str(), platform::JsonQuote(before[i]).c_str(),
                        platform::JsonQuote(after[i]).c_str());
            if (std::find(expected.begin(), expected.end(), after[i]) == expected.end()) {
                Fail(platform::ToUtf8(kSettings[i]) + " is " + platform::JsonQuote(after[i]) +
                     " after the stop, not as the finished action leaves it");
            }
        }
    }

    void Fail(const std::string& why) { failures_.push_back(why); }

    const LongAction& action_;
    fs::path work_;
    platform::win32::Win32Platform platform_;
    cadlink::CadLink cad_{platform_.services(), u"e2e_long_escape"};
    std::vector<std::string> failures_;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
    e2e::RunOptions run;
    std::string actionName;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::u16string name = platform::win32::FromWide(argv[i]);
        const std::u16string value = e2e::WindowsPath(platform::win32::FromWide(argv[i + 1]));
        if (name == u"--action") {
            actionName = platform::ToUtf8(value);
        } else if (name == u"--scenario") {
            run.scenario = value;
        } else if (name == u"--cadhost") {
            run.cadhost = value;
        } else if (name == u"--work") {
            run.work = value;
        } else if (name == u"--tool") {
            const size_t equals = value.find(u'=');
            if (equals != std::u16string::npos) {
                run.tools[platform::ToUtf8(value.substr(0, equals))] = value.substr(equals + 1);
            }
        }
    }
    const LongAction* action = nullptr;
    for (const LongAction& candidate : kActions) {
        action = candidate.name == actionName ? &candidate : action;
    }
    if (action == nullptr || run.scenario.empty() || run.cadhost.empty() || run.work.empty() || run.tools.empty()) {
        std::fprintf(stderr,
                     "usage: e2e_long_escape --action network|section-table|cut --scenario FILE --cadhost EXE "
                     "--tool NAME=EXE... --work DIR\n");
        return 2;
    }
    EscapeCheck check{*action, fs::path(run.work)};
    run.inspect = [&check](e2e::RemoteTool& tool) { check.Inspect(tool); };
    const e2e::RunResult result = e2e::RunScenarioOnWindows(run);
    int failures = 0;
    if (!result.failure.empty()) {
        std::fprintf(stderr, "e2e_long_escape: %s: %s\n", action->name.c_str(), result.failure.c_str());
        ++failures;
    }
    for (const std::string& failure : check.Failures()) {
        std::fprintf(stderr, "e2e_long_escape: %s: %s\n", action->name.c_str(), failure.c_str());
        ++failures;
    }
    std::fflush(stdout);
    return failures == 0 ? 0 : 1;
}
