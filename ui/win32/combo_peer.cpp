/*
 * Keeps a system COMBOBOX and the ComboBox model in step in both directions. Model-to-window
 * pushes (Sync, BoundsChanged, StateChanged) set pushing_, so the notifications and WM_SETTEXT the
 * window raises in reply are ignored. Window-to-model paths (Command, Handle, InnerMessage) read
 * the window's chosen item, text or edit selection and hand it to the model inside Guard. Sync
 * runs once the window exists: it subclasses the inner edit window so that its keys, focus and
 * caret moves reach InnerMessage, then pushes bounds and state.
 */
#include "ui/win32/combo_peer.h"

#include "platform/win32/wide.h"
#include "ui/win32/native_ui.h"

namespace ui::win32 {

namespace {

// The height of the dropped list below the box.
constexpr int kListHeight = 200;

}  // namespace

WindowPeer::Native ComboPeer::Describe() const {
    // Only csDropDownList lacks an edit part; every other style gets an editable box that scrolls
    // sideways when the text is longer than the box.
    const DWORD style = combo_.Style() == csDropDownList ? CBS_DROPDOWNLIST : CBS_DROPDOWN | CBS_AUTOHSCROLL;
    return {L"COMBOBOX", style | WS_VSCROLL, 0, true};
}

void ComboPeer::Sync() {
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    // A drop-down list has no separate edit window, so hwndItem may be null or the combo itself;
    // only a distinct inner edit is subclassed.
    if (GetComboBoxInfo(hwnd_, &info) && info.hwndItem != nullptr && info.hwndItem != hwnd_) {
        SubclassInner(info.hwndItem);
    }
    BoundsChanged();
    StateChanged();
}

// The window's height includes the dropped list; the box itself is as high as its font.
void ComboPeer::BoundsChanged() {
    if (hwnd_ == nullptr) {
        return;
    }
    // At 96 DPI, a model height of 21 gives a window 221 px high, the box plus the dropped list.
    const RECT place = DisplayDpi().Px(combo_.Left(), combo_.Top(), combo_.Width(), combo_.Height() + kListHeight);
    pushing_ = true;
    SetWindowPos(hwnd_, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    pushing_ = false;
}

std::u16string ComboPeer::NativeText() const {
    const int length = GetWindowTextLengthW(hwnd_);
    // The buffer is one longer for the terminating null; it is shrunk to the count actually
    // copied, so a failed read yields an empty string.
    std::u16string text(static_cast<size_t>(length) + 1, u'\0');
    const int got = GetWindowTextW(hwnd_, reinterpret_cast<wchar_t*>(text.data()), length + 1);
    text.resize(static_cast<size_t>(got > 0 ? got : 0));
    return text;
}

void ComboPeer::StateChanged() {
    if (hwnd_ == nullptr) {
        return;
    }
    pushing_ = true;
    // The list is rebuilt only when the items differ from shown_, so a selection or text change
    // does not refill it.
    if (shown_ != combo_.Items()) {
        SendMessageW(hwnd_, CB_RESETCONTENT, 0, 0);
        for (const std::u16string& item : combo_.Items()) {
            SendMessageW(hwnd_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(platform::win32::Wide(item)));
        }
        shown_ = combo_.Items();
    }
    // An ItemIndex of -1 clears the list's selection.
    SendMessageW(hwnd_, CB_SETCURSEL, static_cast<WPARAM>(combo_.ItemIndex()), 0);
    if (combo_.Style() == csDropDown) {
        // The text is written only when it differs, so the text the user just typed is not set
        // again.
        if (NativeText() != combo_.Text()) {
            SetWindowTextW(hwnd_, platform::win32::Wide(combo_.Text()));
        }
        // MAKELPARAM packs start and end into 16-bit halves: SelStart 2 and SelLength 3 select
        // characters 2 to 5.
        SendMessageW(hwnd_, CB_SETEDITSEL, 0, MAKELPARAM(combo_.SelStart(), combo_.SelStart() + combo_.SelLength()));
    }
    pushing_ = false;
}

// The edit part's caret or selection moved under the user's hand.
void ComboPeer::TakeEditSelection() {
    // Only csDropDown has an edit part whose caret the model tracks.
    if (combo_.Style() != csDropDown) {
        return;
    }
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(hwnd_, CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const int selStart = static_cast<int>(start);
    // A start of 4 and an end of 4 is a bare caret, with length 0.
    const int selLength = static_cast<int>(end - start);
    if (selStart != combo_.SelStart() || selLength != combo_.SelLength()) {
        // The text passes unchanged; only the selection moves.
        Guard([&] { combo_.ApplyText(combo_.Text(), selStart, selLength); });
    }
}

void ComboPeer::Command(WORD code) {
    // Notifications caused by the peer's own pushes are dropped, or the model would hear its own
    // value back as the user's.
    if (pushing_) {
        return;
    }
    if (code == CBN_SELCHANGE) {
        const int index = static_cast<int>(SendMessageW(hwnd_, CB_GETCURSEL, 0, 0));
        // CB_GETCURSEL returns -1 when nothing is chosen; the model is then left untouched.
        if (index >= 0) {
            Guard([&] { combo_.SelectItem(index); });
        }
    } else if (code == CBN_EDITCHANGE) {
        const std::u16string text = NativeText();
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(hwnd_, CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        Guard([&] { combo_.ApplyText(text, static_cast<int>(start), static_cast<int>(end - start)); });
    }
}

LRESULT ComboPeer::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_CHAR:
            // The model learns the caret before the character is handled, so the key is placed
            // where the user sees the caret.
            TakeEditSelection();
            break;
        case WM_SETTEXT:
            // Text set from outside the model: as the user's text in the edit part.
            if (!pushing_ && combo_.Style() == csDropDown) {
                const std::u16string text = platform::win32::FromWide(reinterpret_cast<const wchar_t*>(lParam));
                // The caret goes to the end of the new text with nothing selected: a 5-character
                // text gives SelStart 5 and SelLength 0. Returning TRUE skips the default
                // handling.
                Guard([&] { combo_.ApplyText(text, static_cast<int>(text.size()), 0); });
                return TRUE;
            }
            break;
        default:
            break;
    }
    return WindowPeer::Handle(msg, wParam, lParam);
}

LRESULT ComboPeer::InnerMessage(HWND inner, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_CHAR:
            if (wParam == 0x03 || wParam == 0x16 || wParam == 0x18) {
                break;  // copy, paste and cut are the edit's own; a change comes back as CBN_EDITCHANGE
            }
            TakeEditSelection();
            // Other characters take the peer's own WM_CHAR handling instead of the inner edit's
            // default, so the model decides what is inserted.
            return WindowPeer::Handle(WM_CHAR, wParam, lParam);
        case WM_SETFOCUS: {
            // Default handling runs first; the layer is told of the focus afterwards.
            LRESULT result = DefSubclassProc(inner, msg, wParam, lParam);
            ui_.NativeFocus(*this);
            return result;
        }
        case WM_KEYUP:
        case WM_LBUTTONUP: {
            // The selection is read after the edit has moved its caret for the key or the click.
            LRESULT result = DefSubclassProc(inner, msg, wParam, lParam);
            TakeEditSelection();
            return result;
        }
        default:
            break;
    }
    return DefSubclassProc(inner, msg, wParam, lParam);
}

}  // namespace ui::win32
