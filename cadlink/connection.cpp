#include "cadlink/connection.h"

#include <numeric>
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
    : CadLink(services.desktop, services.clock, services.dialogs, std::move(applicationTitle)) {
    profile_ = &services.profile;
    RefreshOptions();
}

void CadLink::RefreshOptions() {
    if (profile_ != nullptr) {
        options_ = ReadSendOptions(*profile_);
    }
}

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
    BeforeSend();
    if (actionDepth_ > 0 && options_.undoGroup && !undoBegun_) {
        undoBegun_ = Deliver(kUndoBegin);
        if (undoBegun_) {
            AfterSend(CommandState::Ended);
            BeforeSend();
        }
    }
    const bool delivered = Deliver(text);
    if (delivered) {
        AfterSend(leaves);
    }
    return delivered;
}

bool CadLink::Deliver(const std::u16string& text) {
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

// The text window is looked for once in an action: without it the fixed pauses
// are kept, and a search on every pause would cost more than the pause.
bool CadLink::Pacing() {
    if (!options_.paceToCad || notAnswering_) {
        return false;
    }
    if (windows_.CommandLine != platform::kNoWindow && desktop_.IsWindow(windows_.CommandLine)) {
        return true;
    }
    if (!commandLineLooked_) {
        commandLineLooked_ = true;
        FindCadTextWindow();
    }
    return windows_.CommandLine != platform::kNoWindow && desktop_.IsWindow(windows_.CommandLine);
}

// A command line that is gone (the CAD was closed) has nothing left to wait for.
void CadLink::AwaitCad() {
    if (!awaiting_) {
        return;
    }
    awaiting_ = false;
    const platform::WindowHandle line = windows_.CommandLine;
    const bool answered = clock_.WaitUntil(
        [&] { return !desktop_.IsWindow(line) || GetControlText(line) == kIdlePrompt; }, kNoAnswerMs);
    if (sampleOpen_) {
        sample_.cadMs = clock_.Milliseconds() - sentAt_;
    }
    if (!answered) {
        notAnswering_ = true;
        Deliver(kCancelCommand);
    }
}

// No send goes out while the CAD still executes the last one; the pace sample of
// the last send is complete with it. An action's first send waits as well: a
// command the user left open in the CAD would take it for answers.
void CadLink::BeforeSend() {
    if (firstSendOfAction_) {
        firstSendOfAction_ = false;
        if (!sampleOpen_ && Pacing()) {
            awaiting_ = true;
            AwaitCad();
        }
    }
    if (!sampleOpen_) {
        return;
    }
    if (Pacing()) {
        AwaitCad();
    }
    awaiting_ = false;
    sampleOpen_ = false;
    samples_.push_back(sample_);
    if (samples_.size() > kPaceSamples) {
        samples_.pop_front();
    }
}

// A send that leaves its command open is followed at once by the rest of the
// command: the CAD is not executing anything until the command has ended.
void CadLink::AfterSend(CommandState leaves) {
    if (!Pacing()) {
        return;
    }
    awaiting_ = leaves == CommandState::Ended;
    sentAt_ = clock_.Milliseconds();
    sample_ = {};
    sampleOpen_ = true;
}

void CadLink::PacedClock::Sleep(int milliseconds) {
    if (!link_.Pacing()) {
        real_.Sleep(milliseconds);
        return;
    }
    if (link_.sampleOpen_) {
        link_.sample_.fixedMs += milliseconds;
    }
    link_.AwaitCad();
}

long long CadLink::ExpectedMs(long long fixedMs) const {
    if (!options_.paceToCad || samples_.empty()) {
        return fixedMs;
    }
    long long cadMs = 0;
    long long pausesMs = 0;
    for (const PaceSample& sample : samples_) {
        cadMs += sample.cadMs;
        pausesMs += sample.fixedMs;
    }
    if (pausesMs <= 0) {
        return fixedMs;
    }
    return static_cast<long long>(static_cast<double>(fixedMs) * static_cast<double>(cadMs) /
                                  static_cast<double>(pausesMs));
}

void CadLink::BeginAction() {
    if (actionDepth_++ > 0) {
        return;
    }
    RefreshOptions();
    undoBegun_ = false;
    notAnswering_ = false;
    noAnswerReported_ = false;
    commandLineLooked_ = false;
    firstSendOfAction_ = true;
}

// The action ends with the CAD idle, its undo group closed (the End paced as any
// send), and what the user must know about a CAD that did not answer.
void CadLink::EndAction() {
    if (actionDepth_ == 0 || --actionDepth_ > 0) {
        return;
    }
    if (undoBegun_) {
        undoBegun_ = false;
        SendCadCommand(kUndoEnd);
    }
    BeforeSend();
    if (notAnswering_ && !noAnswerReported_) {
        dialogs_.MessageBox(CadNotAnsweringMessage(), applicationTitle_, platform::MessageButtons::OK,
                            platform::MessageIcon::Warning);
    }
    notAnswering_ = false;
}

std::u16string CadNotAnsweringMessage(const std::u16string& howFar) {
    return u"IJCAD が 10 秒以上応答しないため、作図を中止しました。" + howFar +
           u"\r\nIJCAD のコマンドラインが「コマンド:」に戻っていることを確かめてから、もう一度実行して下さい。";
}

platform::Clock& CadLink::Clock() {
    if (plan_ != nullptr) {
        return plan_->clock_;
    }
    if (options_.paceToCad) {
        return pacedClock_;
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
