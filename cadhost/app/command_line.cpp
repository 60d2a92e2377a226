// The command-line controls show the interpreter's command line and nothing
// else: keys typed into them go to the host, which enters a line at Enter. A
// program that reads their text reads the command line as of that moment: a busy
// CAD is brought up to it first.
#include "cadhost/app/host.h"

#include <commctrl.h>

namespace cadhost::app {

namespace {

constexpr UINT_PTR kSubclassId = 1;

LRESULT CALLBACK KeyProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    auto* host = reinterpret_cast<Host*>(data);
    try {
        switch (message) {
            case WM_GETDLGCODE: return DLGC_WANTALLKEYS | DLGC_WANTCHARS;
            case WM_CHAR: host->Type(static_cast<char16_t>(wParam)); return 0;
            case WM_GETTEXT:
            case WM_GETTEXTLENGTH: host->CatchUp(); break;
            // A read-only edit would only beep at these.
            case WM_PASTE:
            case WM_CUT:
            case WM_CLEAR: return 0;
            default: break;
        }
    } catch (const std::exception& e) {
        ReportError(GetAncestor(edit, GA_ROOT), e);
        return 0;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

}  // namespace

void ShowCaretAtEnd(HWND edit) {
    if (!edit) {
        return;
    }
    LRESULT length = SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0);
    SendMessageW(edit, EM_SETSEL, 0, 0);
    SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(length), length);
    SendMessageW(edit, EM_SCROLLCARET, 0, 0);
}

void ForwardKeysToHost(HWND edit, Host& host) {
    SetWindowSubclass(edit, KeyProc, kSubclassId, reinterpret_cast<DWORD_PTR>(&host));
}

}  // namespace cadhost::app
