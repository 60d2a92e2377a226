/*
 * Paints box controls natively. A panel gets a raised inner edge on its fill colour, a group box
 * gets an etched frame under its caption, and any other look gets only the fill. Handle lets click
 * tracking, then painting, take a message before the window peer's default handling.
 */
#include "ui/win32/box_peer.h"

#include "platform/win32/wide.h"
#include "ui/win32/gdi.h"
#include "ui/win32/native_ui.h"

namespace ui::win32 {

namespace {

constexpr int kCaptionIndent = 8;

}  // namespace

// The group box's frame runs through the middle of its caption line; the caption
// sits on the box's own colour over the frame.
void BoxPeer::Paint(HDC dc) {
    Control& control = Model();
    RECT r{};
    GetClientRect(hwnd_, &r);
    FillRect(dc, &r, ui_.Graphics().BrushOf(control.Color()));
    if (look_ == Look::Panel) {
        DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
        return;
    }
    if (look_ != Look::Group) {
        return;
    }
    HGDIOBJ oldFont = SelectObject(dc, ui_.Graphics().FontOf(control.Font(), DisplayDpi()));
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    // The frame's top edge sits half a text line down, for example 8 px with 16 px text, so it
    // crosses the caption line.
    RECT frame{r.left, r.top + tm.tmHeight / 2, r.right, r.bottom};
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    const std::u16string& caption = control.Caption();
    if (!caption.empty()) {
        const wchar_t* text = platform::win32::Wide(caption);
        RECT box{r.left + kCaptionIndent, r.top, r.right, r.top + tm.tmHeight};
        // DT_CALCRECT only measures and shrinks box to the caption. The 2 extra pixels are then
        // filled so the frame stops short of the text.
        DrawTextW(dc, text, -1, &box, DT_LEFT | DT_SINGLELINE | DT_CALCRECT);
        box.right += 2;
        FillRect(dc, &box, ui_.Graphics().BrushOf(control.Color()));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, ToColorRef(control.EnabledWithParents() ? control.Font().Color : clGrayText));
        DrawTextW(dc, text, -1, &box, DT_LEFT | DT_SINGLELINE);
    }
    SelectObject(dc, oldFont);
}

LRESULT BoxPeer::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (TrackClick(msg, lParam)) {
        return 0;
    }
    if (auto painted = PaintMessage(msg, [this](HDC dc, const RECT&) { Paint(dc); })) {
        return *painted;
    }
    return WindowPeer::Handle(msg, wParam, lParam);
}

}  // namespace ui::win32
