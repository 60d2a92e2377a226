// Combo boxes and list boxes.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/edit.h"

namespace ui {

// A drop-down list; with csDropDown its text can also be typed.
class ComboBox : public Control {
public:
    explicit ComboBox(Control& parent, std::u16string name = {});

    [[nodiscard]] ComboStyle Style() const { return style_; }
    void SetStyle(ComboStyle style);
    [[nodiscard]] const std::vector<std::u16string>& Items() const { return items_; }
    // Replacing or clearing the items leaves no item selected (the text stays with csDropDown).
    void SetItems(std::vector<std::u16string> items);
    void AddItem(const std::u16string& item);
    void ClearItems();
    // -1: no item. Setting it shows the item's text; no event fires.
    [[nodiscard]] int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    [[nodiscard]] int IndexOf(const std::u16string& text) const;
    [[nodiscard]] bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool autoSelect) { autoSelect_ = autoSelect; }
    [[nodiscard]] int SelStart() const { return selStart_; }
    [[nodiscard]] int SelLength() const { return selLength_; }
    void SelectAll();

    // The user picks an item from the list: OnSelect, or OnChange when there is no OnSelect.
    void SelectItem(int index);
    // The native edit part changed its text: take it over and fire OnChange.
    void ApplyText(const std::u16string& text, int selStart, int selLength);

    std::function<void()> OnChange;
    std::function<void()> OnSelect;

protected:
    // The program sets the text: the matching item becomes selected (with
    // csDropDownList a text that is no item empties it); no event fires.
    void AssignText(const std::u16string& text) override;
    void KeyChar(char16_t key) override;
    void SelectOnFocus(FocusReason reason) override;

private:
    void Display(const std::u16string& text);
    std::vector<std::u16string> items_;
    int itemIndex_ = -1;
    ComboStyle style_ = csDropDown;
    bool autoSelect_ = true;
    int selStart_ = 0;
    int selLength_ = 0;
};

class ListBox : public Control {
public:
    explicit ListBox(Control& parent, std::u16string name = {});

    [[nodiscard]] const std::vector<std::u16string>& Items() const { return items_; }
    void SetItems(std::vector<std::u16string> items);
    void AddItem(const std::u16string& item);
    void ClearItems();
    [[nodiscard]] int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);  // no event
    // Width in pixels the horizontal scroll bar scrolls over.
    [[nodiscard]] int HorizontalExtent() const { return horizontalExtent_; }
    void SetHorizontalExtent(int extent);
    // Both scroll bars always shown, also when nothing needs scrolling.
    [[nodiscard]] bool AlwaysShowScrollBars() const { return alwaysShowScrollBars_; }
    void SetAlwaysShowScrollBars(bool always);
    // The selected item's text (empty without a selection).
    [[nodiscard]] std::u16string SelectedText() const;

    // The user clicks an item: it becomes selected, then OnClick.
    void ClickItem(int index);

private:
    std::vector<std::u16string> items_;
    int itemIndex_ = -1;
    int horizontalExtent_ = 0;
    bool alwaysShowScrollBars_ = false;
};

}  // namespace ui
