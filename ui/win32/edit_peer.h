// EditPeer: a single-line EDIT subclassed so that every typed key passes the
// model's key handling (OnKeyPress may swallow it; Tab, Enter and Escape act on
// the form) and the model inserts what passes. Changes the user makes by other
// means (paste, Delete, an IME) come back as the model's ApplyText.
#pragma once
#include "ui/edit.h"
#include "ui/win32/window_peer.h"

namespace ui::win32 {

class EditPeer : public WindowPeer {
public:
    EditPeer(NativeUi& ui, Edit& edit) : WindowPeer(ui, edit), edit_(edit) {}

    void TextChanged() override;
    void StateChanged() override;
    void AppearanceChanged() override;
    void Command(WORD code) override;

protected:
    [[nodiscard]] Native Describe() const override;
    void Sync() override;
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void PushSelection();
    void TakeSelection();
    void ClipboardKey(UINT msg, WPARAM wParam, LPARAM lParam);
    Edit& edit_;
};

}  // namespace ui::win32
