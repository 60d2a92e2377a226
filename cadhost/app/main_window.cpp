// The main window: the one the tools search for by its title and class, and
// send their commands to. It holds the drawing, the last lines of the history
// and the command line.
#include "cadhost/app/host.h"
#include "cadhost/app/menu_ids.h"
#include "cadhost/headless/headless_cad.h"
#include "platform/win32/wide.h"

namespace cadhost::app {

namespace {

using platform::win32::Wide;

// Layout sizes in pixels. The history pane shows kHistoryLines lines of kPaneLineHeight each, and
// the command line sits below it.
constexpr int kPaneLineHeight = 18;
constexpr int kHistoryLines = 3;
constexpr int kCommandHeight = 22;

// The class and title the tools recognise, the same as the headless host shows.
const std::u16string kClassName(headless::kMainWindowClass);

HMENU MakeMenu() {
    HMENU file = CreatePopupMenu();
    AppendMenuW(file, MF_STRING, kMenuExportSvg, L"SVG 形式で書き出し(&S)...");
    AppendMenuW(file, MF_STRING, kMenuExportDxf, L"DXF 形式で書き出し(&D)...");
    AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(file, MF_STRING, kMenuExit, L"終了(&X)");
    HMENU view = CreatePopupMenu();
    AppendMenuW(view, MF_STRING, kMenuZoomExtents, L"図面全体を表示(&E)");
    AppendMenuW(view, MF_STRING, kMenuTextWindow, L"テキスト ウィンドウ(&T)");
    HMENU bar = CreateMenu();
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"ファイル(&F)");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(view), L"表示(&V)");
    return bar;
}

void LayOut(Host& host, int width, int height) {
    // The drawing takes what is left. With a client height of 600, the pane is 3×18+6 = 60 high,
    // the drawing gets 600−60−22 = 518, the history pane starts at 518 and the command line at
    // 578.
    int pane = kHistoryLines * kPaneLineHeight + 6;
    int viewHeight = std::max(0, height - pane - kCommandHeight);
    MoveWindow(host.drawingView, 0, 0, width, viewHeight, TRUE);
    MoveWindow(host.historyPane, 0, viewHeight, width, pane, TRUE);
    MoveWindow(host.commandPane, 0, viewHeight + pane, width, kCommandHeight, TRUE);
    // Called on every resize, because an edit scrolled while it had no width shows nothing until
    // its caret is moved again.
    ShowCaretAtEnd(host.commandPane);
}

void MakeChildren(Host& host, HWND window) {
    // The host learns its main window here, during WM_CREATE, as Start does not keep
    // CreateMainWindow's result. ShowChangesSoon and ScheduleBusyTimer need this handle for their
    // timers.
    host.main = window;
    host.drawingView = CreateDrawingView(host, window);
    host.historyPane = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                                       WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY, 0, 0, 0, 0, window,
                                       nullptr, host.Instance(), nullptr);
    host.commandPane = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                                       WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | ES_READONLY, 0, 0, 0, 0, window,
                                       nullptr, host.Instance(), nullptr);
    for (HWND edit : {host.historyPane, host.commandPane}) {
        SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(host.TextFont()), FALSE);
    }
    // Only the command line forwards keys. The history pane stays an ordinary read-only edit.
    ForwardKeysToHost(host.commandPane, host);
    // Laid out at once: an edit that first had no width stays scrolled.
    RECT r{};
    GetClientRect(window, &r);
    LayOut(host, r.right, r.bottom);
}

void Command(Host& host, WORD id) {
    switch (id) {
        case kMenuExportSvg: ExportDrawing(host, false); break;
        case kMenuExportDxf: ExportDrawing(host, true); break;
        // Leads to WM_DESTROY and so to Host::Quit, as closing the window does.
        case kMenuExit: DestroyWindow(host.main); break;
        case kMenuZoomExtents: host.FitView(true); break;
        case kMenuTextWindow: host.ShowTextWindow(); break;
        default: break;
    }
}

LRESULT Handle(Host& host, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: MakeChildren(host, window); return 0;
        case WM_COPYDATA: {
            const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
            std::u16string text;
            if (cds && cds->lpData) {
                // The text is read up to its terminator, as the CAD reads a C string.
                const auto* units = static_cast<const char16_t*>(cds->lpData);
                // cbData counts bytes, so an odd trailing byte is dropped. For cbData 10 holding
                // "ab" and a terminator, count is 5 and length 2.
                std::size_t count = cds->cbData / sizeof(char16_t);
                std::size_t length = 0;
                while (length < count && units[length] != u'\0') {
                    ++length;
                }
                text.assign(units, length);
            }
            // A missing COPYDATASTRUCT arrives as dwData 0 with empty text, which is recorded but
            // not entered as typed input.
            host.CopyData(cds ? cds->dwData : 0, text);
            return TRUE;
        }
        case WM_TIMER:
            // The two timer ids tell the refresh timer apart from the busy timer. Any other timer
            // goes to DefWindowProcW.
            if (wParam == kRefreshTimer) {
                host.ShowPendingChanges();
                return 0;
            }
            if (wParam == kBusyTimer) {
                host.CatchUp();
                return 0;
            }
            break;
        case WM_SIZE: LayOut(host, LOWORD(lParam), HIWORD(lParam)); return 0;
        // Focus passes on to the command line, so keys typed into the main window reach the host.
        case WM_SETFOCUS: SetFocus(host.commandPane); return 0;
        case WM_COMMAND:
            // Menu commands carry no control handle. Notifications from child controls carry one
            // and go to DefWindowProcW.
            if (lParam == 0) {
                Command(host, LOWORD(wParam));
                return 0;
            }
            break;
        case WM_CLOSE: DestroyWindow(window); return 0;
        // Quit runs the queued input, writes the record and posts WM_QUIT, which ends the message
        // loop in wWinMain.
        case WM_DESTROY: host.Quit(); return 0;
        default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return HostWindowProc(Handle, window, message, wParam, lParam);
}

}  // namespace

bool RegisterMainWindow(HINSTANCE instance) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = MainProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    // The same class name as the headless host, so the tools find either host the same way.
    wc.lpszClassName = Wide(kClassName);
    return RegisterClassExW(&wc) != 0;
}

HWND CreateMainWindow(Host& host) {
    // The title comes from the default headless options, to match the headless host.
    const std::u16string title = headless::HeadlessCadOptions{}.mainTitle;
    // WS_CLIPCHILDREN keeps the main window's own painting off its children. Passing &host lets
    // HostWindowProc tie the window to this host.
    return CreateWindowExW(0, Wide(kClassName), Wide(title), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 1024, 700,
                           nullptr, MakeMenu(), host.Instance(), &host);
}

}  // namespace cadhost::app
