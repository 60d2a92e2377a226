// TfrmKiso: the places of the controls on each page, as fractions of the client
// area, recomputed at every page change and resize.
#include "fieldplot/foundation/kiso_form.h"
#include "fieldplot/foundation/kiso_sketch.h"

namespace fieldplot {

namespace {

// Heights stay fixed in pixels, while positions and widths scale with the client area.
constexpr int kBoxHeight = 21;
constexpr int kOptionHeight = 20;

}  // namespace

// ShowOnly runs first, so the page's controls are visible before they are placed. Any Page other
// than 1 or 2 is laid out as page 3.
void TfrmKiso::Layout() {
    ShowOnly(Page);
    if (Page == 1) {
        LayoutPage1();
    } else if (Page == 2) {
        LayoutPage2();
    } else {
        LayoutPage3();
    }
}

void TfrmKiso::ShowOnly(int page) {
    // Page 1 shows the three tower boxes, page 2 as many boxes as the foundation type has
    // (TypeBoxes), and every other page only box 1, which holds the scale there.
    const int boxes = page == 1 ? 3 : page == 2 ? TypeBoxes() : 1;
    for (int box = 1; box <= kBoxCount; ++box) {
        Box(box).SetVisible(box <= boxes);
    }
    lblUnit.SetVisible(page != 3);
    grpRoot.SetVisible(page == 1);
    grpLeg.SetVisible(page == 2);
    grpShape.SetVisible(page == 2);
    for (ui::Control* c : {static_cast<ui::Control*>(&optPlan), static_cast<ui::Control*>(&optDiagonal),
                           static_cast<ui::Control*>(&optFace), static_cast<ui::Control*>(&grpDiagonal),
                           static_cast<ui::Control*>(&grpFace)}) {
        c->SetVisible(page == 3);
    }
    // Back is hidden on page 1, just as cmdBackClick does nothing there.
    cmdBack.SetVisible(page != 1);
    // Next is also the plot button: cmdNextClick calls PlotClick when Page is 3, so the caption
    // follows the same rule.
    cmdNext.SetCaption(page == 3 ? u"プロット" : u"Next");
}

void TfrmKiso::LayoutPage1() {
    const int W = ClientWidth();
    const int H = ClientHeight();
    for (int box = 1; box <= 3; ++box) {
        // The rows step down by 7.5% of the height. With H = 400, boxes 1, 2 and 3 get tops of
        // 104, 134 and 164.
        Box(box).SetBounds(Px(0.72, W), Px(0.26 + 0.075 * (box - 1), H), Px(0.2, W), kBoxHeight);
    }
    lblUnit.SetBounds(Px(0.65, W), Px(0.2, H), Px(0.3, W), 16);
    cmdNext.SetBounds(Px(0.6, W), Px(0.78, H), Px(0.13, W), Px(0.08, H));
    cmdEnd.SetBounds(Px(0.75, W), Px(0.78, H), Px(0.13, W), Px(0.08, H));
    grpRoot.SetBounds(Px(0.6, W), Px(0.55, H), Px(0.24, W), Px(0.16, H));
    // The options are sized by the group's actual size, read back after SetBounds, not by the
    // window's size.
    const int gw = grpRoot.Width();
    const int gh = grpRoot.Height();
    optPillarTop.SetBounds(Px(0.2, gw), Px(0.3, gh), Px(0.75, gw), kOptionHeight);
    optFL.SetBounds(Px(0.2, gw), Px(0.6, gh), Px(0.75, gw), kOptionHeight);
}

void TfrmKiso::LayoutPage2() {
    const int W = ClientWidth();
    const int H = ClientHeight();
    const int type = Input.FoundationType;
    // Types 5 and up get a lower leg group and a lower shape group.
    const bool deep = type >= 5;
    const double first = type <= 2 ? 0.14 : type <= 4 ? 0.12 : type == 6 ? 0.09 : 0.1;
    for (int box = 1; box <= TypeBoxes(); ++box) {
        const double extra = box > 3 ? 0.015 : 0;
        // The first top is a fraction of the height, but the row step is a fraction of the width.
        // Boxes after 3 also get an extra 1.5%. With W = 600, H = 400 and type 1, box 1 is at 56
        // and box 4 at 56 + Px(0.213, 600) = 184.
        Box(box).SetBounds(Px(0.8, W), Px(first, H) + Px(0.066 * (box - 1) + extra, W), Px(0.15, W), kBoxHeight);
    }
    grpLeg.SetBounds(Px(0.026, W), Px(0.01, H), Px(0.6, W), Px(deep ? 0.09 : 0.11, H));
    const int lw = grpLeg.Width();
    const int lh = grpLeg.Height();
    int leg = 0;
    for (ui::RadioButton* o : {&optLegA, &optLegB, &optLegC, &optLegD}) {
        // Legs a to d sit in one row, each 23% of the group's width right of the one before.
        o->SetBounds(Px(0.08 + 0.23 * leg++, lw), Px(0.4, lh), Px(0.2, lw), kOptionHeight);
    }
    const double shapeTop = type == 1 ? 0.5 : type == 2 ? 0.52 : type <= 4 ? 0.55 : 0.58;
    grpShape.SetBounds(Px(0.48, W), Px(shapeTop, H), Px(0.19, W), Px(deep ? 0.13 : 0.16, H));
    const int sw = grpShape.Width();
    const int sh = grpShape.Height();
    optRound.SetBounds(Px(0.15, sw), Px(0.3, sh), Px(0.8, sw), kOptionHeight);
    optSquare.SetBounds(Px(0.15, sw), Px(0.62, sh), Px(0.8, sw), kOptionHeight);
    lblUnit.SetBounds(Px(0.7, W), Px(0.05, H), Px(0.3, W), 16);
    const double buttonTop = type <= 2 ? 0.8 : type == 6 ? 0.84 : 0.82;
    const int bw = Px(0.13, W);
    const int bh = Px(0.08, H);
    cmdEnd.SetBounds(Px(0.8, W), Px(buttonTop, H), bw, bh);
    // Next and Back are placed leftward from End's edges, with 6-pixel gaps. They must come after
    // End's SetBounds.
    cmdNext.SetBounds(cmdEnd.Left() - bw - 6, cmdEnd.Top(), bw, bh);
    cmdBack.SetBounds(cmdNext.Left() - bw - 6, cmdEnd.Top(), bw, bh);
}

void TfrmKiso::LayoutPage3() {
    const int W = ClientWidth();
    const int H = ClientHeight();
    optPlan.SetBounds(Px(0.21, W), Px(0.078, H), Px(0.6, W), 24);
    optDiagonal.SetBounds(Px(0.21, W), Px(0.156, H), Px(0.6, W), 24);
    optFace.SetBounds(Px(0.21, W), Px(0.339, H), Px(0.6, W), 24);
    grpDiagonal.SetBounds(Px(0.2, W), Px(0.21, H), Px(0.65, W), Px(0.11, H));
    const int dw = grpDiagonal.Width();
    const int dh = grpDiagonal.Height();
    // The pair options keep a fixed width of 105 pixels, whatever the group's size.
    optCA.SetBounds(Px(0.1, dw), Px(0.36, dh), 105, kOptionHeight);
    optBD.SetBounds(Px(0.6, dw), Px(0.36, dh), 105, kOptionHeight);
    grpFace.SetBounds(Px(0.2, W), Px(0.388, H), Px(0.65, W), Px(0.14, H));
    const int fw = grpFace.Width();
    const int fh = grpFace.Height();
    optCD.SetBounds(Px(0.1, fw), Px(0.2, fh), 105, kOptionHeight);
    optBA.SetBounds(Px(0.6, fw), Px(0.2, fh), 105, kOptionHeight);
    optBC.SetBounds(Px(0.1, fw), Px(0.6, fh), 105, kOptionHeight);
    optAD.SetBounds(Px(0.6, fw), Px(0.6, fh), 105, kOptionHeight);
    // Edit1 is the scale box on this page, at the height where SketchPage3 writes "1 /".
    Edit1.SetBounds(Px(0.54, W), Px(0.62, H), Px(0.2, W), kBoxHeight);
    cmdNext.SetBounds(Px(0.32, W), Px(0.7, H), Px(0.37, W), Px(0.08, H));
    cmdBack.SetBounds(Px(0.35, W), Px(0.81, H), Px(0.13, W), Px(0.08, H));
    cmdEnd.SetBounds(Px(0.54, W), Px(0.81, H), Px(0.13, W), Px(0.08, H));
}

}  // namespace fieldplot
