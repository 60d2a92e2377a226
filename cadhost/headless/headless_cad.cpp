/*
 * Runs a simulated CAD on a HeadlessDesktop. Start creates a main window, a text window, a frame
 * under it and an edit control for the command line, and wires their handlers to a fresh
 * Interpreter behind a TimedInput. Typed text reaches the TimedInput through Type or through
 * copy-data on the main window, stamped with the virtual clock's time, or 0 without a clock.
 * Running() depends only on whether the main window handle is set. Stop clears the handles and
 * destroys the windows but keeps the interpreter, so the last drawing stays readable until the
 * next Start replaces it.
 */
#include "cadhost/headless/headless_cad.h"

namespace cadhost::headless {

using platform::PostedMessage;
using platform::WindowHandle;
using platform::headless::WindowSpec;

HeadlessCad::HeadlessCad(platform::headless::HeadlessDesktop& desktop, HeadlessCadOptions options)
    : desktop_(desktop), options_(std::move(options)) {
    Start();
}

HeadlessCad::~HeadlessCad() {
    Stop();
    if (clock_) {
        // Clears the callback that captures this, so the clock cannot call into a destroyed
        // object.
        clock_->SetNextEvent(nullptr);
    }
}

void HeadlessCad::UseClock(platform::headless::VirtualClock& clock) {
    clock_ = &clock;
    clock.SetNextEvent(
        [this]() -> std::optional<long long> { return Running() && timed_ ? timed_->FreeAt() : std::nullopt; });
}

void HeadlessCad::SetTiming(core::TimingOptions timing) {
    // Brings the queue up to now under the old pace before the new one applies.
    CatchUp();
    timing_ = timing;
    if (timed_) {
        timed_->SetOptions(timing);
    }
}

void HeadlessCad::CatchUp() {
    if (Running()) {
        timed_->CatchUp(Now());
    }
}

void HeadlessCad::Type(std::u16string_view text) {
    if (Running()) {
        timed_->Arrive(text, Now());
    }
}

// A CAD that was closed lost what it had queued.
void HeadlessCad::RunQueued() {
    if (Running()) {
        timed_->RunQueued();
    }
}

void HeadlessCad::Start() {
    if (Running()) {
        return;
    }
    if (timed_) {
        // Inputs dropped in the old session are added to the total before its TimedInput is
        // discarded.
        dropped_ += timed_->Dropped();
    }
    // The TimedInput is reset before cad_ is replaced, because it was built on the old
    // interpreter.
    timed_.reset();
    cad_ = std::make_unique<core::Interpreter>(picks_, options_.limits);
    timed_ = std::make_unique<core::TimedInput>(*cad_, timing_);
    cad_->onCopyHistory = [this](const std::u16string& history) { desktop_.SetClipboardText(history); };
    cad_->onShowTextWindow = [this] { textVisible_ = true; };

    mainWindow_ = desktop_.CreateWindow(WindowSpec{options_.mainTitle, std::u16string(kMainWindowClass),
                                                   options_.processId, true, platform::kNoWindow, "main"});
    // Typed input arrives at the main window; dwData 1 marks it as command text.
    desktop_.SetCopyDataHandler(mainWindow_, [this](std::uintptr_t dwData, const std::u16string& text) {
        if (dwData == 1 && timed_) {
            timed_->Arrive(text, Now());
            if (onInput) {
                onInput();
            }
        }
    });
    desktop_.SetPostHandler(mainWindow_, [this](PostedMessage message) {
        if (message == PostedMessage::Close) {
            Stop();
        }
    });

    textWindow_ = desktop_.CreateWindow(WindowSpec{options_.textTitle, std::u16string(kTextWindowClass),
                                                   options_.processId, true, platform::kNoWindow, "text"});
    desktop_.SetPostHandler(textWindow_, [this](PostedMessage message) {
        if (message == PostedMessage::Close) {
            textVisible_ = false;
        }
    });
    WindowHandle frame =
        desktop_.CreateWindow(WindowSpec{u"", u"AfxFrameOrView140u", options_.processId, true, textWindow_, "text"});
    commandLine_ = desktop_.CreateWindow(WindowSpec{u"", u"Edit", options_.processId, true, frame, "text"});
    desktop_.SetTextProvider(commandLine_, [this] {
        CatchUp();
        return timed_->CommandLineText();
    });
    desktop_.SetClipboardReadHook([this] { CatchUp(); });
    textVisible_ = false;
}

void HeadlessCad::Stop() {
    if (!Running()) {
        return;
    }
    WindowHandle main = mainWindow_;
    WindowHandle text = textWindow_;
    // The handles are cleared first, so Running() is already false while the windows are torn
    // down.
    mainWindow_ = textWindow_ = commandLine_ = platform::kNoWindow;
    textVisible_ = false;
    desktop_.SetClipboardReadHook(nullptr);
    desktop_.DestroyWindow(text);
    desktop_.DestroyWindow(main);
}

}  // namespace cadhost::headless
