// Keys typed while a form is active, in the order the system and the form designer's
// controls treat them: dialog keys first (Tab, Enter on buttons, Escape), then the
// form's OnKeyPress when it previews keys, then the focused control's OnKeyPress,
// and only then the control itself.
#include "ui/button.h"
#include "ui/form.h"

namespace ui {

namespace {

// The first usable button of the form with the property `pick` set.
Button* FindButton(const Control& parent, bool (Button::*pick)() const) {
    for (Control* child : parent.Controls()) {
        if (auto* button = dynamic_cast<Button*>(child);
            button != nullptr && (button->*pick)() && button->Showing() && button->EnabledWithParents()) {
            return button;
        }
        if (Button* found = FindButton(*child, pick); found != nullptr) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void Form::PressKey(char16_t key) {
    Control* focused = activeControl_;
    if (key == kKeyTab) {
        SelectNext(focused, true);
        return;
    }
    if (key == kKeyEnter || key == kKeyEscape) {
        Button* target = nullptr;
        if (key == kKeyEnter) {
            target = dynamic_cast<Button*>(focused);
            if (target == nullptr) {
                target = FindButton(*this, &Button::Default);
            }
        } else {
            target = FindButton(*this, &Button::Cancel);
        }
        if (target != nullptr) {
            target->Click();
            return;
        }
    }
    if (keyPreview_ && OnKeyPress) {
        OnKeyPress(key);
        if (key == 0) {
            return;
        }
    }
    // The key was addressed to the control that had the focus when it was typed, even
    // when a handler moves the focus.
    if (focused == nullptr) {
        return;
    }
    if (focused->OnKeyPress) {
        focused->OnKeyPress(key);
        if (key == 0) {
            return;
        }
    }
    focused->KeyChar(key);
}

}  // namespace ui
