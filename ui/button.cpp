// Push buttons and speed buttons.
#include "ui/button.h"

#include "ui/form.h"

namespace ui {

Button::Button(Control& parent, std::u16string name) : Control(parent, std::move(name)) {
    SetColor(clBtnFace);
    SetBounds(0, 0, 75, 25);
}

void Button::SetDefault(bool value) {
    default_ = value;
    Notify(&ControlPeer::AppearanceChanged);
}

void Button::SetCancel(bool value) {
    cancel_ = value;
    Notify(&ControlPeer::AppearanceChanged);
}

// The form's ModalResult is set before OnClick runs, so the handler may still
// change it (or clear it to keep a modal form open).
void Button::Click() {
    if (modalResult_ != mrNone) {
        if (Form* form = ParentForm(); form != nullptr) {
            form->SetModalResult(modalResult_);
        }
    }
    Control::Click();
}

void Button::KeyChar(char16_t key) {
    if (key == kKeySpace) {
        Click();
    }
}

SpeedButton::SpeedButton(Control& parent, std::u16string name) : Control(parent, std::move(name)) {
    SetTabStop(false);
    SetColor(clBtnFace);
    SetBounds(0, 0, 23, 22);
}

void SpeedButton::SetGlyph(std::u16string resourceName) {
    glyph_ = std::move(resourceName);
    Notify(&ControlPeer::AppearanceChanged);
}

void SpeedButton::SetFlat(bool flat) {
    flat_ = flat;
    Notify(&ControlPeer::AppearanceChanged);
}

// Only grouped buttons stay down; a down button of a group that may not be all up
// cannot be put up by the program, only by pressing another button of the group.
void SpeedButton::SetDown(bool down) {
    if (groupIndex_ == 0) {
        down = false;
    }
    if (down == down_) {
        return;
    }
    if (down_ && !allowAllUp_) {
        return;
    }
    down_ = down;
    Notify(&ControlPeer::StateChanged);
    if (down && Parent() != nullptr) {
        for (Control* sibling : Parent()->Controls()) {
            auto* other = dynamic_cast<SpeedButton*>(sibling);
            if (other != nullptr && other != this && other->groupIndex_ == groupIndex_ && other->down_) {
                other->down_ = false;
                other->Notify(&ControlPeer::StateChanged);
            }
        }
    }
}

void SpeedButton::UserClick() {
    if (groupIndex_ != 0) {
        if (!down_) {
            SetDown(true);
        } else if (allowAllUp_) {
            SetDown(false);
        }
    }
    Click();
}

}  // namespace ui
