// Check boxes and radio buttons.
#include "ui/check.h"

namespace ui {

CheckBox::CheckBox(Control& parent, std::u16string name) : Control(parent, std::move(name)) {
    SetBounds(0, 0, 97, 17);
}

// Every change of Checked is a click for the form (OnClick), also when the program
// makes it.
void CheckBox::SetChecked(bool checked) {
    if (checked == checked_) {
        return;
    }
    checked_ = checked;
    Notify(&ControlPeer::StateChanged);
    Click();
}

void CheckBox::UserClick() {
    SetChecked(!checked_);
}

void CheckBox::KeyChar(char16_t key) {
    if (key == kKeySpace) {
        SetChecked(!checked_);
    }
}

RadioButton::RadioButton(Control& parent, std::u16string name) : Control(parent, std::move(name)) {
    SetTabStop(false);
    SetBounds(0, 0, 113, 17);
}

// Checking a radio button unchecks the others of its parent and fires its OnClick;
// unchecking fires nothing. A click on a checked radio button changes nothing.
void RadioButton::SetChecked(bool checked) {
    if (checked == checked_) {
        return;
    }
    checked_ = checked;
    SetTabStop(checked);
    Notify(&ControlPeer::StateChanged);
    if (!checked) {
        return;
    }
    if (Parent() != nullptr) {
        for (Control* sibling : Parent()->Controls()) {
            auto* other = dynamic_cast<RadioButton*>(sibling);
            if (other != nullptr && other != this && other->checked_) {
                other->checked_ = false;
                other->SetTabStop(false);
                other->Notify(&ControlPeer::StateChanged);
            }
        }
    }
    Click();
}

void RadioButton::UserClick() {
    SetChecked(true);
}

void RadioButton::KeyChar(char16_t key) {
    if (key == kKeySpace) {
        SetChecked(true);
    }
}

}  // namespace ui
