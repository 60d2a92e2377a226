#include "ui/win32/paint_peer.h"

#include "ui/application.h"
#include "ui/win32/canvas_replay.h"
#include "ui/win32/native_ui.h"

namespace ui::win32 {

LRESULT PaintBoxPeer::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (TrackClick(msg, lParam)) {
        return 0;
    }
    switch (msg) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT ps{};
            HDC dc = BeginPaint(hwnd_, &ps);
            Guard([this] { box_.Paint(); });
            RECT r{};
            GetClientRect(hwnd_, &r);
            PaintBuffered(dc, r.right, r.bottom, [&](HDC memory) {
                FillRect(memory, &r, ui_.Graphics().BrushOf(box_.Color()));
                ReplayCanvas(memory, box_.Canvas().Ops(), ui_.Graphics());
            });
            EndPaint(hwnd_, &ps);
            return 0;
        }
        default:
            return WindowPeer::Handle(msg, wParam, lParam);
    }
}

}  // namespace ui::win32
