#include "cadhost/app/host.h"

#include <algorithm>

#include "cadhost/core/hit_test.h"
#include "cadhost/app/script_file.h"
#include "platform/text.h"
#include "platform/win32/wide.h"
#include "scenario/scenario.h"

namespace cadhost::app {

namespace {

using platform::win32::FromWide;
using platform::win32::Wide;

// The text window shows the newest part of the history; the whole of it may be
// megabytes, which an edit control takes slowly on every command.
constexpr std::size_t kShownHistory = 64 * 1024;
// The main window's pane shows the last few lines.
constexpr int kPaneLines = 3;
constexpr char16_t kEscape = 0x1B;

std::u16string LastLines(const std::u16string& text, int lines) {
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == u'\n' || text[end - 1] == u'\r')) {
        --end;
    }
    std::size_t start = end;
    for (int n = 0; n < lines && start > 0; ++n) {
        std::size_t nl = text.rfind(u'\n', start - 1);
        start = nl == std::u16string::npos ? 0 : nl;
    }
    if (start < end && text[start] == u'\n') {
        ++start;
    }
    return text.substr(start, end - start);
}

void SetText(HWND window, const std::u16string& text) {
    if (window) {
        SetWindowTextW(window, Wide(text));
    }
}

long long Now() {
    return static_cast<long long>(GetTickCount64());
}

}  // namespace

Host::Host(HINSTANCE instance, const HostOptions& options)
    : instance_(instance), options_(options), recorder_(std::filesystem::path(options.recordFile)) {}

Host::~Host() {
    if (textFont_) {
        DeleteObject(textFont_);
    }
}

void Host::Fail(const std::u16string& message) {
    MessageBoxW(nullptr, Wide(message), L"IJCAD", MB_OK | MB_ICONERROR);
}

bool Host::Start(int show) {
    std::vector<std::u16string> typed;
    try {
        if (!options_.picksFile.empty()) {
            LoadPicks(std::filesystem::path(options_.picksFile), scripted_);
        }
        if (!options_.scriptFile.empty()) {
            typed = LoadTypedInput(std::filesystem::path(options_.scriptFile));
        }
    } catch (const std::exception& e) {
        Fail(platform::FromUtf8(e.what()));
        return false;
    }
    if (!recorder_.Ok()) {
        Fail(u"記録ファイルを作成できませんでした。\n" + options_.recordFile);
        return false;
    }
    // Scripted answers make the runs repeatable; without them the user answers.
    core::PickSource& picks = options_.picksFile.empty() ? static_cast<core::PickSource&>(interactive_) : scripted_;
    cad_ = std::make_unique<core::Interpreter>(picks);
    timed_ = std::make_unique<core::TimedInput>(*cad_, options_.timing);
    cad_->onCopyHistory = [this](const std::u16string& history) { platform_.desktop.SetClipboardText(history); };
    cad_->onShowTextWindow = [this] { ShowTextWindow(); };

    textFont_ = CreateFontW(-15, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, L"ＭＳ ゴシック");
    if (!RegisterMainWindow(instance_) || !RegisterTextWindow(instance_) || !RegisterDrawingView(instance_) ||
        !CreateMainWindow(*this) || !CreateTextWindow(*this)) {
        Fail(u"ウィンドウを作成できませんでした。");
        return false;
    }
    FitView(true);
    Refresh();
    ShowWindow(main, show);
    UpdateWindow(main);
    // After the main window is up, so that a text window that LIST opens is shown
    // over its owner. The drawing a user prepared is there at once, whatever the pace.
    for (const auto& text : typed) {
        cad_->Input(text);
    }
    Refresh();
    return true;
}

void Host::CopyData(ULONG_PTR dwData, const std::u16string& text) {
    recorder_.Send(text);
    // Only dwData 1 is typed input; the CAD ignores other data.
    if (dwData == 1) {
        timed_->Arrive(text, Now());
    }
    Refresh();
}

void Host::CatchUp() {
    if (catchingUp_ || !timed_->Busy()) {
        return;
    }
    catchingUp_ = true;
    timed_->CatchUp(Now());
    Refresh();
    catchingUp_ = false;
}

void Host::ScheduleBusyTimer() {
    if (!main) {
        return;
    }
    std::optional<long long> freeAt = timed_->FreeAt();
    if (!freeAt) {
        KillTimer(main, kBusyTimer);
        return;
    }
    const long long wait = std::clamp(*freeAt - Now(), 1LL, static_cast<long long>(core::kMaxBusyMs));
    SetTimer(main, kBusyTimer, static_cast<UINT>(wait), nullptr);
}

