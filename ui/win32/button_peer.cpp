#include "ui/win32/button_peer.h"

#include "ui/win32/native_ui.h"

namespace ui::win32 {

namespace {

// Space is a typed character for the model (the button's or check box's KeyChar);
// the system's own reaction to the key would click a second time.
bool IsSpaceKey(UINT msg, WPARAM wParam) {
    return (msg == WM_KEYDOWN || msg == WM_KEYUP) && wParam == VK_SPACE;
}

}  // namespace

WindowPeer::Native ButtonPeer::Describe() const {
    return {L"BUTTON", static_cast<DWORD>(button_.Default() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), 0, true};
}

void ButtonPeer::AppearanceChanged() {
    if (hwnd_ != nullptr) {
        SendMessageW(hwnd_, BM_SETSTYLE, button_.Default() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
    WindowPeer::AppearanceChanged();
}

void ButtonPeer::Command(WORD code) {
    if (code == BN_CLICKED) {
        UserClicked();
    }
}

LRESULT ButtonPeer::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (IsSpaceKey(msg, wParam)) {
        return 0;
    }
    return WindowPeer::Handle(msg, wParam, lParam);
}

WindowPeer::Native CheckPeer::Describe() const {
    return {L"BUTTON", static_cast<DWORD>(radio_ ? BS_RADIOBUTTON : BS_CHECKBOX), 0, true};
}

bool CheckPeer::Checked() const {
    if (radio_) {
        return static_cast<RadioButton&>(Model()).Checked();
    }
    return static_cast<CheckBox&>(Model()).Checked();
}

void CheckPeer::StateChanged() {
    if (hwnd_ != nullptr) {
        SendMessageW(hwnd_, BM_SETCHECK, Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

void CheckPeer::Command(WORD code) {
    if (code == BN_CLICKED) {
        UserClicked();
    }
}

// The caption in the model's font colour on the colour of the parent.
bool CheckPeer::CtlColor(HDC dc, HBRUSH& brush) {
    SetTextColor(dc, ToColorRef(Model().Font().Color));
    SetBkColor(dc, ToColorRef(Model().Color()));
    brush = ui_.Graphics().BrushOf(Model().Color());
    return true;
}

LRESULT CheckPeer::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (IsSpaceKey(msg, wParam)) {
        return 0;
    }
    return WindowPeer::Handle(msg, wParam, lParam);
}

}  // namespace ui::win32
