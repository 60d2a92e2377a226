#include "ui/win32/scrollbar_peer.h"

namespace ui::win32 {

void ScrollBarPeer::StateChanged() {
    if (hwnd_ == nullptr) {
        return;
    }
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_POS | SIF_PAGE;
    info.nMin = bar_.Min();
    info.nMax = bar_.Max();
    info.nPage = 0;
    info.nPos = bar_.Position();
    SetScrollInfo(hwnd_, SB_CTL, &info, TRUE);
}

// An arrow (or the track beside the thumb) moves by SmallChange: the lower (right)
// one up, the upper (left) one down. The thumb sets the position it is dropped at.
void ScrollBarPeer::Scroll(WORD code, int position) {
    switch (code) {
        case SB_LINEUP:
        case SB_PAGEUP:
            Guard([this] { bar_.ArrowClick(false); });
            break;
        case SB_LINEDOWN:
        case SB_PAGEDOWN:
            Guard([this] { bar_.ArrowClick(true); });
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            Guard([this, position] { bar_.SetPosition(position); });
            break;
        case SB_TOP:
            Guard([this] { bar_.SetPosition(bar_.Min()); });
            break;
        case SB_BOTTOM:
            Guard([this] { bar_.SetPosition(bar_.Max()); });
            break;
        default:
            break;
    }
    StateChanged();  // a refused change puts the thumb back
}

}  // namespace ui::win32
