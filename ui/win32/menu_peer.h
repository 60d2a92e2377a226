// MenuPeer: a form's main menu as the window's menu bar, or the form's own items at
// the end of the window's system menu. Any change of an item rebuilds the menu
// before the next message; command ids stay with their items.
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
    MenuPeer(NativeUi& ui, SystemMenu& menu, FormPeer& form);
    ~MenuPeer() override;

    // Makes the menu anew from the model.
    void Rebuild();
    // WM_COMMAND from the bar, or WM_SYSCOMMAND from the system menu (without the four
    // low bits the system keeps for itself): the item's OnClick, when the user could
    // choose it. False for an id that is none of this menu's.
    bool Command(int id);
    // Something changed; rebuilt before the next message.
    void Changed();
    void ItemGone(const MenuItem* item);

    void StateChanged() override { Changed(); }
    void ChildAdded(Component&) override { Changed(); }
    void ComponentDestroyed() override;

private:
    enum class Kind { Bar, System };
    MenuPeer(NativeUi& ui, MenuRoot& menu, FormPeer& form, Kind kind);
    int IdOf(MenuItem& item);
    void Release(int id);
    void Fill(HMENU menu, const std::vector<MenuItem*>& items);
    void RebuildSystemMenu(const std::vector<std::pair<std::u16string, int>>& names);

    NativeUi& ui_;
    MenuRoot* menu_;
    FormPeer& form_;
    Kind kind_;
    std::map<const MenuItem*, std::unique_ptr<MenuItemPeer>> items_;
    std::map<const MenuItem*, int> ids_;
};

}  // namespace ui::win32
