// The sketch pieces and the tower sketch of page 1.
#include "fieldplot/foundation/kiso_sketch.h"

#include <cmath>

#include "platform/whole_number.h"

namespace fieldplot {

// A fraction of a window size is a pixel of that window: it always fits an int.
int Px(double fraction, int size) {
    // The product is rounded to a whole number. When RoundedWhole gives no value, the result is 0.
    // Px(0.26, 400) gives 104.
    return platform::RoundedWhole<int>(fraction * size).value_or(0);
}

void SketchLabel(ui::Canvas& canvas, int x, int y, const std::u16string& text, ui::Color color, int size) {
    // An empty text draws nothing. SketchTower relies on this when it passes empty names to
    // DimensionAcross.
    if (text.empty()) {
        return;
    }
    // A clear brush leaves the sketch behind the text visible.
    canvas.Brush().Style = ui::BrushStyle::Clear;
    canvas.Font().Color = color;
    canvas.Font().Size = size;
    canvas.TextOut(x, y, text);
}

void DimensionAcross(ui::Canvas& canvas, int x1, int x2, int y, const std::u16string& name, int nameX, int nameY) {
    canvas.Pen() = {ui::clFuchsia, 1, ui::PenStyle::Solid};
    canvas.MoveTo(x1, y);
    canvas.LineTo(x2, y);
    // Each end tick crosses the line from 4 pixels above it to 5 below.
    canvas.MoveTo(x1, y - 4);
    canvas.LineTo(x1, y + 5);
    canvas.MoveTo(x2, y - 4);
    canvas.LineTo(x2, y + 5);
    SketchLabel(canvas, nameX, nameY, name, ui::clFuchsia);
}

void DimensionDown(ui::Canvas& canvas, int x, int y1, int y2, const std::u16string& name, int nameX, int nameY) {
    canvas.Pen() = {ui::clFuchsia, 1, ui::PenStyle::Solid};
    canvas.MoveTo(x, y1);
    canvas.LineTo(x, y2);
    canvas.MoveTo(x - 4, y1);
    canvas.LineTo(x + 5, y1);
    canvas.MoveTo(x - 4, y2);
    canvas.LineTo(x + 5, y2);
    SketchLabel(canvas, nameX, nameY, name, ui::clFuchsia);
}

// The tower body between the bend (top) and the lower reference level (bottom),
// with its bracing.
void SketchTower(ui::Canvas& canvas) {
    canvas.Pen() = {ui::clAqua, 2, ui::PenStyle::Solid};
    canvas.Brush().Style = ui::BrushStyle::Clear;
    // The body is a trapezoid: 80 to 120 wide at y 150 and 40 to 160 at y 330. Each side moves 40
    // pixels outward over 180 down.
    canvas.Polygon({{80, 150}, {120, 150}, {160, 330}, {40, 330}});
    canvas.Pen().Width = 1;
    const int levels[] = {150, 210, 270, 330};
    for (int i = 0; i + 1 < 4; ++i) {
        const int y1 = levels[i];
        const int y2 = levels[i + 1];
        // Each edge is found by interpolating along the slanted sides with integer division. At y
        // 210 the offset is 60 × 40 / 180 = 13, giving 67 and 133.
        const int l1 = 80 - (y1 - 150) * 40 / 180;
        const int r1 = 120 + (y1 - 150) * 40 / 180;
        const int l2 = 80 - (y2 - 150) * 40 / 180;
        const int r2 = 120 + (y2 - 150) * 40 / 180;
        canvas.MoveTo(l1, y1);
        // Each panel gets two crossing diagonals and a horizontal at its lower level.
        canvas.LineTo(r2, y2);
        canvas.MoveTo(r1, y1);
        canvas.LineTo(l2, y2);
        canvas.MoveTo(l2, y2);
        canvas.LineTo(r2, y2);
    }
    // The dimension is drawn without a name; its longer label is written separately below.
    DimensionAcross(canvas, 80, 120, 132, u"", 0, 0);
    SketchLabel(canvas, 66, 107, u"L1（ベンド）", ui::clFuchsia);
    DimensionAcross(canvas, 40, 160, 345, u"", 0, 0);
    SketchLabel(canvas, 60, 358, u"L2（根開き）", ui::clFuchsia);
    // H spans the body's whole height, from y 150 to 330, beside its right side.
    DimensionDown(canvas, 178, 150, 330, u"H", 190, 230);
}

}  // namespace fieldplot
