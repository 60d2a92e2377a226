// The system clipboard, Unicode text only. Another program (the host CAD putting
// its history there) may hold the clipboard open for a moment, so opening is
// retried briefly before the call gives up as if the clipboard were empty.
#include "platform/win32/win.h"

#include "platform/win32/desktop.h"
#include "platform/win32/wide.h"

namespace platform::win32 {

namespace {

constexpr int kOpenAttempts = 100;
constexpr DWORD kOpenRetryMs = 5;

class OpenedClipboard {
public:
    explicit OpenedClipboard(HWND owner) {
        for (int i = 0; i < kOpenAttempts && !open_; ++i) {
            open_ = OpenClipboard(owner) != FALSE;
            if (!open_) {
                Sleep(kOpenRetryMs);
            }
        }
    }
    ~OpenedClipboard() {
        if (open_) {
            CloseClipboard();
        }
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
    [[nodiscard]] bool IsOpen() const { return open_; }

private:
    bool open_ = false;
};

}  // namespace

std::u16string Win32Desktop::ClipboardText() {
    OpenedClipboard clipboard(nullptr);
    if (!clipboard.IsOpen() || !IsClipboardFormatAvailable(CF_UNICODETEXT)) {
        return {};
    }
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (!data) {
        return {};
    }
    const auto* text = static_cast<const wchar_t*>(GlobalLock(data));
    if (!text) {
        return {};
    }
    // Bounded by the memory block, in case the text lacks its terminator.
    std::size_t capacity = GlobalSize(data) / sizeof(wchar_t);
    std::size_t length = 0;
    while (length < capacity && text[length] != L'\0') {
        ++length;
    }
    std::u16string result = FromWide(text, length);
    GlobalUnlock(data);
    return result;
}

void Win32Desktop::EmptyClipboard() {
    OpenedClipboard clipboard(static_cast<HWND>(ClipboardOwner()));
    if (clipboard.IsOpen()) {
        ::EmptyClipboard();
    }
}

void Win32Desktop::SetClipboardText(const std::u16string& text) {
    OpenedClipboard clipboard(static_cast<HWND>(ClipboardOwner()));
    if (!clipboard.IsOpen()) {
        return;
    }
    ::EmptyClipboard();
    std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory) {
        return;
    }
    if (void* target = GlobalLock(memory)) {
        CopyMemory(target, Wide(text), bytes);
        GlobalUnlock(memory);
        if (SetClipboardData(CF_UNICODETEXT, memory)) {
            return;  // the clipboard owns the memory now
        }
    }
    GlobalFree(memory);
}

// Data set while the clipboard is opened without a window has no owner, which
// some programs refuse; a message-only window of our own owns it instead.
void* Win32Desktop::ClipboardOwner() {
    if (!clipboardOwner_) {
        clipboardOwner_ = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                          GetModuleHandleW(nullptr), nullptr);
    }
    return clipboardOwner_;
}

}  // namespace platform::win32
