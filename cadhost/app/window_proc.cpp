// What the host's window procedures share: the window's tie to the host, and the
// rule that no exception unwinds through the system's message dispatch.
#include "cadhost/app/host.h"
#include "platform/text.h"
#include "platform/win32/wide.h"

namespace cadhost::app {

Host* HostOf(HWND window) {
    return reinterpret_cast<Host*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void ReportError(HWND owner, const std::exception& error) {
    std::u16string text = platform::FromUtf8(error.what());
    MessageBoxW(owner, platform::win32::Wide(text), L"IJCAD", MB_OK | MB_ICONERROR);
}

LRESULT HostWindowProc(HostHandler handle, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* host = static_cast<Host*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(host));
    }
    Host* host = HostOf(window);
    if (!host) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    try {
        return handle(*host, window, message, wParam, lParam);
    } catch (const std::exception& e) {
        ReportError(GetAncestor(window, GA_ROOT), e);
        return 0;
    }
}

}  // namespace cadhost::app
