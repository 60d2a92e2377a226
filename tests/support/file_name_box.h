// Typing a file name into a common file dialog of another thread or process, as a
// user would: the name goes into the dialog's file name box once the dialog has
// made that box, and only counts once the box shows it. A dialog found visible may
// still be filling its controls; a fixed pause before typing only makes that
// unlikely, waiting for the box to hold the name makes it certain.
#pragma once
#include <string>

#include "platform/win32/wide.h"
#include "platform/win32/win.h"

#include <dlgs.h>

namespace test_support {

// The file name box: the edit inside the name combo box (explorer style), the combo
// box itself, or the old style's edit; null while the dialog has not made it.
inline HWND FileNameBox(HWND dialog) {
    if (HWND edit = GetDlgItem(dialog, edt1); edit != nullptr) {
        return edit;
    }
    HWND combo = GetDlgItem(dialog, cmb13);
    if (combo == nullptr) {
        return nullptr;
    }
    HWND edit = FindWindowExW(combo, nullptr, L"Edit", nullptr);
    return edit != nullptr ? edit : combo;
}

// WM_GETTEXT reaches a control of another process too (GetWindowText does not).
inline std::u16string WindowTextOf(HWND window) {
    wchar_t text[1024]{};
    const LRESULT n = SendMessageW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
    return platform::win32::FromWide(text, static_cast<size_t>(n > 0 ? n : 0));
}

// Types `name` until the box shows it; false when it did not within `ms`.
inline bool TypeFileName(HWND dialog, const std::u16string& name, DWORD ms = 15000) {
    const ULONGLONG until = GetTickCount64() + ms;
    do {
        if (HWND box = FileNameBox(dialog); box != nullptr && IsWindowEnabled(box)) {
            SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(platform::win32::Wide(name)));
            if (WindowTextOf(box) == name) {
                return true;
            }
        }
        Sleep(10);
    } while (GetTickCount64() < until);
    return false;
}

}  // namespace test_support
