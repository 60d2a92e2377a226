// Windows and messages of the real desktop. Handles travel as numbers through the
// portable code and are HWNDs again here.
#include "platform/win32/desktop.h"

#include "platform/win32/win.h"

#include <vector>

#include "platform/win32/wide.h"

namespace platform::win32 {

namespace {

HWND Hwnd(WindowHandle window) {
    return reinterpret_cast<HWND>(window);
}

WindowHandle Handle(HWND hwnd) {
    return reinterpret_cast<WindowHandle>(hwnd);
}

BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM list) {
    reinterpret_cast<std::vector<WindowHandle>*>(list)->push_back(Handle(hwnd));
    return TRUE;
}

}  // namespace

Win32Desktop::~Win32Desktop() {
    if (clipboardOwner_) {
        DestroyWindow(static_cast<HWND>(clipboardOwner_));
    }
}

// EnumWindows lists hidden windows too, topmost first.
std::vector<WindowHandle> Win32Desktop::TopLevelWindows() {
    std::vector<WindowHandle> windows;
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// GW_CHILD: the child at the top of the z-order.
WindowHandle Win32Desktop::FirstChild(WindowHandle window) {
    return Handle(GetWindow(Hwnd(window), GW_CHILD));
}

bool Win32Desktop::IsWindow(WindowHandle window) {
    return window != kNoWindow && ::IsWindow(Hwnd(window));
}

bool Win32Desktop::IsUnicodeWindow(WindowHandle window) {
    return ::IsWindowUnicode(Hwnd(window));
}

// GetWindowTextW reads another process's caption without sending it a message,
// so a busy or hung program does not stop the search.
std::u16string Win32Desktop::WindowTitle(WindowHandle window, int maxChars) {
    if (maxChars <= 0) {
        return {};
    }
    std::vector<wchar_t> buffer(static_cast<std::size_t>(maxChars) + 1);
    int n = GetWindowTextW(Hwnd(window), buffer.data(), maxChars + 1);
    return FromWide(buffer.data(), static_cast<std::size_t>(n > 0 ? n : 0));
}

std::u16string Win32Desktop::ClassName(WindowHandle window, int maxChars) {
    if (maxChars <= 0) {
        return {};
    }
    std::vector<wchar_t> buffer(static_cast<std::size_t>(maxChars) + 1);
    int n = GetClassNameW(Hwnd(window), buffer.data(), maxChars + 1);
    return FromWide(buffer.data(), static_cast<std::size_t>(n > 0 ? n : 0));
}

std::uint32_t Win32Desktop::ProcessId(WindowHandle window) {
    DWORD pid = 0;
    GetWindowThreadProcessId(Hwnd(window), &pid);
    return pid;
}

// Windows may refuse the switch (another program has the user's attention); the
// tools carry on either way.
void Win32Desktop::SetForegroundWindow(WindowHandle window) {
    ::SetForegroundWindow(Hwnd(window));
}

// WM_COPYDATA with wParam 0 (no sender window). SendMessageW returns once the
// receiver has handled the message; it only fails when the window has gone.
bool Win32Desktop::SendCopyData(WindowHandle window, std::uintptr_t dwData, const std::u16string& data) {
    if (!IsWindow(window)) {
        return false;
    }
    COPYDATASTRUCT cds{};
    cds.dwData = static_cast<ULONG_PTR>(dwData);
    cds.cbData = static_cast<DWORD>(data.size() * sizeof(char16_t));
    cds.lpData = const_cast<char16_t*>(data.data());
    SetLastError(ERROR_SUCCESS);
    SendMessageW(Hwnd(window), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds));
    return GetLastError() != ERROR_INVALID_WINDOW_HANDLE;
}

void Win32Desktop::PostMessage(WindowHandle window, PostedMessage message) {
    PostMessageW(Hwnd(window), message == PostedMessage::Close ? WM_CLOSE : WM_NULL, 0, 0);
}

long Win32Desktop::GetTextLength(WindowHandle window) {
    return static_cast<long>(SendMessageW(Hwnd(window), WM_GETTEXTLENGTH, 0, 0));
}

std::u16string Win32Desktop::GetText(WindowHandle window, long capacity) {
    if (capacity <= 0) {
        return {};
    }
    std::vector<wchar_t> buffer(static_cast<std::size_t>(capacity), L'\0');
    LRESULT n = SendMessageW(Hwnd(window), WM_GETTEXT, static_cast<WPARAM>(capacity),
                             reinterpret_cast<LPARAM>(buffer.data()));
    if (n < 0) {
        n = 0;
    }
    // Up to the terminator, which a well-behaved control writes within the capacity.
    std::size_t length = 0;
    while (length < buffer.size() && length < static_cast<std::size_t>(n) && buffer[length] != L'\0') {
        ++length;
    }
    return FromWide(buffer.data(), length);
}

}  // namespace platform::win32
