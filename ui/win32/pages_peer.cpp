#include "ui/win32/pages_peer.h"

#include "platform/win32/wide.h"
#include "ui/win32/canvas_replay.h"
#include "ui/win32/native_ui.h"

namespace ui::win32 {

WindowPeer::Native PagesPeer::Describe() const {
    const DWORD style = WS_CLIPCHILDREN | (pages_.OwnerDraw() ? TCS_OWNERDRAWFIXED : 0);
    return {WC_TABCONTROLW, style, 0, true};
}

void PagesPeer::StateChanged() {
    if (hwnd_ == nullptr) {
        return;
    }
    std::vector<std::u16string> captions;
    for (int i = 0; i < pages_.PageCount(); ++i) {
        captions.push_back(pages_.Page(i)->Caption());
    }
    if (captions != tabs_) {
        SendMessageW(hwnd_, TCM_DELETEALLITEMS, 0, 0);
        for (size_t i = 0; i < captions.size(); ++i) {
            TCITEMW item{};
            item.mask = TCIF_TEXT;
            item.pszText = const_cast<wchar_t*>(platform::win32::Wide(captions[i]));
            SendMessageW(hwnd_, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
        }
        tabs_ = std::move(captions);
    }
    // The tabs are as high as the model makes them, so that what OnDrawTab draws fits.
    if (pages_.PageCount() > 0) {
        const Rect tab = pages_.TabRect(0);
        const Dpi dpi = DisplayDpi();
        SendMessageW(hwnd_, TCM_SETITEMSIZE, 0, MAKELPARAM(dpi.Px(tab.Width()), dpi.Px(tab.Height())));
    }
    SendMessageW(hwnd_, TCM_SETCURSEL, static_cast<WPARAM>(pages_.ActivePageIndex()), 0);
}

void PagesPeer::AppearanceChanged() {
    WindowPeer::AppearanceChanged();
    StateChanged();
}

// The tab control has already moved to the tab the user chose; it goes back until
// the model has decided, and then shows the model's page.
LRESULT PagesPeer::Notification(NMHDR& header) {
    if (header.code == TCN_SELCHANGE) {
        const int chosen = static_cast<int>(SendMessageW(hwnd_, TCM_GETCURSEL, 0, 0));
        SendMessageW(hwnd_, TCM_SETCURSEL, static_cast<WPARAM>(pages_.ActivePageIndex()), 0);
        Guard([this, chosen] { pages_.SelectPage(chosen); });
        StateChanged();
    }
    return 0;
}

// The model draws every tab where it would put them; each is moved onto the tab
// the system laid out, and what falls outside that tab is clipped.
bool PagesPeer::DrawItem(DRAWITEMSTRUCT& item) {
    const int index = static_cast<int>(item.itemID);
    Guard([this] { pages_.PaintTabs(); });
    const Rect model = pages_.TabRect(index);
    const Dpi dpi = DisplayDpi();
    const POINT offset{dpi.Model(item.rcItem.left) - model.Left, dpi.Model(item.rcItem.top) - model.Top};
    const int saved = SaveDC(item.hDC);
    IntersectClipRect(item.hDC, item.rcItem.left, item.rcItem.top, item.rcItem.right, item.rcItem.bottom);
    FillRect(item.hDC, &item.rcItem, ui_.Graphics().BrushOf(pages_.Color()));
    ReplayCanvas(item.hDC, pages_.Canvas().Ops(), ui_.Graphics(), dpi, offset);
    RestoreDC(item.hDC, saved);
    return true;
}

}  // namespace ui::win32
