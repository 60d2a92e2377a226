// The menus of a form: its menu bar (MainMenu) and the items it adds to its window's
// system menu (SystemMenu, the title bar's menu). Items have captions ("&" marks the
// accelerator, "&&" is a literal "&", "-" is a separator line), enabled, visible and
// checked states, OnClick, and sub-items.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/component.h"

namespace ui {

class MenuRoot;

class MenuItem : public Component {
public:
    MenuItem(MenuRoot& menu, std::u16string name = {});
    MenuItem(MenuItem& parent, std::u16string name = {});
    ~MenuItem() override;

    [[nodiscard]] Form* ParentForm() const override;
    [[nodiscard]] MenuRoot* Menu() const { return menu_; }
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
    friend class MenuRoot;
    static void Orphan(MenuItem& item);
    void Remove(MenuItem* item);
    MenuRoot* menu_ = nullptr;
    MenuItem* parentItem_ = nullptr;
    std::vector<MenuItem*> items_;
    std::u16string caption_;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
};

// The top-level items of one menu of a form.
class MenuRoot : public Component {
public:
    ~MenuRoot() override;

    [[nodiscard]] Form* ParentForm() const override { return form_; }
    [[nodiscard]] const std::vector<MenuItem*>& Items() const { return items_; }
    // Every item, depth first in menu order.
    [[nodiscard]] std::vector<MenuItem*> AllItems() const;

protected:
    MenuRoot(Form& form, std::u16string name);
    Form* form_ = nullptr;

private:
    friend class MenuItem;
    void Remove(MenuItem* item);
    std::vector<MenuItem*> items_;
};

class MainMenu : public MenuRoot {
public:
    // Becomes the form's menu bar.
    explicit MainMenu(Form& form, std::u16string name = {});
    ~MainMenu() override;
};

// Items after the system's own (restore, move, size, minimise, maximise, close) in
// the form's system menu, set apart by a separator line. The system menu is there
// whether or not the form has a menu bar; a form has at most one SystemMenu.
class SystemMenu : public MenuRoot {
public:
    explicit SystemMenu(Form& form, std::u16string name = {});
    ~SystemMenu() override;
};

// The items of the form's menus in the order a choice by caption looks at them: the
// menu bar's, then the system menu's, each depth first.
[[nodiscard]] std::vector<MenuItem*> MenuItemsOf(const Form& form);

// The caption without its accelerator marks: "開く(&O)" -> "開く(O)", "A&&B" -> "A&B".
[[nodiscard]] std::u16string StripAccelerator(std::u16string_view caption);

}  // namespace ui
