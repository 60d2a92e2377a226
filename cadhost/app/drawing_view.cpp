// The drawing area: paints the drawing, zooms with the wheel, pans with the
// middle button, and hands clicks to the host (a picked point or a selected
// object). The right button is Enter; typed keys go to the command line.
#include "cadhost/app/host.h"
#include "cadhost/app/painter.h"

#include <windowsx.h>

#include <cmath>

namespace cadhost::app {

namespace {

// Both RegisterDrawingView and CreateDrawingView use this class name, so the two must stay the
// same.
constexpr wchar_t kClassName[] = L"KndrDrawingView";
// Each wheel notch scales the view by this factor. Two notches up give 1.5625, and one notch down
// gives 1/1.25 = 0.8.
constexpr double kWheelStep = 1.25;
// Converted to drawing units by dividing by PixelsPerUnit. At 2 pixels per unit, a click reaches
// objects 2.5 units away.
constexpr double kPickPixels = 5;

struct Drag {
    bool active = false;
    POINT last{};
};
// One pan state for the whole process, shared by every drawing view. `last` is the client position
// of the previous mouse move.
Drag pan;

void Paint(Host& host, HWND window) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    RECT r{};
    GetClientRect(window, &r);
    // Painted off screen first, so that a redraw does not flicker.
    HDC memory = CreateCompatibleDC(dc);
    // At least 1×1, so a zero-sized client area, for example while minimized, still gets a bitmap
    // to paint into.
    HBITMAP bitmap = CreateCompatibleBitmap(dc, std::max<LONG>(r.right, 1), std::max<LONG>(r.bottom, 1));
    HGDIOBJ old = SelectObject(memory, bitmap);
    PaintDrawing(memory, r.right, r.bottom, host.Cad().GetDrawing(), host.View(), host.Selection());
    BitBlt(dc, 0, 0, r.right, r.bottom, memory, 0, 0, SRCCOPY);
    // The old object goes back into the memory DC before the bitmap is deleted, because a bitmap
    // still selected into a DC should not be deleted.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    EndPaint(window, &ps);
}

ScreenPoint At(LPARAM lParam) {
    return {static_cast<double>(GET_X_LPARAM(lParam)), static_cast<double>(GET_Y_LPARAM(lParam))};
}

LRESULT Handle(Host& host, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: Paint(host, window); return 0;
        // Reports the background as erased and leaves it to Paint, so it is not cleared before
        // every repaint.
        case WM_ERASEBKGND: return 1;
        // Without force, a resize refits only while the user has not zoomed or panned by hand.
        case WM_SIZE: host.FitView(false); return 0;
        case WM_LBUTTONDOWN: {
            // Focus comes here, so the keys typed after a click arrive as WM_CHAR below.
            SetFocus(window);
            double tolerance = kPickPixels / host.View().PixelsPerUnit();
            host.ClickAt(host.View().ToWorld(At(lParam)), tolerance);
            return 0;
        }
        case WM_RBUTTONUP: host.Enter(); return 0;
        case WM_MBUTTONDOWN:
            // Capture keeps the moves and the button-up coming while the cursor is outside the
            // window.
            pan = {true, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}};
            SetCapture(window);
            return 0;
        case WM_MOUSEMOVE:
            if (pan.active) {
                POINT now{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
                // Pans by the pixel offset since the previous move. Updating `last` afterwards
                // makes each move add only its own distance.
                host.View().Pan(now.x - pan.last.x, now.y - pan.last.y);
                pan.last = now;
                host.UserMovedView();
                InvalidateRect(window, nullptr, FALSE);
            }
            return 0;
        case WM_MBUTTONUP:
            pan.active = false;
            ReleaseCapture();
            return 0;
        case WM_MBUTTONDBLCLK: host.FitView(true); return 0;
        case WM_MOUSEWHEEL: {
            POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            ScreenToClient(window, &p);
            // A finer wheel can send less than a full notch: a delta of 60 is half a notch, a
            // factor of about 1.118.
            double notches = GET_WHEEL_DELTA_WPARAM(wParam) / static_cast<double>(WHEEL_DELTA);
            host.View().ZoomAt({static_cast<double>(p.x), static_cast<double>(p.y)}, std::pow(kWheelStep, notches));
            host.UserMovedView();
            InvalidateRect(window, nullptr, FALSE);
            return 0;
        }
        case WM_GETDLGCODE: return DLGC_WANTALLKEYS | DLGC_WANTCHARS;
        case WM_CHAR: host.Type(static_cast<char16_t>(wParam)); return 0;
        default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK ViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return HostWindowProc(Handle, window, message, wParam, lParam);
}

}  // namespace

bool RegisterDrawingView(HINSTANCE instance) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    // Without CS_DBLCLKS, the WM_MBUTTONDBLCLK that fits the view would never arrive.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ViewProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_CROSS);
    wc.lpszClassName = kClassName;
    return RegisterClassExW(&wc) != 0;
}

HWND CreateDrawingView(Host& host, HWND parent) {
    // Made with zero size, because the main window's LayOut sizes it. Passing &host lets
    // HostWindowProc tie the window to the host on WM_NCCREATE.
    return CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent, nullptr, host.Instance(),
                           &host);
}

}  // namespace cadhost::app