void Host::Type(char16_t key) {
    recorder_.Typed(key);
    if (key == u'\r' || key == u'\n') {
        std::u16string line = typed_ + u"\r";
        typed_.clear();
        timed_->Arrive(line, Now());
    } else if (key == u'\b') {
        if (!typed_.empty()) {
            typed_.pop_back();
        }
    } else if (key == kEscape) {
        typed_.clear();
        timed_->Arrive(std::u16string(1, kEscape), Now());
    } else if (key >= 0x20) {
        typed_ += key;
    }
    Refresh();
}

void Host::Enter() {
    Type(u'\r');
}

// The interpreter takes the point only when its command waits for one; a click
// that left the history as it was goes to a running selection instead.
void Host::ClickAt(core::Vec2 point, double tolerance) {
    std::u16string before = cad_->GetHistory().LastLine();
    std::size_t sizeBefore = cad_->GetHistory().Text().size();
    cad_->Click(point.x, point.y);
    bool taken = cad_->GetHistory().Text().size() != sizeBefore || cad_->GetHistory().LastLine() != before;
    if (!taken && !cad_->IsIdle()) {
        if (int hit = core::FindEntityAt(cad_->GetDrawing(), point, tolerance)) {
            cad_->SelectObjects({hit});
            if (cad_->GetHistory().Text().size() != sizeBefore || cad_->GetHistory().LastLine() != before) {
                selection_.insert(hit);
            }
        }
    }
    Refresh();
}

void Host::ShowTextWindow() {
    if (textWindow) {
        ShowWindow(textWindow, SW_SHOWNOACTIVATE);
    }
}

// Closing the text window only hides it, as on the real CAD: the tools keep
// finding its command line. A close posted by a tool is recorded like headless.
void Host::TextWindowClosing(bool byUser) {
    if (!byUser) {
        recorder_.Post("WM_CLOSE", "text");
    }
    ShowWindow(textWindow, SW_HIDE);
}

// The record shows what the CAD makes of everything it received, as a CAD given
// the time would: input still queued is executed first.
void Host::Quit() {
    if (timed_) {
        timed_->RunQueued();
    }
    if (cad_ && !recorder_.Finish(cad_->GetDrawing())) {
        Fail(u"図面を書き出せませんでした。");
    }
    PostQuitMessage(0);
}

std::u16string Host::CommandLineText() const {
    return timed_->CommandLineText() + typed_;
}

void Host::FitView(bool force) {
    if (!drawingView || (userView_ && !force)) {
        return;
    }
    const core::Drawing& d = cad_->GetDrawing();
    core::Box box = d.CurrentView().valid ? d.CurrentView().box : d.Extents();
    RECT r{};
    GetClientRect(drawingView, &r);
    view_.Fit(box, r.right - r.left, r.bottom - r.top);
    fittedTo_ = box;
    if (force) {
        userView_ = false;
    }
    ShowChangesSoon();
}

// Mirrors the interpreter into the windows: the command line and the view at once
// (a click right after a zoom command lands where the user sees it), the history
// and the picture a moment later.
void Host::Refresh() {
    std::u16string line = CommandLineText();
    if (line != shownCommandLine_) {
        shownCommandLine_ = line;
        SetText(commandPane, line);
        SetText(textCommandLine, line);
        ShowCaretAtEnd(commandPane);
        ShowCaretAtEnd(textCommandLine);
    }
    if (cad_->IsIdle()) {
        selection_.clear();
    }
    // A zoom command or a drawing that grows while nobody has zoomed by hand.
    const core::Drawing& d = cad_->GetDrawing();
    core::Box target = d.CurrentView().valid ? d.CurrentView().box : d.Extents();
    bool moved = target.min != fittedTo_.min || target.max != fittedTo_.max;
    if (moved && (d.CurrentView().valid || !userView_)) {
        FitView(d.CurrentView().valid);
    }
    ScheduleBusyTimer();
    ShowChangesSoon();
}

void Host::ShowChangesSoon() {
    if (!main) {
        ShowPendingChanges();
    } else if (!changesPending_) {
        changesPending_ = true;
        SetTimer(main, kRefreshTimer, kRefreshMilliseconds, nullptr);
    }
}

void Host::ShowPendingChanges() {
    if (main) {
        KillTimer(main, kRefreshTimer);
    }
    changesPending_ = false;
    const std::u16string& history = cad_->GetHistory().Text();
    std::u16string tail = history.size() > kShownHistory ? history.substr(history.size() - kShownHistory) : history;
    if (tail != shownHistory_) {
        shownHistory_ = std::move(tail);
        SetText(textHistory, shownHistory_);
        if (textHistory) {
            ShowCaretAtEnd(textHistory);
        }
        SetText(historyPane, LastLines(shownHistory_, kPaneLines));
    }
    if (drawingView) {
        InvalidateRect(drawingView, nullptr, FALSE);
    }
}

}  // namespace cadhost::app
