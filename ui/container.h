// Containers: a group box (a captioned frame whose free area reacts to clicks) and
// a panel. Neither takes the focus; their children are laid out relative to them.
#pragma once
#include <string>

#include "ui/control.h"

namespace ui {

class GroupBox : public Control {
public:
    explicit GroupBox(Control& parent, std::u16string name = {});

protected:
    [[nodiscard]] bool TakesFocusOnClick() const override { return false; }
};

class Panel : public Control {
public:
    explicit Panel(Control& parent, std::u16string name = {});

protected:
    [[nodiscard]] bool TakesFocusOnClick() const override { return false; }
};

}  // namespace ui
