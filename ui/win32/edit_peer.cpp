/*
 * Bridges a single-line system EDIT and the Edit model. Model changes reach the window through
 * Sync, TextChanged, StateChanged and AppearanceChanged; pushing_ is set around SetWindowTextW so
 * the EN_CHANGE and WM_SETTEXT it raises are not taken as the user's. Changes from the window come
 * back through Command (text the edit changed itself), TakeSelection (caret moves after keys and
 * clicks), ClipboardKey and WM_SETTEXT, each calling the model inside Guard. Typed characters
 * other than copy, cut and paste go on to the base WindowPeer handling.
 */
#include "ui/win32/edit_peer.h"

#include "platform/win32/wide.h"
#include "ui/form.h"
#include "ui/win32/native_ui.h"

namespace ui::win32 {

namespace {

constexpr char16_t kCopy = 0x03;
constexpr char16_t kPaste = 0x16;
constexpr char16_t kCut = 0x18;

// An alignment not listed falls back to ES_LEFT.
DWORD AlignmentStyle(Alignment alignment) {
    switch (alignment) {
        case taLeftJustify: return ES_LEFT;
        case taRightJustify: return ES_RIGHT;
        case taCenter: return ES_CENTER;
    }
    return ES_LEFT;
}

// The buffer is one longer for the terminating null and is shrunk to the count copied, so a failed
// read gives an empty string.
std::u16string WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::u16string text(static_cast<size_t>(length) + 1, u'\0');
    const int got = GetWindowTextW(window, reinterpret_cast<wchar_t*>(text.data()), length + 1);
    text.resize(static_cast<size_t>(got > 0 ? got : 0));
    return text;
}

}  // namespace

WindowPeer::Native EditPeer::Describe() const {
    // Alignment and read-only are set at creation; AppearanceChanged later updates read-only
    // through EM_SETREADONLY.
    DWORD style = ES_AUTOHSCROLL | AlignmentStyle(edit_.Alignment()) | (edit_.ReadOnly() ? ES_READONLY : 0);
    return {L"EDIT", style, WS_EX_CLIENTEDGE, true};
}

void EditPeer::Sync() {
    pushing_ = true;
    // The text is written before the selection is pushed, so that the selection falls within the
    // new text.
    SetWindowTextW(hwnd_, platform::win32::Wide(edit_.Text()));
    pushing_ = false;
    SendMessageW(hwnd_, EM_SETLIMITTEXT, static_cast<WPARAM>(edit_.MaxLength()), 0);
    PushSelection();
}

void EditPeer::TextChanged() {
    // Only text that differs is written back, so text the model took from the window through
    // Command is not pushed into the window again.
    if (hwnd_ != nullptr && WindowText(hwnd_) != edit_.Text()) {
        pushing_ = true;
        SetWindowTextW(hwnd_, platform::win32::Wide(edit_.Text()));
        pushing_ = false;
    }
}

void EditPeer::StateChanged() {
    PushSelection();
}

void EditPeer::AppearanceChanged() {
    if (hwnd_ == nullptr) {
        return;
    }
    SendMessageW(hwnd_, EM_SETREADONLY, edit_.ReadOnly() ? TRUE : FALSE, 0);
    SendMessageW(hwnd_, EM_SETLIMITTEXT, static_cast<WPARAM>(edit_.MaxLength()), 0);
    WindowPeer::AppearanceChanged();
}

void EditPeer::PushSelection() {
    if (hwnd_ != nullptr) {
        // EM_SETSEL takes a start and an end: SelStart 3 and SelLength 2 select characters 3 to 5.
        SendMessageW(hwnd_, EM_SETSEL, static_cast<WPARAM>(edit_.SelStart()),
                     static_cast<LPARAM>(edit_.SelStart() + edit_.SelLength()));
    }
}

// The caret or the selection moved under the user's hand (arrows, the mouse).
void EditPeer::TakeSelection() {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const int selStart = static_cast<int>(start);
    // A start of 6 and an end of 6 is a bare caret, with length 0.
    const int selLength = static_cast<int>(end - start);
    if (selStart != edit_.SelStart() || selLength != edit_.SelLength()) {
        // The text passes unchanged; only the selection moves.
        Guard([&] { edit_.ApplyText(edit_.Text(), selStart, selLength); });
    }
}

// Text the edit changed by itself (paste, cut, Delete, an IME's result).
void EditPeer::Command(WORD code) {
    if (code != EN_CHANGE || pushing_) {
        return;
    }
    const std::u16string text = WindowText(hwnd_);
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // Text and selection are read after the edit changed them, so the model gets both as the user
    // sees them.
    Guard([&] { edit_.ApplyText(text, static_cast<int>(start), static_cast<int>(end - start)); });
}

// Copy, cut and paste are the edit's own work, but the form's and the edit's
// OnKeyPress see the key first and may swallow it, as they see every key.
void EditPeer::ClipboardKey(UINT msg, WPARAM wParam, LPARAM lParam) {
    // The key is checked after each handler: a 0 left by the form's OnKeyPress skips the edit's
    // handler, and a 0 after both means the edit never gets the key.
    auto key = static_cast<char16_t>(wParam);
    Guard([&] {
        Form* form = edit_.ParentForm();
        if (form != nullptr && form->KeyPreview() && form->OnKeyPress) {
            form->OnKeyPress(key);
        }
        if (key != 0 && edit_.OnKeyPress) {
            edit_.OnKeyPress(key);
        }
    });
    if (key != 0) {
        // The edit's default handling receives the key as the handlers left it.
        Default(msg, key, lParam);
    }
}

LRESULT EditPeer::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_CHAR:
            if (wParam == kCopy || wParam == kPaste || wParam == kCut) {
                ClipboardKey(msg, wParam, lParam);
                return 0;
            }
            break;
        case WM_IME_CHAR:
            // An IME character is handled as a typed character, through the same model key path.
            return WindowPeer::Handle(WM_CHAR, wParam, lParam);
        case WM_SETTEXT:
            // Text set from outside the model (another program, a test driver): as the
            // program sets it.
            if (!pushing_) {
                std::u16string text = platform::win32::FromWide(reinterpret_cast<const wchar_t*>(lParam));
                // The text goes through SetText, as if the program set it; returning TRUE skips
                // the default handling.
                Guard([&] { edit_.SetText(text); });
                return TRUE;
            }
            break;
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_LBUTTONUP: {
            // Default handling runs first, so the selection is read after the edit has moved its
            // caret.
            LRESULT result = Default(msg, wParam, lParam);
            TakeSelection();
            return result;
        }
        default:
            break;
    }
    return WindowPeer::Handle(msg, wParam, lParam);
}

}  // namespace ui::win32
