// MenuPeer: building the menu bar, command ids and the remote names of the items.
#include "ui/win32/menu_peer.h"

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

MenuPeer::MenuPeer(NativeUi& ui, MainMenu& menu, FormPeer& form) : ui_(ui), menu_(&menu), form_(form) {}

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
        form_.Ids().Release(it->second);
        ids_.erase(it);
    }
    items_.erase(item);
    Changed();
}

void MenuPeer::ComponentDestroyed() {
    ui_.Forget(menu_);  // deletes this peer
}

// Unnamed items are known by their caption, so their ids are stable as well.
int MenuPeer::IdOf(MenuItem& item) {
    auto it = ids_.find(&item);
    if (it != ids_.end()) {
        return it->second;
    }
    const std::u16string key = item.Name().empty() ? u"menu:" + StripAccelerator(item.Caption()) : item.Name();
    const int id = form_.Ids().Take(key);
    ids_[&item] = id;
    return id;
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
    HMENU bar = CreateMenu();
    Fill(bar, menu_->Items());
    std::vector<std::pair<std::u16string, int>> names;
    const std::vector<MenuItem*> all = menu_->AllItems();
    for (MenuItem* item : all) {
        if (!item->Name().empty()) {
            names.emplace_back(MenuItemProperty(item->Name()), IdOf(*item));
        }
    }
    for (bool visible : {true, false}) {
        for (MenuItem* item : all) {
            if (!item->IsSeparator() && item->VisibleWithParents() == visible) {
                names.emplace_back(MenuCaptionProperty(item->Caption()), IdOf(*item));
            }
        }
    }
    form_.SetMenuBar(bar, names);
}

void MenuPeer::Command(int id) {
    for (auto& [item, itemId] : ids_) {
        if (itemId != id) {
            continue;
        }
        auto* target = const_cast<MenuItem*>(item);
        if (target->VisibleWithParents() && target->EnabledWithParents()) {
            ui_.App().Guard([target] { target->Click(); });
        }
        return;
    }
}

}  // namespace ui::win32
