// The menu bar, the system menu's items and the items themselves.
#include "ui/menu.h"

#include <algorithm>

#include "ui/form.h"

namespace ui {

// A top-level item joins its menu's list as soon as it is built. The peer is told only if the menu
// already has one.
MenuItem::MenuItem(MenuRoot& menu, std::u16string name) : Component(std::move(name)), menu_(&menu) {
    menu.items_.push_back(this);
    if (menu.Peer() != nullptr) {
        menu.Peer()->ChildAdded(*this);
    }
}

// A sub-item shares its parent's menu but is listed only in the parent's items_. The menu's own
// items_ holds top-level items only.
MenuItem::MenuItem(MenuItem& parent, std::u16string name)
    : Component(std::move(name)), menu_(parent.menu_), parentItem_(&parent) {
    parent.items_.push_back(this);
    if (parent.Peer() != nullptr) {
        parent.Peer()->ChildAdded(*this);
    }
}

// Items left behind by their parent or menu keep working as loose items.
void MenuItem::Orphan(MenuItem& item) {
    // Only menu_ is cleared, recursively; parentItem_ links below the first level stay. The loose
    // subtree therefore keeps its shape, while ParentForm returns null for all of it.
    item.menu_ = nullptr;
    for (MenuItem* sub : item.items_) {
        Orphan(*sub);
    }
}

MenuItem::~MenuItem() {
    // Children are cut loose first, so their own destructors later call Remove on neither this
    // dying item nor the menu.
    for (MenuItem* item : items_) {
        item->parentItem_ = nullptr;
        Orphan(*item);
    }
    // An item with a parent leaves only its parent's list. Only a top-level item is removed from
    // the menu.
    if (parentItem_ != nullptr) {
        parentItem_->Remove(this);
    } else if (menu_ != nullptr) {
        menu_->Remove(this);
    }
}

void MenuItem::Remove(MenuItem* item) {
    // Erase-remove drops every copy of the pointer. An absent pointer changes nothing but still
    // notifies.
    items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
    Notify(&ControlPeer::StateChanged);
}

Form* MenuItem::ParentForm() const {
    return menu_ != nullptr ? menu_->ParentForm() : nullptr;
}

void MenuItem::SetCaption(const std::u16string& caption) {
    caption_ = caption;
    Notify(&ControlPeer::TextChanged);
}

void MenuItem::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Notify(&ControlPeer::EnabledChanged);
}

void MenuItem::SetVisible(bool visible) {
    visible_ = visible;
    Notify(&ControlPeer::VisibleChanged);
}

void MenuItem::SetChecked(bool checked) {
    checked_ = checked;
    Notify(&ControlPeer::StateChanged);
}

bool MenuItem::VisibleWithParents() const {
    // Walks up through parentItem_ until null. Example: a sub-item of a hidden item counts as
    // hidden even though its own visible_ is true.
    for (const MenuItem* item = this; item != nullptr; item = item->parentItem_) {
        if (!item->visible_) {
            return false;
        }
    }
    return true;
}

bool MenuItem::EnabledWithParents() const {
    for (const MenuItem* item = this; item != nullptr; item = item->parentItem_) {
        if (!item->enabled_) {
            return false;
        }
    }
    return true;
}

void MenuItem::Click() {
    if (OnClick) {
        OnClick();
    }
}

MenuRoot::MenuRoot(Form& form, std::u16string name) : Component(std::move(name)), form_(&form) {}

// The items are not deleted, only cut loose. They can outlive the menu without holding a dangling
// menu_.
MenuRoot::~MenuRoot() {
    for (MenuItem* item : items_) {
        MenuItem::Orphan(*item);
    }
}

void MenuRoot::Remove(MenuItem* item) {
    items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
    Notify(&ControlPeer::StateChanged);
}

MainMenu::MainMenu(Form& form, std::u16string name) : MenuRoot(form, std::move(name)) {
    form.SetMenu(this);
}

MainMenu::~MainMenu() {
    // The form is cleared only if it still points at this menu, so a later MainMenu already set on
    // the same form is left in place.
    if (form_ != nullptr && form_->Menu() == this) {
        form_->SetMenu(nullptr);
    }
}

SystemMenu::SystemMenu(Form& form, std::u16string name) : MenuRoot(form, std::move(name)) {
    form.SetSystemMenu(this);
}

SystemMenu::~SystemMenu() {
    if (form_ != nullptr && form_->SystemMenu() == this) {
        form_->SetSystemMenu(nullptr);
    }
}

namespace {

// Pre-order, each item before its sub-items. Example: File, File/Open, File/Exit, Edit.
void Collect(const std::vector<MenuItem*>& items, std::vector<MenuItem*>& out) {
    for (MenuItem* item : items) {
        out.push_back(item);
        Collect(item->Items(), out);
    }
}

}  // namespace

std::vector<MenuItem*> MenuRoot::AllItems() const {
    std::vector<MenuItem*> out;
    Collect(items_, out);
    return out;
}

std::vector<MenuItem*> MenuItemsOf(const Form& form) {
    std::vector<MenuItem*> out;
    for (const MenuRoot* menu :
         {static_cast<const MenuRoot*>(form.Menu()), static_cast<const MenuRoot*>(form.SystemMenu())}) {
        if (menu != nullptr) {
            Collect(menu->Items(), out);
        }
    }
    return out;
}

std::u16string StripAccelerator(std::u16string_view caption) {
    std::u16string out;
    for (size_t i = 0; i < caption.size(); ++i) {
        // A lone "&" at the very end has no following character and is kept as is.
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            ++i;  // "&x" shows x underlined; "&&" shows one "&"
        }
        out += caption[i];
    }
    return out;
}

}  // namespace ui
