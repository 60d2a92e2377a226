// The real desktop: windows of every process, window messages and the system
// clipboard, as the CAD link uses them to drive the host CAD.
#pragma once
#include "platform/desktop.h"

namespace platform::win32 {

class Win32Desktop : public Desktop {
public:
    Win32Desktop() = default;
    ~Win32Desktop() override;
    Win32Desktop(const Win32Desktop&) = delete;
    Win32Desktop& operator=(const Win32Desktop&) = delete;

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
    // The hidden window that owns what this process puts on the clipboard.
    void* ClipboardOwner();
    void* clipboardOwner_ = nullptr;
};

}  // namespace platform::win32
