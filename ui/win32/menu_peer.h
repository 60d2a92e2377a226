// MenuPeer: a form's main menu as the window's menu bar. Any change of an item
// rebuilds the bar before the next message; command ids stay with their items.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/menu.h"
#include "ui/win32/win.h"

namespace ui::win32 {

class NativeUi;
class FormPeer;
class MenuPeer;

class MenuItemPeer : public ControlPeer {
public:
    MenuItemPeer(MenuPeer& menu, MenuItem& item) : menu_(menu), item_(&item) {}
    void TextChanged() override { Changed(); }
    void VisibleChanged() override { Changed(); }
    void EnabledChanged() override { Changed(); }
    void StateChanged() override { Changed(); }
    void ChildAdded(Component&) override { Changed(); }
    void ComponentDestroyed() override;

private:
    void Changed();
    MenuPeer& menu_;
    MenuItem* item_;
};

class MenuPeer : public ControlPeer {
public:
    MenuPeer(NativeUi& ui, MainMenu& menu, FormPeer& form);
    ~MenuPeer() override;

    // Makes the bar anew from the model.
    void Rebuild();
    // WM_COMMAND from the bar: the item's OnClick, when the user could choose it.
    void Command(int id);
    // Something changed; rebuilt before the next message.
    void Changed();
    void ItemGone(const MenuItem* item);

    void StateChanged() override { Changed(); }
    void ChildAdded(Component&) override { Changed(); }
    void ComponentDestroyed() override;

private:
    int IdOf(MenuItem& item);
    void Fill(HMENU menu, const std::vector<MenuItem*>& items);

    NativeUi& ui_;
    MainMenu* menu_;
    FormPeer& form_;
    std::map<const MenuItem*, std::unique_ptr<MenuItemPeer>> items_;
    std::map<const MenuItem*, int> ids_;
};

}  // namespace ui::win32
