/*
 * Constructs group boxes and panels with designer sizes and no tab stop; a panel also gets its own
 * clBtnFace colour.
 */
#include "ui/container.h"

namespace ui {

GroupBox::GroupBox(Control& parent, std::u16string name) : Control(parent, std::move(name)) {
    SetTabStop(false);
    SetBounds(0, 0, 185, 105);
}

Panel::Panel(Control& parent, std::u16string name) : Control(parent, std::move(name)) {
    SetTabStop(false);
    SetColor(clBtnFace);
    SetBounds(0, 0, 185, 41);
}

}  // namespace ui
