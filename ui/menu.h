// The main menu of a form: items with captions ("&" marks the accelerator, "&&" is
// a literal "&", "-" is a separator line), enabled, visible and checked states,
// OnClick, and sub-items.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/component.h"

namespace ui {

class MainMenu;

class MenuItem : public Component {
public:
    MenuItem(MainMenu& menu, std::u16string name = {});
    MenuItem(MenuItem& parent, std::u16string name = {});
    ~MenuItem() override;

    [[nodiscard]] Form* ParentForm() const override;
    [[nodiscard]] MainMenu* Menu() const { return menu_; }
    [[nodiscard]] MenuItem* ParentItem() const { return parentItem_; }
    [[nodiscard]] const std::vector<MenuItem*>& Items() const { return items_; }

    [[nodiscard]] const std::u16string& Caption() const { return caption_; }
    void SetCaption(const std::u16string& caption);
    [[nodiscard]] bool IsSeparator() const { return caption_ == u"-"; }
    [[nodiscard]] bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    [[nodiscard]] bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    // Visible (enabled) together with every parent item.
    [[nodiscard]] bool VisibleWithParents() const;
    [[nodiscard]] bool EnabledWithParents() const;

    // Fires OnClick (the program's click, or the user's choice of the item).
    void Click();
    std::function<void()> OnClick;

private:
    friend class MainMenu;
    static void Orphan(MenuItem& item);
    void Remove(MenuItem* item);
    MainMenu* menu_ = nullptr;
    MenuItem* parentItem_ = nullptr;
    std::vector<MenuItem*> items_;
    std::u16string caption_;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
};

class MainMenu : public Component {
public:
    // Becomes the form's menu bar.
    explicit MainMenu(Form& form, std::u16string name = {});
    ~MainMenu() override;

    [[nodiscard]] Form* ParentForm() const override { return form_; }
    [[nodiscard]] const std::vector<MenuItem*>& Items() const { return items_; }
    // Every item, depth first in menu order.
    [[nodiscard]] std::vector<MenuItem*> AllItems() const;

private:
    friend class MenuItem;
    friend class Form;
    void Remove(MenuItem* item);
    Form* form_ = nullptr;
    std::vector<MenuItem*> items_;
};

// The caption without its accelerator marks: "開く(&O)" -> "開く(O)", "A&&B" -> "A&B".
[[nodiscard]] std::u16string StripAccelerator(std::u16string_view caption);

}  // namespace ui
