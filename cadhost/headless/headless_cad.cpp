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
}

void HeadlessCad::Start() {
    if (Running()) {
        return;
    }
    cad_ = std::make_unique<core::Interpreter>(picks_, options_.limits);
    cad_->onCopyHistory = [this](const std::u16string& history) { desktop_.SetClipboardText(history); };
    cad_->onShowTextWindow = [this] { textVisible_ = true; };

    mainWindow_ = desktop_.CreateWindow(WindowSpec{options_.mainTitle, std::u16string(kMainWindowClass),
                                                   options_.processId, true, platform::kNoWindow, "main"});
    // Typed input arrives at the main window; dwData 1 marks it as command text.
    desktop_.SetCopyDataHandler(mainWindow_, [this](std::uintptr_t dwData, const std::u16string& text) {
        if (dwData == 1 && cad_) {
            cad_->Input(text);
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
    desktop_.SetTextProvider(commandLine_, [this] { return cad_->CommandLineText(); });
    textVisible_ = false;
}

void HeadlessCad::Stop() {
    if (!Running()) {
        return;
    }
    WindowHandle main = mainWindow_;
    WindowHandle text = textWindow_;
    mainWindow_ = textWindow_ = commandLine_ = platform::kNoWindow;
    textVisible_ = false;
    desktop_.DestroyWindow(text);
    desktop_.DestroyWindow(main);
}

}  // namespace cadhost::headless
