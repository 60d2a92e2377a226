// ComboPeer: a system COMBOBOX. Choosing from the list is the model's SelectItem;
// every key typed into the edit part (or at a drop-down list) goes through the
// model's keys, as in an edit.
#pragma once
#include <string>
#include <vector>

#include "ui/lists.h"
#include "ui/win32/window_peer.h"

namespace ui::win32 {

class ComboPeer : public WindowPeer {
public:
    ComboPeer(NativeUi& ui, ComboBox& combo) : WindowPeer(ui, combo), combo_(combo) {}

    void BoundsChanged() override;
    void TextChanged() override { StateChanged(); }
    void StateChanged() override;
    void Command(WORD code) override;

protected:
    [[nodiscard]] Native Describe() const override;
    void Sync() override;
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override;
    LRESULT InnerMessage(HWND inner, UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void TakeEditSelection();
    [[nodiscard]] std::u16string NativeText() const;
    ComboBox& combo_;
    std::vector<std::u16string> shown_;  // the items in the native list
};

}  // namespace ui::win32
