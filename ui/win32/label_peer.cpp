/*
 * Paints a label's caption itself in a window of its own class, in the label's colour, font and
 * alignment, engraved when the label or a parent is disabled. Handle passes clicks to TrackClick
 * and paint messages to Paint; everything else goes to the base handler.
 */
#include "ui/win32/label_peer.h"

#include "platform/win32/wide.h"
#include "ui/menu.h"
#include "ui/win32/gdi.h"
#include "ui/win32/native_ui.h"

namespace ui::win32 {

namespace {

// Any value outside the three listed falls back to left alignment.
UINT AlignmentFlags(Alignment alignment) {
    switch (alignment) {
        case taLeftJustify: return DT_LEFT;
        case taRightJustify: return DT_RIGHT;
        case taCenter: return DT_CENTER;
    }
    return DT_LEFT;
}

}  // namespace

// A disabled label is drawn engraved, as the form designer's labels are: the text
// in the highlight colour one pixel down and right, then in the shadow colour.
void LabelPeer::Paint(HDC dc) {
    RECT r{};
    GetClientRect(hwnd_, &r);
    // The label's colour fills the whole client area first; the text then goes over it with a
    // transparent background.
    FillRect(dc, &r, ui_.Graphics().BrushOf(label_.Color()));
    HGDIOBJ oldFont = SelectObject(dc, ui_.Graphics().FontOf(label_.Font(), DisplayDpi()));
    SetBkMode(dc, TRANSPARENT);
    // DT_NOCLIP draws without clipping to the rectangle, which also lets the engraved copy extend
    // one pixel past it.
    const UINT flags = AlignmentFlags(label_.Alignment()) | DT_EXPANDTABS | DT_NOCLIP;
    const wchar_t* text = platform::win32::Wide(label_.Caption());
    // EnabledWithParents means that a disabled parent also gives the engraved look.
    if (label_.EnabledWithParents()) {
        SetTextColor(dc, ToColorRef(label_.Font().Color));
        DrawTextW(dc, text, -1, &r, flags);
    } else {
        RECT shifted{r.left + 1, r.top + 1, r.right + 1, r.bottom + 1};
        SetTextColor(dc, ToColorRef(clBtnHighlight));
        DrawTextW(dc, text, -1, &shifted, flags);
        SetTextColor(dc, ToColorRef(clBtnShadow));
        DrawTextW(dc, text, -1, &r, flags);
    }
    SelectObject(dc, oldFont);
}

LRESULT LabelPeer::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    // Clicks are checked before painting and the base handler, so a message TrackClick consumes
    // goes nowhere else.
    if (TrackClick(msg, lParam)) {
        return 0;
    }
    if (auto painted = PaintMessage(msg, [this](HDC dc, const RECT&) { Paint(dc); })) {
        return *painted;
    }
    return WindowPeer::Handle(msg, wParam, lParam);
}

}  // namespace ui::win32
