// Push buttons, check boxes and radio buttons as system BUTTON windows. The
// system never toggles them by itself: a click goes to the model, which checks,
// unchecks the group and fires OnClick; the window shows the model's state.
#pragma once
#include "ui/button.h"
#include "ui/check.h"
#include "ui/win32/window_peer.h"

namespace ui::win32 {

class ButtonPeer : public WindowPeer {
public:
    ButtonPeer(NativeUi& ui, Button& button) : WindowPeer(ui, button), button_(button) {}
    void AppearanceChanged() override;
    void Command(WORD code) override;

protected:
    [[nodiscard]] Native Describe() const override;
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    Button& button_;
};

class CheckPeer : public WindowPeer {
public:
    CheckPeer(NativeUi& ui, CheckBox& box) : WindowPeer(ui, box), radio_(false) {}
    CheckPeer(NativeUi& ui, RadioButton& button) : WindowPeer(ui, button), radio_(true) {}
    void StateChanged() override;
    void Command(WORD code) override;
    bool CtlColor(HDC dc, HBRUSH& brush) override;

protected:
    [[nodiscard]] Native Describe() const override;
    void Sync() override { StateChanged(); }
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    [[nodiscard]] bool Checked() const;
    bool radio_;
};

}  // namespace ui::win32
