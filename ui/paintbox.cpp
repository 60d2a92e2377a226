/*
 * A windowless drawing area: Paint restarts the canvas with the box's font and colour, then runs
 * OnPaint. Invalidate defers painting to a native peer when one exists.
 */
#include "ui/paintbox.h"

namespace ui {

PaintBox::PaintBox(Control& parent, std::u16string name)
    : Control(parent, std::move(name)), canvas_(MetricsFor(parent)) {
    SetTabStop(false);
    SetBounds(0, 0, 105, 105);
}

void PaintBox::Paint() {
    canvas_.Clear();
    canvas_.Font() = Font();
    canvas_.Brush().Color = Color();
    if (OnPaint) {
        OnPaint();
    }
}

void PaintBox::Invalidate() {
    if (Peer() != nullptr) {
        Notify(&ControlPeer::Invalidate);
    } else {
        Paint();
    }
}

}  // namespace ui
