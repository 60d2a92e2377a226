// MenuPeer: building the menu bar and the form's part of the system menu, command ids
// and the remote names of the items.
#include "ui/win32/menu_peer.h"

#include <set>

#include "platform/win32/wide.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/win32/form_peer.h"
#include "ui/win32/native_ui.h"
#include "ui/win32/remote.h"

namespace ui::win32 {

void MenuItemPeer::Changed() {
    menu_.Changed();
}

void MenuItemPeer::ComponentDestroyed() {
    menu_.ItemGone(item_);  // deletes this peer
}

MenuPeer::MenuPeer(NativeUi& ui, MenuRoot& menu, FormPeer& form, Kind kind)
    : ui_(ui), menu_(&menu), form_(form), kind_(kind) {}

MenuPeer::MenuPeer(NativeUi& ui, MainMenu& menu, FormPeer& form) : MenuPeer(ui, menu, form, Kind::Bar) {}

MenuPeer::MenuPeer(NativeUi& ui, SystemMenu& menu, FormPeer& form) : MenuPeer(ui, menu, form, Kind::System) {}

// Items that outlive the menu keep working without a peer.
MenuPeer::~MenuPeer() {
    for (auto& [item, peer] : items_) {
        const_cast<MenuItem*>(item)->SetPeer(nullptr);
    }
}

void MenuPeer::Changed() {
    ui_.MenuPending(*this);
}

void MenuPeer::ItemGone(const MenuItem* item) {
    auto it = ids_.find(item);
    if (it != ids_.end()) {
        Release(it->second);
        ids_.erase(it);
    }
    items_.erase(item);
    Changed();
}

// A system menu that goes while its form stays takes its items out of the window's
// menu, which becomes the system's own again.
void MenuPeer::ComponentDestroyed() {
    if (kind_ == Kind::System && form_.Window() != nullptr && IsWindow(form_.Window())) {
        GetSystemMenu(form_.Window(), TRUE);
        form_.SetSystemMenuNames({});
    }
    ui_.Forget(menu_);  // deletes this peer
}

// Unnamed items of the bar are known by their caption, so their ids are stable as
// well. The system menu's items take the first free multiple of 16.
int MenuPeer::IdOf(MenuItem& item) {
    auto it = ids_.find(&item);
    if (it != ids_.end()) {
        return it->second;
    }
    int id = 0;
    if (kind_ == Kind::Bar) {
        const std::u16string key = item.Name().empty() ? u"menu:" + StripAccelerator(item.Caption()) : item.Name();
        id = form_.Ids().Take(key);
    } else {
        std::set<int> used;
        for (const auto& [other, otherId] : ids_) {
            used.insert(otherId);
        }
        id = kFirstSystemCommandId;
        while (used.count(id) != 0 && id < kLastSystemCommandId) {
            id += kSystemCommandStep;
        }
    }
    ids_[&item] = id;
    return id;
}

void MenuPeer::Release(int id) {
    if (kind_ == Kind::Bar) {
        form_.Ids().Release(id);
    }
}

void MenuPeer::Fill(HMENU menu, const std::vector<MenuItem*>& items) {
    for (MenuItem* item : items) {
        if (!item->Visible()) {
            continue;
        }
        if (item->IsSeparator()) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        UINT flags = MF_STRING | (item->Enabled() ? 0u : static_cast<UINT>(MF_GRAYED)) |
                     (item->Checked() ? static_cast<UINT>(MF_CHECKED) : 0u);
        const wchar_t* caption = platform::win32::Wide(item->Caption());
        if (item->Items().empty()) {
            AppendMenuW(menu, flags, static_cast<UINT_PTR>(IdOf(*item)), caption);
        } else {
            IdOf(*item);
            HMENU sub = CreatePopupMenu();
            Fill(sub, item->Items());
            AppendMenuW(menu, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(sub), caption);
        }
    }
}

// Names: every named item by its name; every caption by the first item that shows it
// (a hidden one only when no visible item has that caption), as a lookup finds them.
void MenuPeer::Rebuild() {
    for (MenuItem* item : menu_->AllItems()) {
        if (item->Peer() == nullptr) {
            auto peer = std::make_unique<MenuItemPeer>(*this, *item);
            item->SetPeer(peer.get());
            items_[item] = std::move(peer);
        }
    }
    const bool bar = kind_ == Kind::Bar;
    std::vector<std::pair<std::u16string, int>> names;
    const std::vector<MenuItem*> all = menu_->AllItems();
    for (MenuItem* item : all) {
        if (!item->Name().empty()) {
            names.emplace_back(bar ? MenuItemProperty(item->Name()) : SystemMenuItemProperty(item->Name()),
                               IdOf(*item));
        }
    }
    for (bool visible : {true, false}) {
        for (MenuItem* item : all) {
            if (!item->IsSeparator() && item->VisibleWithParents() == visible) {
                names.emplace_back(
                    bar ? MenuCaptionProperty(item->Caption()) : SystemMenuCaptionProperty(item->Caption()),
                    IdOf(*item));
            }
        }
    }
    if (!bar) {
        RebuildSystemMenu(names);
        return;
    }
    HMENU menu = CreateMenu();
    Fill(menu, menu_->Items());
    form_.SetMenuBar(menu, names);
}

// The system's own items first (the window's menu taken back to them), then a line
// and the form's items.
void MenuPeer::RebuildSystemMenu(const std::vector<std::pair<std::u16string, int>>& names) {
    HWND window = form_.Window();
    if (window == nullptr) {
        return;
    }
    GetSystemMenu(window, TRUE);
    HMENU menu = GetSystemMenu(window, FALSE);
    if (menu == nullptr) {
        return;
    }
    bool any = false;
    for (const MenuItem* item : menu_->Items()) {
        any = any || item->Visible();
    }
    if (any) {
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    }
    Fill(menu, menu_->Items());
    form_.SetSystemMenuNames(names);
}

bool MenuPeer::Command(int id) {
    for (auto& [item, itemId] : ids_) {
        if (itemId != id) {
            continue;
        }
        auto* target = const_cast<MenuItem*>(item);
        if (target->VisibleWithParents() && target->EnabledWithParents()) {
            ui_.App().Guard([target] { target->Click(); });
        }
        return true;
    }
    return false;
}

}  // namespace ui::win32
