/*
 * Shows a ListBox model as a system LISTBOX with both scroll bars and a client edge. Sync pushes
 * the horizontal extent first, then the items and the selection. StateChanged refills the items
 * only when they differ from the copy kept in shown_, and a selection the user makes goes to the
 * model's ClickItem under Guard.
 */
#include "ui/win32/list_peer.h"

#include "platform/win32/wide.h"

namespace ui::win32 {

WindowPeer::Native ListBoxPeer::Describe() const {
    DWORD style = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL;
    if (list_.AlwaysShowScrollBars()) {
        style |= LBS_DISABLENOSCROLL;
    }
    return {L"LISTBOX", style, WS_EX_CLIENTEDGE, true};
}

void ListBoxPeer::Sync() {
    AppearanceChanged();
    StateChanged();
}

void ListBoxPeer::StateChanged() {
    if (hwnd_ == nullptr) {
        return;
    }
    // Resetting clears the selection and scroll position, so the list is refilled only when its
    // items really differ from those last added.
    if (shown_ != list_.Items()) {
        SendMessageW(hwnd_, LB_RESETCONTENT, 0, 0);
        for (const std::u16string& item : list_.Items()) {
            SendMessageW(hwnd_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(platform::win32::Wide(item)));
        }
        shown_ = list_.Items();
    }
    SendMessageW(hwnd_, LB_SETCURSEL, static_cast<WPARAM>(list_.ItemIndex()), 0);
    if (list_.AlwaysShowScrollBars()) {
        ShowScrollBar(hwnd_, SB_BOTH, TRUE);
    }
}

void ListBoxPeer::AppearanceChanged() {
    if (hwnd_ == nullptr) {
        return;
    }
    SendMessageW(hwnd_, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(list_.HorizontalExtent()), 0);
    WindowPeer::AppearanceChanged();
}

void ListBoxPeer::Command(WORD code) {
    if (code == LBN_SELCHANGE) {
        // LB_GETCURSEL gives -1 when no item is selected, and that index reaches ClickItem
        // unchanged.
        const int index = static_cast<int>(SendMessageW(hwnd_, LB_GETCURSEL, 0, 0));
        Guard([this, index] { list_.ClickItem(index); });
    }
}

}  // namespace ui::win32
