// ListBoxPeer: a system LISTBOX with both scroll bars, kept visible when nothing
// needs scrolling if the model says so, and its horizontal extent. Choosing an item
// is the model's ClickItem.
#pragma once
#include <string>
#include <vector>

#include "ui/lists.h"
#include "ui/win32/window_peer.h"

namespace ui::win32 {

class ListBoxPeer : public WindowPeer {
public:
    ListBoxPeer(NativeUi& ui, ListBox& list) : WindowPeer(ui, list), list_(list) {}
    void StateChanged() override;
    void AppearanceChanged() override;
    void Command(WORD code) override;

protected:
    [[nodiscard]] Native Describe() const override;
    void Sync() override;

private:
    ListBox& list_;
    std::vector<std::u16string> shown_;
};

}  // namespace ui::win32
