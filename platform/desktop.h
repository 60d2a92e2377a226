// Desktop windows, window messages and the clipboard, as the CAD link needs them.
//
// Window handles are opaque numbers; 0 is "none". The Win32 implementation maps
// them to HWNDs, the headless one to windows registered in-process.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

using WindowHandle = std::uintptr_t;
constexpr WindowHandle kNoWindow = 0;

enum class PostedMessage { Null, Close };

class Desktop {
public:
    virtual ~Desktop() = default;

    // All top-level windows, hidden ones included, in the system's (z-) order.
    [[nodiscard]] virtual std::vector<WindowHandle> TopLevelWindows() = 0;
    // The first child window in z-order, or kNoWindow.
    [[nodiscard]] virtual WindowHandle FirstChild(WindowHandle window) = 0;
    [[nodiscard]] virtual bool IsWindow(WindowHandle window) = 0;
    [[nodiscard]] virtual bool IsUnicodeWindow(WindowHandle window) = 0;
    // Title and class name, each cut to at most maxChars characters.
    [[nodiscard]] virtual std::u16string WindowTitle(WindowHandle window, int maxChars) = 0;
    [[nodiscard]] virtual std::u16string ClassName(WindowHandle window, int maxChars) = 0;
    [[nodiscard]] virtual std::uint32_t ProcessId(WindowHandle window) = 0;
    virtual void SetForegroundWindow(WindowHandle window) = 0;

    // WM_COPYDATA, synchronous. `data` holds the text and its terminator; cbData is
    // 2 * data.size() bytes. False when the message could not be delivered.
    virtual bool SendCopyData(WindowHandle window, std::uintptr_t dwData, const std::u16string& data) = 0;
    virtual void PostMessage(WindowHandle window, PostedMessage message) = 0;
    // WM_GETTEXTLENGTH and WM_GETTEXT (capacity includes the terminator).
    [[nodiscard]] virtual long GetTextLength(WindowHandle window) = 0;
    [[nodiscard]] virtual std::u16string GetText(WindowHandle window, long capacity) = 0;

    // The clipboard as Unicode text (empty when it holds none).
    [[nodiscard]] virtual std::u16string ClipboardText() = 0;
    virtual void EmptyClipboard() = 0;
    virtual void SetClipboardText(const std::u16string& text) = 0;
};

}  // namespace platform
