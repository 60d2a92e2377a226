// Check boxes and radio buttons. Changing Checked, by the program or by a click,
// fires OnClick as the form designer's controls do; a radio button that becomes
// checked unchecks the radio buttons of the same parent.
#pragma once
#include <string>

#include "ui/control.h"

namespace ui {

class CheckBox : public Control {
public:
    explicit CheckBox(Control& parent, std::u16string name = {});

    [[nodiscard]] bool Checked() const { return checked_; }
    void SetChecked(bool checked);

protected:
    void UserClick() override;
    void KeyChar(char16_t key) override;

private:
    bool checked_ = false;
};

// Only the checked radio button of a group is a tab stop.
class RadioButton : public Control {
public:
    explicit RadioButton(Control& parent, std::u16string name = {});

    [[nodiscard]] bool Checked() const { return checked_; }
    void SetChecked(bool checked);

protected:
    void UserClick() override;
    void KeyChar(char16_t key) override;

private:
    bool checked_ = false;
};

}  // namespace ui
