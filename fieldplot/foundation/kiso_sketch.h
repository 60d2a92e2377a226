// The explanatory sketches of the foundation window, drawn on a canvas in window
// pixels: fixed pictures with the name of each dimension at its place. They do not
// change with the values typed.
//
//   SketchTower       page 1: the tower body with L1（ベンド）, L2（根開き） and H
//   SketchFoundation  page 2: the type's section and plan with its dimensions
#pragma once
#include "ui/canvas.h"

namespace fieldplot {

void SketchTower(ui::Canvas& canvas);
void SketchFoundation(ui::Canvas& canvas, int foundationType);

// A fraction of a window size, in whole pixels (layouts and sketches alike).
[[nodiscard]] int Px(double fraction, int size);

// Pieces shared by the sketches: a fuchsia dimension line with end ticks and its
// name, a yellow label.
void SketchLabel(ui::Canvas& canvas, int x, int y, const std::u16string& text, ui::Color color = ui::clYellow,
                 int size = 10);
void DimensionAcross(ui::Canvas& canvas, int x1, int x2, int y, const std::u16string& name, int nameX, int nameY);
void DimensionDown(ui::Canvas& canvas, int x, int y1, int y2, const std::u16string& name, int nameX, int nameY);

}  // namespace fieldplot
