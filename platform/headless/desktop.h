// An in-process desktop: windows registered by the code that plays the other
// programs (the stand-in host CAD, test fakes), messages delivered by direct calls,
// every delivered WM_COPYDATA and posted WM_CLOSE recorded in the transcript.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "platform/desktop.h"
#include "platform/headless/transcript.h"

namespace platform::headless {

struct WindowSpec {
    std::u16string title;
    std::u16string className;
    std::uint32_t processId = 0;
    bool unicode = true;
    WindowHandle parent = kNoWindow;  // kNoWindow: a top-level window
    std::string transcriptName;       // how posts to it are named in the transcript ("main", "text")
};

class HeadlessDesktop : public Desktop {
public:
    explicit HeadlessDesktop(Transcript& transcript) : transcript_(transcript) {}

    // --- the other side: programs that own windows
    WindowHandle CreateWindow(const WindowSpec& props);
    void DestroyWindow(WindowHandle window);  // and its children
    void SetWindowText(WindowHandle window, const std::u16string& text);
    // The window's text is asked from `provider` on every read (a live control).
    void SetTextProvider(WindowHandle window, std::function<std::u16string()> provider);
    void SetCopyDataHandler(WindowHandle window, std::function<void(std::uintptr_t, const std::u16string&)> handler);
    void SetPostHandler(WindowHandle window, std::function<void(PostedMessage)> handler);
    // Called before the clipboard is read, so that a program that puts text there
    // in its own time (a CAD still busy with queued commands) catches up first.
    void SetClipboardReadHook(std::function<void()> hook) { beforeClipboardRead_ = std::move(hook); }
    [[nodiscard]] WindowHandle Foreground() const { return foreground_; }

    // --- Desktop
    std::vector<WindowHandle> TopLevelWindows() override;
    WindowHandle FirstChild(WindowHandle window) override;
    bool IsWindow(WindowHandle window) override;
    bool IsUnicodeWindow(WindowHandle window) override;
    std::u16string WindowTitle(WindowHandle window, int maxChars) override;
    std::u16string ClassName(WindowHandle window, int maxChars) override;
    std::uint32_t ProcessId(WindowHandle window) override;
    void SetForegroundWindow(WindowHandle window) override;
    bool SendCopyData(WindowHandle window, std::uintptr_t dwData, const std::u16string& data) override;
    void PostMessage(WindowHandle window, PostedMessage message) override;
    long GetTextLength(WindowHandle window) override;
    std::u16string GetText(WindowHandle window, long capacity) override;
    std::u16string ClipboardText() override;
    void EmptyClipboard() override;
    void SetClipboardText(const std::u16string& text) override;

private:
    struct Window {
        WindowSpec props;
        std::u16string text;
        std::function<std::u16string()> textProvider;
        std::function<void(std::uintptr_t, const std::u16string&)> onCopyData;
        std::function<void(PostedMessage)> onPost;
        std::uint64_t order = 0;  // creation order; children are listed in it
    };
    Window* Find(WindowHandle window);
    std::u16string CurrentText(Window& w);

    Transcript& transcript_;
    std::map<WindowHandle, Window> windows_;
    std::vector<WindowHandle> zOrder_;  // top-level windows, newest first as on a real desktop
    WindowHandle next_ = 0x1000;
    WindowHandle foreground_ = kNoWindow;
    std::u16string clipboard_;
    std::function<void()> beforeClipboardRead_;
};

}  // namespace platform::headless
