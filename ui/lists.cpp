// Combo boxes and list boxes.
#include "ui/lists.h"

#include <algorithm>

namespace ui {

// Starts as a window-coloured box, 145 by 21, at the parent's origin, with no item selected.
ComboBox::ComboBox(Control& parent, std::u16string name) : Control(parent, std::move(name)) {
    SetColor(clWindow);
    SetBounds(0, 0, 145, 21);
}

void ComboBox::SetStyle(ComboStyle style) {
    style_ = style;
    // A drop-down list can only show an item's text, so switching to csDropDownList while nothing
    // is selected blanks whatever was typed. Display also collapses the selection.
    if (style_ == csDropDownList && itemIndex_ < 0) {
        Display(u"");
    }
    Notify(&ControlPeer::AppearanceChanged);
}

// Emptying the list empties the box too, as the system's combo box does.
void ComboBox::SetItems(std::vector<std::u16string> items) {
    items_ = std::move(items);
    // The old index may lie past the end of the new list, so the selection is dropped before the
    // text is blanked.
    itemIndex_ = -1;
    Display(u"");
    Notify(&ControlPeer::StateChanged);
}

void ComboBox::AddItem(const std::u16string& item) {
    // Appending moves no existing index, so itemIndex_ and the shown text stay as they were.
    items_.push_back(item);
    Notify(&ControlPeer::StateChanged);
}

void ComboBox::ClearItems() {
    SetItems({});
}

void ComboBox::SetItemIndex(int index) {
    // An out-of-range index, such as -2 or 5 on a three-item list, becomes -1 and blanks the text
    // rather than being refused.
    if (index < -1 || index >= static_cast<int>(items_.size())) {
        index = -1;
    }
    itemIndex_ = index;
    Display(index >= 0 ? items_[static_cast<size_t>(index)] : std::u16string());
    Notify(&ControlPeer::StateChanged);
}

int ComboBox::IndexOf(const std::u16string& text) const {
    // Matching is exact and case-sensitive. With duplicate items, the first one's index is
    // returned.
    auto it = std::find(items_.begin(), items_.end(), text);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void ComboBox::SelectAll() {
    selStart_ = 0;
    // Example: for "Hello" this gives selStart 0 and length 5. Only the peer is notified; no
    // handler runs.
    selLength_ = static_cast<int>(Text().size());
    Notify(&ControlPeer::StateChanged);
}

// Every path that replaces the text goes through here, which collapses the selection to empty at
// the start. Notifying and events are left to the caller.
void ComboBox::Display(const std::u16string& text) {
    StoreText(text);
    selStart_ = 0;
    selLength_ = 0;
}

void ComboBox::AssignText(const std::u16string& text) {
    // Example: with items {"a","b"} and text "c", index is -1. With csDropDownList the box then
    // shows nothing; with csDropDown it shows "c" with no item selected.
    const int index = IndexOf(text);
    itemIndex_ = index;
    Display(style_ == csDropDownList && index < 0 ? std::u16string() : text);
    Notify(&ControlPeer::StateChanged);
}

// The form designer's combo box runs OnSelect for a choice from the list and falls
// back to OnChange when the form has no OnSelect.
void ComboBox::SelectItem(int index) {
    // An out-of-range pick is ignored entirely: no state change, no notify and no event.
    if (index < 0 || index >= static_cast<int>(items_.size())) {
        return;
    }
    itemIndex_ = index;
    Display(items_[static_cast<size_t>(index)]);
    Notify(&ControlPeer::StateChanged);
    // This fires even when index is already the selected item. KeyChar avoids calling this in that
    // case.
    if (OnSelect) {
        OnSelect();
    } else if (OnChange) {
        OnChange();
    }
}

void ComboBox::ApplyText(const std::u16string& text, int selStart, int selLength) {
    // Comparing against the stored text keeps OnChange from firing when the native side only moved
    // the caret or the selection.
    const bool changed = text != Text();
    if (changed) {
        StoreText(text);
        // Typed text that happens to equal an item, such as "b", selects that item. Any other text
        // leaves itemIndex_ at -1.
        itemIndex_ = IndexOf(text);
    }
    const int size = static_cast<int>(text.size());
    // Clamping keeps the selection inside the new text. Example: for "abc", selStart 7 and length
    // 4 become start 3 and length 0.
    selStart_ = std::clamp(selStart, 0, size);
    selLength_ = std::clamp(selLength, 0, size - selStart_);
    Notify(&ControlPeer::StateChanged);
    if (changed && OnChange) {
        OnChange();
    }
}

// A drop-down list jumps to the next item beginning with the typed character; a box
// with an edit part takes the character as text.
void ComboBox::KeyChar(char16_t key) {
    if (style_ == csDropDownList) {
        // Control characters below a space, such as Backspace or Enter, do nothing here, and
        // neither does any key on an empty list.
        if (key < 0x20 || items_.empty()) {
            return;
        }
        // Only ASCII a to z are folded to upper case, so "b" matches "B", while other letters must
        // match exactly.
        auto fold = [](char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 0x20) : c; };
        const int n = static_cast<int>(items_.size());
        // The search starts after the current item, wraps around, and visits each item once.
        // Example: with n=3 and itemIndex_ -1, i runs 0, 1, 2; with itemIndex_ 1, i runs 2, 0, 1.
        for (int step = 1; step <= n; ++step) {
            const int i = (itemIndex_ + step + n) % n;
            const auto& item = items_[static_cast<size_t>(i)];
            if (!item.empty() && fold(item.front()) == fold(key)) {
                // The current item is reached last, so if it is the only match it stays selected
                // and no event fires.
                if (i != itemIndex_) {
                    SelectItem(i);
                }
                return;
            }
        }
        return;
    }
    // The key is applied to a copy of the text and selection. Only when ApplyKey reports a change
    // does ApplyText store the result, and it fires OnChange only if the text differs.
    EditState s{Text(), selStart_, selLength_};
    if (ApplyKey(s, key, 0, false)) {
        ApplyText(s.text, s.selStart, s.selLength);
    }
}

void ComboBox::SelectOnFocus(FocusReason reason) {
    // A mouse click puts the caret after the last character with nothing selected. Program or
    // keyboard focus selects everything only while autoSelect_ is set; otherwise the selection is
    // left as it was.
    if (reason == FocusReason::Mouse) {
        selStart_ = static_cast<int>(Text().size());
        selLength_ = 0;
        Notify(&ControlPeer::StateChanged);
    } else if (autoSelect_) {
        SelectAll();
    }
}

ListBox::ListBox(Control& parent, std::u16string name) : Control(parent, std::move(name)) {
    SetColor(clWindow);
    SetBounds(0, 0, 121, 97);
}

void ListBox::SetItems(std::vector<std::u16string> items) {
    items_ = std::move(items);
    // Unlike the combo box there is no text to blank; only the selection is dropped.
    itemIndex_ = -1;
    Notify(&ControlPeer::StateChanged);
}

void ListBox::AddItem(const std::u16string& item) {
    items_.push_back(item);
    Notify(&ControlPeer::StateChanged);
}

void ListBox::ClearItems() {
    SetItems({});
}

void ListBox::SetItemIndex(int index) {
    // Same rule as ComboBox::SetItemIndex: an out-of-range index becomes -1 and no event fires.
    if (index < -1 || index >= static_cast<int>(items_.size())) {
        index = -1;
    }
    itemIndex_ = index;
    Notify(&ControlPeer::StateChanged);
}

void ListBox::SetHorizontalExtent(int extent) {
    // A negative extent is stored as 0.
    horizontalExtent_ = std::max(extent, 0);
    Notify(&ControlPeer::AppearanceChanged);
}

void ListBox::SetAlwaysShowScrollBars(bool always) {
    alwaysShowScrollBars_ = always;
    Notify(&ControlPeer::AppearanceChanged);
}

std::u16string ListBox::SelectedText() const {
    // This relies on itemIndex_ being -1 or a valid index, which SetItems and SetItemIndex keep.
    return itemIndex_ >= 0 ? items_[static_cast<size_t>(itemIndex_)] : std::u16string();
}

void ListBox::ClickItem(int index) {
    // A click outside the list does nothing. A valid click fires Click even when the item was
    // already selected.
    if (index < 0 || index >= static_cast<int>(items_.size())) {
        return;
    }
    SetItemIndex(index);
    Click();
}

}  // namespace ui
