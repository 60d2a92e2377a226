// Scroll bars: a position kept within its range.
#include "ui/scrollbar.h"

#include <algorithm>

namespace ui {

ScrollBar::ScrollBar(Control& parent, std::u16string name) : Control(parent, std::move(name)) {
    SetColor(clBtnFace);
    SetBounds(0, 0, 121, 17);
}

// Turning the bar swaps its width and height, as the designer does.
void ScrollBar::SetKind(ScrollBarKind kind) {
    if (kind == kind_) {
        return;
    }
    kind_ = kind;
    SetBounds(Left(), Top(), Height(), Width());
    Notify(&ControlPeer::AppearanceChanged);
}

void ScrollBar::SetMin(int min) {
    SetParams(position_, min, std::max(min, max_));
}

void ScrollBar::SetMax(int max) {
    SetParams(position_, std::min(min_, max), max);
}

void ScrollBar::SetPosition(int position) {
    SetParams(position, min_, max_);
}

// A position outside the range is pulled into it rather than refused.
void ScrollBar::SetParams(int position, int min, int max) {
    max = std::max(max, min);
    position = std::clamp(position, min, max);
    const bool moved = position != position_;
    min_ = min;
    max_ = max;
    position_ = position;
    Notify(&ControlPeer::StateChanged);
    if (moved && OnChange) {
        OnChange();
    }
}

void ScrollBar::ArrowClick(bool increase) {
    SetPosition(position_ + (increase ? smallChange_ : -smallChange_));
}

}  // namespace ui
