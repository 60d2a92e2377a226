// The text window: the command history and the command line, in a window of its
// own. The tools find it by title and class, and read the command line as the
// first child of its first child; LIST shows it, WM_CLOSE hides it again.
#include "cadhost/app/host.h"
#include "cadhost/headless/headless_cad.h"
#include "platform/win32/wide.h"

namespace cadhost::app {

namespace {

using platform::win32::Wide;

const std::u16string kClassName(headless::kTextWindowClass);
constexpr wchar_t kFrameClass[] = L"AfxFrameOrView140u";
constexpr int kCommandHeight = 22;

// Set while the window's own close box (or Alt+F4) is closing it.
bool closingByUser = false;

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SIZE) {
        if (Host* host = HostOf(window)) {
            int width = LOWORD(lParam);
            int height = HIWORD(lParam);
            MoveWindow(host->textHistory, 0, 0, width, std::max(0, height - kCommandHeight), TRUE);
            MoveWindow(host->textCommandLine, 0, std::max(0, height - kCommandHeight), width, kCommandHeight, TRUE);
            ShowCaretAtEnd(host->textCommandLine);
        }
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The command line is made first and put on top: it is the frame's first child.
void MakeChildren(Host& host, HWND window) {
    host.textWindow = window;
    host.textFrame = CreateWindowExW(0, kFrameClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 0, 0, window,
                                     nullptr, host.Instance(), nullptr);
    SetWindowLongPtrW(host.textFrame, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&host));
    host.textCommandLine = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                                           WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | ES_READONLY, 0, 0, 0, 0,
                                           host.textFrame, nullptr, host.Instance(), nullptr);
    host.textHistory = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                                       WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY, 0, 0, 0, 0,
                                       host.textFrame, nullptr, host.Instance(), nullptr);
    SetWindowPos(host.textCommandLine, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    for (HWND edit : {host.textCommandLine, host.textHistory}) {
        SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(host.TextFont()), FALSE);
    }
    // A big history is kept, not cut at the edit's default of 32 K characters.
    SendMessageW(host.textHistory, EM_SETLIMITTEXT, 0, 0);
    ForwardKeysToHost(host.textCommandLine, host);
    // Laid out at once: an edit that first had no width stays scrolled.
    RECT r{};
    GetClientRect(window, &r);
    MoveWindow(host.textFrame, 0, 0, r.right, r.bottom, FALSE);
}

LRESULT Handle(Host& host, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: MakeChildren(host, window); return 0;
        case WM_SIZE: MoveWindow(host.textFrame, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE); return 0;
        case WM_SETFOCUS: SetFocus(host.textCommandLine); return 0;
        case WM_SYSCOMMAND:
            if ((wParam & 0xFFF0) == SC_CLOSE) {
                closingByUser = true;
                LRESULT r = DefWindowProcW(window, message, wParam, lParam);
                closingByUser = false;
                return r;
            }
            break;
        case WM_CLOSE: host.TextWindowClosing(closingByUser); return 0;
        default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK TextProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return HostWindowProc(Handle, window, message, wParam, lParam);
}

}  // namespace

bool RegisterTextWindow(HINSTANCE instance) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = TextProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = Wide(kClassName);
    WNDCLASSEXW frame{};
    frame.cbSize = sizeof(frame);
    frame.lpfnWndProc = FrameProc;
    frame.hInstance = instance;
    frame.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    frame.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    frame.lpszClassName = kFrameClass;
    return RegisterClassExW(&wc) != 0 && RegisterClassExW(&frame) != 0;
}

// An owned pop-up of the main window: it stays above it, and goes with it.
HWND CreateTextWindow(Host& host) {
    const std::u16string title = headless::HeadlessCadOptions{}.textTitle;
    constexpr DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    return CreateWindowExW(0, Wide(kClassName), Wide(title), style, 0, 700, 1024, 300, host.main, nullptr,
                           host.Instance(), &host);
}

}  // namespace cadhost::app
