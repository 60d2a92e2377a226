// A paint box: an area the form draws on in OnPaint.
#pragma once
#include <functional>
#include <string>

#include "ui/canvas.h"
#include "ui/control.h"

namespace ui {

class PaintBox : public Control {
public:
    explicit PaintBox(Control& parent, std::u16string name = {});

    [[nodiscard]] ui::Canvas& Canvas() { return canvas_; }
    // Paints now: the canvas record starts afresh with the box's font and colour,
    // then OnPaint draws.
    void Paint();
    // Asks for a new paint: the native peer paints when the window is redrawn;
    // headless (no peer) the box paints at once.
    void Invalidate();
    // Asks for a new paint and paints it at once.
    void Repaint() {
        Invalidate();
        Control::Repaint();
    }

    std::function<void()> OnPaint;

    [[nodiscard]] bool Windowed() const override { return false; }

private:
    ui::Canvas canvas_;
};

}  // namespace ui
