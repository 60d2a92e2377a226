// Edit boxes: typed keys, the caret and the selection, OnChange.
#include "ui/edit.h"

#include <algorithm>

namespace ui {

namespace {

// Keeps the selection inside the text. With "abc", selStart 5 and selLength 2 become 3 and 0.
// Erase and replace need valid indexes, so this must run first.
void Clamp(EditState& s) {
    const int size = static_cast<int>(s.text.size());
    s.selStart = std::clamp(s.selStart, 0, size);
    s.selLength = std::clamp(s.selLength, 0, size - s.selStart);
}

// UTF-16 surrogate ranges: a high unit followed by a low unit encodes one character outside the
// basic plane.
bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

}  // namespace

bool ApplyKey(EditState& s, char16_t key, int maxLength, bool digitsOnly) {
    Clamp(s);
    if (key == kKeyBackspace) {
        // Deleting a selection leaves the caret at its start.
        if (s.selLength > 0) {
            s.text.erase(static_cast<size_t>(s.selStart), static_cast<size_t>(s.selLength));
            s.selLength = 0;
            return true;
        }
        // With nothing before the caret, false means the caller stores nothing and fires no
        // OnChange.
        if (s.selStart == 0) {
            return false;
        }
        // A character outside the basic plane goes as a whole.
        int count = 1;
        // "a" followed by one emoji is 3 units; with the caret at 3, both units go and the caret
        // moves to 1.
        if (s.selStart >= 2 && IsLowSurrogate(s.text[s.selStart - 1]) && IsHighSurrogate(s.text[s.selStart - 2])) {
            count = 2;
        }
        s.selStart -= count;
        s.text.erase(static_cast<size_t>(s.selStart), static_cast<size_t>(count));
        return true;
    }
    if (key < 0x20 || key == 0x7F) {
        return false;  // Enter, Tab, Escape and the control keys are never text
    }
    if (digitsOnly && (key < u'0' || key > u'9')) {
        return false;
    }
    // The typed key replaces the selection. With maxLength 5 and "abcde", a selection of 2 gives 4
    // and is accepted; no selection gives 6 and is refused.
    const int after = static_cast<int>(s.text.size()) - s.selLength + 1;
    if (maxLength > 0 && after > maxLength) {
        return false;
    }
    s.text.replace(static_cast<size_t>(s.selStart), static_cast<size_t>(s.selLength), 1, key);
    s.selStart += 1;
    s.selLength = 0;
    return true;
}

Edit::Edit(Control& parent, std::u16string name) : Control(parent, std::move(name)) {
    SetColor(clWindow);
    SetBounds(0, 0, 121, 21);
}

void Edit::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    Notify(&ControlPeer::AppearanceChanged);
}

void Edit::SetNumbersOnly(bool numbersOnly) {
    numbersOnly_ = numbersOnly;
    Notify(&ControlPeer::AppearanceChanged);
}

void Edit::SetAlignment(ui::Alignment alignment) {
    alignment_ = alignment;
    Notify(&ControlPeer::AppearanceChanged);
}

// Clamped to the current text length, for example 10 on "abc" gives 3.
void Edit::SetSelStart(int start) {
    selStart_ = std::clamp(start, 0, static_cast<int>(Text().size()));
    selLength_ = 0;
    Notify(&ControlPeer::StateChanged);
}

void Edit::SetSelLength(int length) {
    // Bounded by the current selStart_, so call SetSelStart before SetSelLength; the other order
    // loses the length.
    selLength_ = std::clamp(length, 0, static_cast<int>(Text().size()) - selStart_);
    Notify(&ControlPeer::StateChanged);
}

std::u16string Edit::SelText() const {
    return Text().substr(static_cast<size_t>(selStart_), static_cast<size_t>(selLength_));
}

void Edit::SetSelText(const std::u16string& text) {
    std::u16string next = Text();
    next.replace(static_cast<size_t>(selStart_), static_cast<size_t>(selLength_), text);
    // The caret ends after the inserted text: selStart 2 plus "xy" gives 4.
    ApplyText(next, selStart_ + static_cast<int>(text.size()), 0);
}

void Edit::SelectAll() {
    selStart_ = 0;
    selLength_ = static_cast<int>(Text().size());
    Notify(&ControlPeer::StateChanged);
}

// Setting the text puts the caret at the start, as the system edit does.
void Edit::AssignText(const std::u16string& text) {
    // The caret is reset even when the text is the same. That case only notifies the peer and
    // fires no OnChange.
    selStart_ = 0;
    selLength_ = 0;
    if (text == Text()) {
        Notify(&ControlPeer::StateChanged);
        return;
    }
    StoreText(text);
    if (OnChange) {
        OnChange();
    }
}

void Edit::ApplyText(const std::u16string& text, int selStart, int selLength) {
    const bool changed = text != Text();
    if (changed) {
        // The text is stored before clamping, so the caret is checked against the new text.
        // OnChange runs last and sees both.
        StoreText(text);
    }
    EditState s{Text(), selStart, selLength};
    Clamp(s);
    selStart_ = s.selStart;
    selLength_ = s.selLength;
    Notify(&ControlPeer::StateChanged);
    if (changed && OnChange) {
        OnChange();
    }
}

void Edit::KeyChar(char16_t key) {
    if (readOnly_) {
        return;
    }
    EditState s{Text(), selStart_, selLength_};
    // Every accepted key goes through ApplyText, so each key that changes the text fires OnChange
    // once.
    if (ApplyKey(s, key, maxLength_, numbersOnly_)) {
        ApplyText(s.text, s.selStart, s.selLength);
    }
}

void Edit::SelectOnFocus(FocusReason reason) {
    // A mouse click, also on an edit that already has the focus, puts the caret at the end. Focus
    // by keyboard or program selects all only with autoSelect_.
    if (reason == FocusReason::Mouse) {
        selStart_ = static_cast<int>(Text().size());
        selLength_ = 0;
        Notify(&ControlPeer::StateChanged);
    } else if (autoSelect_) {
        SelectAll();
    }
}

}  // namespace ui
