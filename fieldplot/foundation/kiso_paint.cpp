// TfrmKiso: the window's canvas — the sketch of the page and the names of the
// boxes, drawn left of each box.
#include "fieldplot/foundation/kiso_form.h"
#include "fieldplot/foundation/kiso_sketch.h"

namespace fieldplot {

void TfrmKiso::FormPaint() {
    ui::Canvas& c = Canvas();
    // The whole client area is cleared first, so nothing of the previous page's sketch stays
    // behind.
    c.Brush() = {Color(), ui::BrushStyle::Solid};
    c.FillRect({0, 0, ClientWidth(), ClientHeight()});
    if (Page == 1) {
        SketchPage1();
    } else if (Page == 2) {
        SketchPage2();
    } else {
        SketchPage3();
    }
}

void TfrmKiso::SketchPage1() {
    SketchLabel(Canvas(), Px(0.35, ClientWidth()), Px(0.07, ClientHeight()), u"鉄塔条件入力", ui::clLime, 12);
    SketchTower(Canvas());
    DrawBoxLabels(1, 3, 1);
}

void TfrmKiso::SketchPage2() {
    SketchFoundation(Canvas(), Input.FoundationType);
    DrawBoxLabels(1, TypeBoxes(), 2);
}

// A frame around the view choices, and the scale's "1 /" before its box.
void TfrmKiso::SketchPage3() {
    const int W = ClientWidth();
    const int H = ClientHeight();
    ui::Canvas& c = Canvas();
    c.Pen() = {ui::clYellow, 1, ui::PenStyle::Solid};
    c.Brush().Style = ui::BrushStyle::Clear;
    // The frame's right edge adds grpDiagonal's top, its width and 3% of the height.
    c.Rectangle(Px(0.1, W), Px(0.04, H), grpDiagonal.Top() + grpDiagonal.Width() + Px(0.03, H), Px(0.58, H));
    // The label sits 3 pixels below the scale box's top, so it follows the box at every resize.
    SketchLabel(c, Px(0.35, W), Edit1.Top() + 3, u"縮尺＝ 1 /", ui::clYellow, 12);
}

// Each name is drawn at its box's current top + 3, so labels move with the layout. On page 1 the
// names come from kTower by box − 1, so only boxes 1 to 3 fit there.
void TfrmKiso::DrawBoxLabels(int firstBox, int lastBox, int page) {
    static constexpr const char16_t* kTower[] = {u"L1 =", u"L2 =", u"H  ="};
    const int W = ClientWidth();
    for (int box = firstBox; box <= lastBox; ++box) {
        const ui::Edit& edit = Box(box);
        double x = 0.71;
        std::u16string name;
        if (page == 1) {
            x = 0.63;
            name = kTower[box - 1];
        } else {
            // On page 2, boxes 2 and 3 get their names further left than the other rows.
            x = box == 2 ? 0.685 : box == 3 ? 0.645 : 0.71;
            name = BoxLabel(Input.FoundationType, box);
        }
        SketchLabel(Canvas(), Px(x, W), edit.Top() + 3, name);
    }
}

}  // namespace fieldplot
