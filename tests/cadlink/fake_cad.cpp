/*
 * Builds a scripted host CAD out of headless-desktop windows. Its handlers record each WM_COPYDATA
 * text and count WM_NULL posts. A command matching a reaction loads the command line with busy
 * texts, which Step removes one at a time. Each reaction's history is held back until the last
 * busy text is gone. Two helpers create windows with readable titles and flatten a transcript into
 * its sends and waits.
 */
#include "fake_cad.h"

#include "cadlink/connection.h"

namespace cadlink::testing {

using platform::headless::WindowSpec;

FakeCad::FakeCad(platform::headless::HeadlessDesktop& desktop, FakeCadOptions options) : desktop_(desktop) {
    main = CreateTitledWindow(desktop, WindowSpec{options.mainTitle, options.mainClass, options.processId,
                                                  options.unicode, platform::kNoWindow, "main"});
    // The handlers capture this, so the FakeCad must stay in place while its windows can still
    // receive messages.
    desktop.SetCopyDataHandler(main,
                               [this](std::uintptr_t dwData, const std::u16string& text) { Receive(dwData, text); });
    desktop.SetPostHandler(main, [this](platform::PostedMessage m) {
        if (m == platform::PostedMessage::Null) {
            ++nullPosts;
        }
    });
    if (options.textWindow) {
        textWindow = CreateTitledWindow(
            desktop, WindowSpec{u"IJCAD テキスト ウィンドウ", u"Afx:00400000:b:00010003:00000006:00000000",
                                options.processId, true, platform::kNoWindow, "text"});
        // The window chain is text window, pane, then Edit. That Edit is the control the link
        // reads as the command line.
        pane = desktop.CreateWindow(WindowSpec{u"", u"Afx:00400000:0", options.processId, true, textWindow, ""});
        commandLine = desktop.CreateWindow(WindowSpec{u"", u"Edit", options.processId, true, pane, ""});
        // The command line shows the front busy text, or kIdlePrompt once none remain.
        desktop.SetTextProvider(commandLine,
                                [this] { return lineTexts.empty() ? std::u16string(kIdlePrompt) : lineTexts.front(); });
    }
}

void FakeCad::Receive(std::uintptr_t dwData, const std::u16string& text) {
    received.push_back(text);
    receivedDwData.push_back(dwData);
    // COPYHIST is checked first, so a reaction keyed by that text never runs.
    if (text == u"COPYHIST\r") {
        desktop_.SetClipboardText(history);
    } else if (auto it = reactions.find(text); it != reactions.end()) {
        lineTexts.assign(it->second.busyTexts.begin(), it->second.busyTexts.end());
        pendingHistory = it->second.history;
        // A reaction with no busy texts finishes at once, adding its history immediately.
        if (lineTexts.empty()) {
            history += pendingHistory;
            pendingHistory.clear();
        }
    }
    if (onCommand) {
        onCommand(text);
    }
}

// Does nothing when idle. Removing the last busy text adds the pending history exactly once.
void FakeCad::Step() {
    if (lineTexts.empty()) {
        return;
    }
    lineTexts.pop_front();
    if (lineTexts.empty()) {
        history += pendingHistory;
        pendingHistory.clear();
    }
}

void FakeCad::Close() {
    desktop_.DestroyWindow(main);
    // A fake built without a text window has only its main window to destroy.
    if (textWindow != platform::kNoWindow) {
        desktop_.DestroyWindow(textWindow);
    }
}

platform::WindowHandle CreateTitledWindow(platform::headless::HeadlessDesktop& desktop, const WindowSpec& props) {
    platform::WindowHandle h = desktop.CreateWindow(props);
    desktop.SetWindowText(h, props.title);
    return h;
}

std::vector<std::u16string> SendsAndWaits(const platform::headless::Transcript& transcript) {
    std::vector<std::u16string> out;
    for (const auto& e : transcript.Events()) {
        if (e.kind == "send") {
            out.push_back(e.text);
        } else if (e.kind == "wait") {
            // {"ev":"wait","ms":N}
            auto p = e.json.find("\"ms\":");
            // Takes everything after "ms": except the closing brace, so {"ev":"wait","ms":80}
            // gives "80".
            std::string ms = e.json.substr(p + 5, e.json.size() - p - 6);
            // The digits are ASCII, so widening each byte to a UTF-16 unit keeps them as they are.
            out.push_back(u"<wait " + std::u16string(ms.begin(), ms.end()) + u">");
        }
    }
    return out;
}

}  // namespace cadlink::testing
