#include "cadlink/connection.h"

#include <utility>

#include "cadlink/command_plan.h"

namespace cadlink {

namespace {

// Window texts and class names are read as a 256-unit buffer would hold them.
constexpr int kMaxNameChars = 255;

bool StartsWith(const std::u16string& s, std::u16string_view prefix) {
    return s.size() >= prefix.size() && std::u16string_view(s).substr(0, prefix.size()) == prefix;
}

bool Contains(const std::u16string& s, std::u16string_view part) {
    return s.find(part) != std::u16string::npos;
}

}  // namespace

CadLink::CadLink(platform::Desktop& desktop,
                 platform::Clock& clock,
                 platform::Dialogs& dialogs,
                 std::u16string applicationTitle)
    : desktop_(desktop), clock_(clock), dialogs_(dialogs), applicationTitle_(std::move(applicationTitle)) {}

CadLink::CadLink(const platform::Services& services, std::u16string applicationTitle)
    : CadLink(services.desktop, services.clock, services.dialogs, std::move(applicationTitle)) {}

// The main window: title beginning "IJCAD" (case-sensitive), class beginning "Afx:"
// and containing ":8:". The first such window in the system's order wins, so with
// two instances running the tools talk to the one most recently in front.
platform::WindowHandle CadLink::FindCadWindow() {
    windows_.MainWindow = platform::kNoWindow;
    windows_.ProcessId = 0;
    for (platform::WindowHandle h : desktop_.TopLevelWindows()) {
        std::u16string title = desktop_.WindowTitle(h, kMaxNameChars);
        if (title.empty() || !StartsWith(title, u"IJCAD")) {
            continue;
        }
        std::u16string cls = desktop_.ClassName(h, kMaxNameChars);
        if (!StartsWith(cls, u"Afx:") || !Contains(cls, u":8:")) {
            continue;
        }
        windows_.MainWindow = h;
        windows_.ProcessId = desktop_.ProcessId(h);
        break;
    }
    return windows_.MainWindow;
}

// Callers carry on whatever the answer; the box only tells the user why nothing
// will be drawn.
bool CadLink::CheckCadRunning() {
    if (FindCadWindow() != platform::kNoWindow) {
        return true;
    }
    dialogs_.MessageBox(u"IJCAD を起動して下さい。", applicationTitle_, platform::MessageButtons::OK,
                        platform::MessageIcon::None);
    return false;
}

// Whether the system granted the foreground is not asked: the CAD takes the
// input by message either way.
bool CadLink::ActivateCad() {
    if (plan_ != nullptr) {
        plan_->steps_.push_back({CommandPlan::Step::Kind::Activate, {}, 0});
        return true;
    }
    if (windows_.MainWindow == platform::kNoWindow || !desktop_.IsWindow(windows_.MainWindow)) {
        return false;
    }
    desktop_.SetForegroundWindow(windows_.MainWindow);
    return true;
}

// The text window must belong to the process of the main window just found: a
// second instance's text window would show the other instance's command line.
platform::WindowHandle CadLink::FindCadTextWindow() {
    FindCadWindow();
    windows_.TextWindow = platform::kNoWindow;
    windows_.CommandLine = platform::kNoWindow;
    for (platform::WindowHandle h : desktop_.TopLevelWindows()) {
        std::u16string title = desktop_.WindowTitle(h, kMaxNameChars);
        if (title.empty() || !StartsWith(title, u"IJCAD")) {
            continue;
        }
        std::u16string cls = desktop_.ClassName(h, kMaxNameChars);
        if (!StartsWith(cls, u"Afx:") || !Contains(cls, u":b:") || !Contains(title, u"テキスト ウィンドウ")) {
            continue;
        }
        if (desktop_.ProcessId(h) != windows_.ProcessId) {
            continue;
        }
        windows_.TextWindow = h;
        break;
    }
    if (windows_.TextWindow != platform::kNoWindow) {
        platform::WindowHandle pane = desktop_.FirstChild(windows_.TextWindow);
        windows_.CommandLine = pane == platform::kNoWindow ? platform::kNoWindow : desktop_.FirstChild(pane);
    }
    return windows_.TextWindow;
}

// Every send searches afresh, so a CAD closed and started again is found at the
// next command. WM_COPYDATA (dwData 1) carries the text as a C string: the units
// up to the first zero and one terminator, cbData = 2 × (n + 1).
//
// The buffer is sized to the command: a text longer than 511 units goes whole.
// Cutting it would leave the CAD inside a half-typed dialogue with no Enter, and
// every command after it would be read as answers to that dialogue.
bool CadLink::SendCadCommand(const std::u16string& text, CommandState leaves) {
    if (plan_ != nullptr) {
        plan_->steps_.push_back({CommandPlan::Step::Kind::Send, text, 0, leaves == CommandState::Open});
        return true;
    }
    platform::WindowHandle main = FindCadWindow();
    if (main == platform::kNoWindow || !desktop_.IsWindow(main) || !desktop_.IsUnicodeWindow(main)) {
        return false;
    }
    std::u16string data = text.substr(0, text.find(u'\0'));
    data.push_back(u'\0');
    bool delivered = desktop_.SendCopyData(main, 1, data);
    desktop_.PostMessage(main, platform::PostedMessage::Null);
    return delivered;
}

platform::Clock& CadLink::Clock() {
    if (plan_ != nullptr) {
        return plan_->clock_;
    }
    return clock_;
}

std::u16string CadLink::GetControlText(platform::WindowHandle window) {
    long length = desktop_.GetTextLength(window);
    if (length <= 0) {
        return {};
    }
    std::u16string text = desktop_.GetText(window, length + 1);
    return text.substr(0, text.find(u'\0'));
}

// Polls the command line until it shows the idle prompt exactly, or until the
// control is gone (the CAD was closed). There is no time limit: the user may take
// as long as he likes to pick a point. Between polls the processor is given away,
// so that a wait for the user does not keep a core busy.
bool CadLink::WaitForCadIdle() {
    for (;;) {
        platform::WindowHandle line = windows_.CommandLine;
        if (line == platform::kNoWindow || !desktop_.IsWindow(line)) {
            return false;
        }
        if (GetControlText(line) == kIdlePrompt) {
            return true;
        }
        clock_.Yield();
    }
}

}  // namespace cadlink
