/*
 * Draws a speed button in the layer itself. It fills the button's colour, then draws a sunken edge
 * when down, or a raised edge unless flat. On top goes either its glyph, centred and scaled to the
 * form's DPI, or its caption, centred on one line. Clicks go through the shared click tracking,
 * and painting goes through PaintMessage's memory bitmap.
 */
#include "ui/win32/speed_peer.h"

#include "platform/win32/wide.h"
#include "ui/win32/native_ui.h"

namespace ui::win32 {

namespace {

// The pictures are drawn for 96 DPI; at another DPI they take the scaled size, each
// of their pixels a block of the window's (no smoothing, which would blur their lines).
void DrawGlyph(HDC dc, HBITMAP glyph, const RECT& r, bool down, Dpi dpi) {
    BITMAP info{};
    GetObjectW(glyph, sizeof(info), &info);
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, glyph);
    // The transparent colour is taken from the bottom-left pixel, so every pixel of that colour
    // anywhere in the glyph is left undrawn.
    const COLORREF transparent = GetPixel(source, 0, info.bmHeight - 1);
    // A pressed button shifts the glyph by one scaled pixel right and down, so it looks pushed in.
    const int shift = down ? dpi.Px(1) : 0;
    const int width = dpi.Px(info.bmWidth);
    const int height = dpi.Px(info.bmHeight);
    const int x = r.left + (r.right - r.left - width) / 2 + shift;
    const int y = r.top + (r.bottom - r.top - height) / 2 + shift;
    // COLORONCOLOR drops or repeats whole pixels instead of blending them, which keeps each source
    // pixel a solid block when scaled up.
    SetStretchBltMode(dc, COLORONCOLOR);
    TransparentBlt(dc, x, y, width, height, source, 0, 0, info.bmWidth, info.bmHeight, transparent);
    // The glyph is deselected before the memory DC is deleted, so the bitmap, which belongs to the
    // caller, is left intact.
    SelectObject(source, old);
    DeleteDC(source);
}

}  // namespace

void SpeedButtonPeer::Paint(HDC dc, const RECT& r) {
    FillRect(dc, &r, ui_.Graphics().BrushOf(button_.Color()));
    RECT frame = r;
    if (button_.Down()) {
        DrawEdge(dc, &frame, BDR_SUNKENOUTER, BF_RECT);
    } else if (!button_.Flat()) {
        DrawEdge(dc, &frame, BDR_RAISEDINNER, BF_RECT);
    }
    // The glyph takes precedence: the caption is drawn only when Picture gives no bitmap for the
    // glyph's name.
    if (HBITMAP glyph = ui_.Picture(button_.Glyph()); glyph != nullptr) {
        DrawGlyph(dc, glyph, r, button_.Down(), DisplayDpi());
    } else if (!button_.Caption().empty()) {
        HGDIOBJ oldFont = SelectObject(dc, ui_.Graphics().FontOf(button_.Font(), DisplayDpi()));
        SetBkMode(dc, TRANSPARENT);
        // A button that is disabled itself or through any parent shows its caption in the system's
        // grey text colour.
        SetTextColor(dc, ToColorRef(button_.EnabledWithParents() ? button_.Font().Color : clGrayText));
        RECT text = r;
        DrawTextW(dc, platform::win32::Wide(button_.Caption()), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        SelectObject(dc, oldFont);
    }
}

LRESULT SpeedButtonPeer::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (TrackClick(msg, lParam)) {
        return 0;
    }
    if (auto painted = PaintMessage(msg, [this](HDC dc, const RECT& client) { Paint(dc, client); })) {
        return *painted;
    }
    return WindowPeer::Handle(msg, wParam, lParam);
}

}  // namespace ui::win32
