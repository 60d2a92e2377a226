/*
 * Creates hidden top-level windows of their own class, whose procedure records WM_COPYDATA
 * payloads, WM_CLOSE and WM_NULL into the Received object attached to each window. It also
 * provides helpers to pump this thread's queue and to poll for a dialog box of this process. The
 * constructor registers the class through the wide or the narrow API and stores the Received
 * address as window user data, where the procedure finds it; messages that arrive before that go
 * straight to the default procedure. The destructor destroys the window before unregistering the
 * class, since Windows refuses to unregister a class that still has windows.
 */
#include "tests/win32/test_windows.h"

#include "platform/text.h"
#include "platform/win32/wide.h"

namespace win32_test {

namespace {

// The user data is null until the constructor stores the Received pointer, so creation messages
// skip the recording.
LRESULT CALLBACK RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* r = reinterpret_cast<Received*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (r) {
        switch (message) {
            case WM_COPYDATA: {
                const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
                r->dwData.push_back(cds->dwData);
                r->cbData.push_back(cds->cbData);
                // The payload is read as UTF-16, cbData / 2 code units; with an odd byte count the
                // last byte is dropped.
                r->texts.emplace_back(static_cast<const char16_t*>(cds->lpData), cds->cbData / 2);
                return TRUE;
            }
            // Returning 0 without the default procedure only counts the close, so the window is
            // not destroyed.
            case WM_CLOSE: ++r->closes; return 0;
            case WM_NULL: ++r->nulls; return 0;
            default: break;
        }
    }
    // The default procedure of the matching character set keeps narrow windows' text handling
    // narrow.
    return IsWindowUnicode(hwnd) ? DefWindowProcW(hwnd, message, wParam, lParam)
                                 : DefWindowProcA(hwnd, message, wParam, lParam);
}

struct Match {
    DWORD pid;
    HWND found;
};

BOOL CALLBACK FindDialog(HWND hwnd, LPARAM data) {
    auto* m = reinterpret_cast<Match*>(data);
    // Sixteen characters hold "#32770"; a longer class name is cut short and cannot compare equal.
    wchar_t cls[16] = {};
    GetClassNameW(hwnd, cls, 16);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid == m->pid && lstrcmpW(cls, L"#32770") == 0 && IsWindowVisible(hwnd)) {
        m->found = hwnd;
        // FALSE stops EnumWindows at the first matching window.
        return FALSE;
    }
    return TRUE;
}

}  // namespace

TestWindow::TestWindow(const std::u16string& title, const std::u16string& className, bool unicode)
    : className_(className), unicode_(unicode) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (unicode) {
        WNDCLASSW wc{};
        wc.lpfnWndProc = RecordingProc;
        wc.hInstance = instance;
        wc.lpszClassName = platform::win32::Wide(className_);
        RegisterClassW(&wc);
        hwnd_ = CreateWindowExW(0, wc.lpszClassName, platform::win32::Wide(title), WS_OVERLAPPED, 0, 0, 100, 100,
                                nullptr, nullptr, instance, nullptr);
    } else {
        std::string cls = platform::ToUtf8(className_);
        std::string caption = platform::ToUtf8(title);
        WNDCLASSA wc{};
        wc.lpfnWndProc = RecordingProc;
        wc.hInstance = instance;
        wc.lpszClassName = cls.c_str();
        RegisterClassA(&wc);
        hwnd_ = CreateWindowExA(0, cls.c_str(), caption.c_str(), WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                                instance, nullptr);
    }
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&received));
}

TestWindow::~TestWindow() {
    if (IsWindow(hwnd_)) {
        DestroyWindow(hwnd_);
    }
    if (unicode_) {
        UnregisterClassW(platform::win32::Wide(className_), GetModuleHandleW(nullptr));
    } else {
        UnregisterClassA(platform::ToUtf8(className_).c_str(), GetModuleHandleW(nullptr));
    }
}

void PumpMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Polls every 10 ms. For example, ms = 100 enumerates 11 times over about 100 ms before returning
// nullptr.
HWND WaitForDialog(int ms) {
    for (int waited = 0; waited <= ms; waited += 10) {
        Match m{GetCurrentProcessId(), nullptr};
        EnumWindows(FindDialog, reinterpret_cast<LPARAM>(&m));
        if (m.found) {
            return m.found;
        }
        Sleep(10);
    }
    return nullptr;
}

}  // namespace win32_test
