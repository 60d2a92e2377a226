/*
 * Runs the box's OnPaint first, then fills the window with the box's colour and replays the canvas
 * record at the form's DPI, all inside PaintMessage's memory bitmap. Clicks are taken before
 * painting.
 */
#include "ui/win32/paint_peer.h"

#include "ui/application.h"
#include "ui/win32/canvas_replay.h"
#include "ui/win32/native_ui.h"

namespace ui::win32 {

LRESULT PaintBoxPeer::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (TrackClick(msg, lParam)) {
        return 0;
    }
    auto painted = PaintMessage(msg, [this](HDC dc, const RECT& client) {
        Guard([this] { box_.Paint(); });
        FillRect(dc, &client, ui_.Graphics().BrushOf(box_.Color()));
        ReplayCanvas(dc, box_.Canvas().Ops(), ui_.Graphics(), DisplayDpi());
    });
    return painted ? *painted : WindowPeer::Handle(msg, wParam, lParam);
}

}  // namespace ui::win32
