// Message boxes centred on the screen. MessageBoxW centres a box on its owner; a
// hook on the calling thread catches the box as it is activated and moves it to
// the middle of the screen before it is drawn.
#include "platform/win32/win.h"

#include "platform/win32/dialogs.h"
#include "platform/win32/wide.h"

namespace platform::win32 {

namespace {

thread_local HHOOK centringHook = nullptr;

LRESULT CALLBACK CentreOnScreen(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        HWND box = reinterpret_cast<HWND>(wParam);
        wchar_t className[16] = {};
        GetClassNameW(box, className, 16);
        if (lstrcmpW(className, L"#32770") == 0) {
            RECT r{};
            GetWindowRect(box, &r);
            int width = r.right - r.left;
            int height = r.bottom - r.top;
            int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
            int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
            SetWindowPos(box, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            HHOOK hook = centringHook;
            centringHook = nullptr;
            UnhookWindowsHookEx(hook);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

UINT ButtonFlags(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::OK: return MB_OK;
        case MessageButtons::YesNo: return MB_YESNO;
        case MessageButtons::YesNoCancel: return MB_YESNOCANCEL;
        case MessageButtons::OKCancel: return MB_OKCANCEL;
    }
    return MB_OK;
}

UINT IconFlags(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::None: return 0;
        case MessageIcon::Information: return MB_ICONINFORMATION;
        case MessageIcon::Warning: return MB_ICONWARNING;
        case MessageIcon::Error: return MB_ICONERROR;
        case MessageIcon::Question: return MB_ICONQUESTION;
    }
    return 0;
}

MessageAnswer Answer(int id) {
    switch (id) {
        case IDYES: return MessageAnswer::Yes;
        case IDNO: return MessageAnswer::No;
        case IDCANCEL: return MessageAnswer::Cancel;
        default: return MessageAnswer::OK;
    }
}

int ShowCentred(const std::u16string& text, const std::u16string& caption, UINT flags) {
    HWND owner = GetActiveWindow();
    if (!owner) {
        // With no window of ours active, the box still keeps the thread's windows
        // from being used until it is answered.
        flags |= MB_TASKMODAL;
    }
    if (!centringHook) {
        centringHook = SetWindowsHookExW(WH_CBT, CentreOnScreen, nullptr, GetCurrentThreadId());
    }
    int id = MessageBoxW(owner, Wide(text), Wide(caption), flags | MB_SETFOREGROUND);
    if (centringHook) {  // the box never came up
        UnhookWindowsHookEx(centringHook);
        centringHook = nullptr;
    }
    return id;
}

}  // namespace

MessageAnswer Win32Dialogs::MessageBox(const std::u16string& text, const std::u16string& caption,
                                       MessageButtons buttons, MessageIcon icon) {
    return Answer(ShowCentred(text, caption, ButtonFlags(buttons) | IconFlags(icon)));
}

// The application's default error box: the stop icon and one OK button.
void Win32Dialogs::ErrorBox(const std::u16string& caption, const std::u16string& text) {
    ShowCentred(text, caption, MB_OK | MB_ICONERROR);
}

}  // namespace platform::win32
