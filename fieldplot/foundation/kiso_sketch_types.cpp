// The foundation sketches of page 2: the section of the type (slab, shaft or
// footing with the pillar, the stub in red and the ground line), its plan below,
// and every dimension the type's boxes ask for at its place.
#include "fieldplot/foundation/kiso_sketch.h"

namespace fieldplot {

namespace {

// Section: the pillar stands on x = 150, its top 15 px above the ground line.
constexpr int kGround = 110;
// The pillar runs from kPillarTop to kSlabTop, so H1 spans 95 to 110 (15 px) and H2 spans 110 to
// 175 (65 px) on the sketch.
constexpr int kPillarTop = 95;
constexpr int kSlabTop = 175;

// Sets an aqua 1 px solid pen and a clear brush, so shapes are outlined only; it is called again
// after each dashed stretch to bring the solid style back.
void Aqua(ui::Canvas& c) {
    c.Pen() = {ui::clAqua, 1, ui::PenStyle::Solid};
    c.Brush().Style = ui::BrushStyle::Clear;
}

// A white line across x 20 to 290 at y 110, labelled GL near its right end.
void GroundLine(ui::Canvas& c) {
    c.Pen() = {ui::clWhite, 1, ui::PenStyle::Solid};
    c.MoveTo(20, kGround);
    c.LineTo(290, kGround);
    SketchLabel(c, 266, kGround - 15, u"GL", ui::clWhite);
}

// The pillar from its top (R1) down to the slab (R2), and the stub along the leg.
void Pillar(ui::Canvas& c, int anchorY) {
    // The trapezoid is 28 px wide at the top (136 to 164) and 40 px at the slab (130 to 170); the
    // red 2 px stub runs from the anchor up to 25 px above the pillar top, with a short cross bar
    // at the anchor.
    Aqua(c);
    c.Polygon({{136, kPillarTop}, {164, kPillarTop}, {170, kSlabTop}, {130, kSlabTop}});
    c.Pen() = {ui::clRed, 2, ui::PenStyle::Solid};
    c.MoveTo(156, anchorY);
    c.LineTo(141, kPillarTop - 25);
    c.MoveTo(146, anchorY);
    c.LineTo(166, anchorY);
    DimensionAcross(c, 136, 164, kPillarTop - 8, u"R1", 170, kPillarTop - 22);
    // The slab-level width gets no label here; R2 is placed beside it in fuchsia instead.
    DimensionAcross(c, 130, 170, kSlabTop - 10, u"", 0, 0);
    SketchLabel(c, 174, kSlabTop - 24, u"R2", ui::clFuchsia);
    DimensionDown(c, 55, kPillarTop, kGround, u"H1", 30, kPillarTop - 4);
    // The label sits at (110 + 175) / 2 − 6 = 136, halfway down H2.
    DimensionDown(c, 55, kGround, kSlabTop, u"H2", 30, (kGround + kSlabTop) / 2 - 6);
}

void PadSection(ui::Canvas& c, int type) {
    const int bottom = 225;
    const int anchor = 205;
    Aqua(c);
    // Types 3 and 4 draw a sloped slab: edges from 225 up to 200, then a slope in to 115 and 185
    // at the slab top, whose width is labelled L2.
    if (type == 3 || type == 4) {
        c.Polygon({{80, 225}, {80, 200}, {115, kSlabTop}, {185, kSlabTop}, {220, 200}, {220, 225}});
        DimensionAcross(c, 115, 185, kSlabTop + 6, u"L2", 192, kSlabTop + 6);
    } else {
        c.Rectangle(80, kSlabTop, 221, bottom + 1);
    }
    // The layer is 8 px wider than the slab on each side (72 against 80) and 8 px thick below its
    // bottom at 225.
    c.Rectangle(72, bottom, 229, bottom + 8);  // blinding layer
    Pillar(c, anchor);
    // Types up to 2 label the slab width L; types 3 and 4 use L1 because L2 is their top width.
    DimensionAcross(c, 80, 220, 248, type <= 2 ? u"L" : u"L1", 145, 252);
    DimensionDown(c, 245, kSlabTop, anchor, u"H3", 252, 182);
    DimensionDown(c, 245, anchor, bottom, u"H4", 252, 207);
}

// The shaft is 100 px wide from the slab top down to 380, with a dashed joint line at 300.
void DeepSection(ui::Canvas& c, int type) {
    const int bottom = 380;
    const int anchor = 230;
    const int joint = 300;
    Aqua(c);
    c.Rectangle(100, kSlabTop, 201, bottom + 1);
    c.Pen().Style = ui::PenStyle::Dash;
    c.MoveTo(100, joint);
    c.LineTo(200, joint);
    // Aqua resets the dash style before the pillar.
    Aqua(c);
    Pillar(c, anchor);
    DimensionAcross(c, 100, 200, bottom + 18, type == 5 ? u"L" : u"L1", 145, bottom + 22);
    DimensionDown(c, 230, kSlabTop, anchor, u"H3", 237, 195);
    DimensionDown(c, 230, anchor, joint, u"H4", 237, 258);
    // Type 5 measures H5 from the joint line to the bottom; type 6 measures H5, H6 and H7 from the
    // anchor through the EPS block, as in the CAD section.
    if (type == 5) {
        DimensionDown(c, 230, joint, bottom, u"H5", 237, 333);
        return;
    }
    // The EPS block inside the shaft, L3 from its outer edge.
    const int epsTop = 250;
    const int epsBottom = 340;
    // Aqua again after Pillar's red pen and the dimension calls, so the block is outlined in aqua
    // 1 px.
    Aqua(c);
    c.Rectangle(115, epsTop, 146, epsBottom + 1);
    SketchLabel(c, 117, 285, u"EPS", ui::clFuchsia);
    DimensionAcross(c, 115, 145, epsTop - 8, u"L2", 120, epsTop - 22);
    // L3 runs from the shaft's left side at 100 to the block's outer side at 115.
    DimensionAcross(c, 100, 115, epsBottom + 10, u"L3", 98, epsBottom + 14);
    DimensionDown(c, 270, anchor, epsTop, u"H5", 277, 232);
    DimensionDown(c, 270, epsTop, epsBottom, u"H6", 277, 288);
    DimensionDown(c, 270, epsBottom, bottom, u"H7", 277, 353);
}

void PileSection(ui::Canvas& c) {
    const int bottom = 225;
    const int anchor = 205;
    const int pileHead = 210;
    const int pileEnd = 330;
    Aqua(c);
    c.Rectangle(80, kSlabTop, 221, bottom + 1);
    c.Pen().Style = ui::PenStyle::Dash;
    // The pile stays dashed until Pillar's own Aqua call resets the style.
    c.Rectangle(132, pileHead, 169, pileEnd + 1);
    Pillar(c, anchor);
    DimensionAcross(c, 80, 220, 155, u"", 0, 0);
    SketchLabel(c, 222, 146, u"L1", ui::clFuchsia);
    DimensionAcross(c, 132, 168, pileEnd + 10, u"L2", 140, pileEnd + 14);
    DimensionDown(c, 245, kSlabTop, anchor, u"H3", 252, 182);
    DimensionDown(c, 245, anchor, bottom, u"H4", 252, 207);
    // H5 is the pile's embedment from its head at 210 to the footing bottom at 225; H6 is the 105
    // px below it.
    DimensionDown(c, 110, pileHead, bottom, u"H5", 86, 228);
    DimensionDown(c, 190, bottom, pileEnd, u"H6", 196, 275);
}

// The plan below the section: slab (shaft, footing) around the pillar.
void Plan(ui::Canvas& c, int type, int top) {
    // The outer outline has a radius of 55 px around (110, top + 65); every type ends with the 12
    // px pillar circle and the 平面図 label 7 px below the outline.
    const int cx = 110;
    const int cy = top + 65;
    Aqua(c);
    // Types 1 and 7 give a square, 3 a square with an inner square and corner lines, 4 two
    // circles, and any other type one circle.
    switch (type) {
        case 1:
        case 7:
            c.Rectangle(cx - 55, cy - 55, cx + 56, cy + 56);
            break;
        case 3:
            c.Rectangle(cx - 55, cy - 55, cx + 56, cy + 56);
            c.Rectangle(cx - 30, cy - 30, cx + 31, cy + 31);
            for (int sx : {-1, 1}) {
                for (int sy : {-1, 1}) {
                    // For sx = sy = −1, this runs from (55, cy − 55) to (80, cy − 30).
                    c.MoveTo(cx + sx * 55, cy + sy * 55);
                    c.LineTo(cx + sx * 30, cy + sy * 30);
                }
            }
            break;
        case 4:
            c.Ellipse(cx - 55, cy - 55, cx + 56, cy + 56);
            c.Ellipse(cx - 30, cy - 30, cx + 31, cy + 31);
            break;
        default:
            c.Ellipse(cx - 55, cy - 55, cx + 56, cy + 56);
            break;
    }
    if (type == 7) {
        c.Pen().Style = ui::PenStyle::Dash;
        c.Ellipse(cx - 20, cy - 20, cx + 21, cy + 21);
        Aqua(c);
    }
    c.Ellipse(cx - 12, cy - 12, cx + 13, cy + 13);
    SketchLabel(c, cx - 14, cy + 62, u"平面図", ui::clYellow);
}

}  // namespace

void SketchFoundation(ui::Canvas& canvas, int foundationType) {
    GroundLine(canvas);
    int planTop = 270;
    // Each section's lowest drawing decides the plan's top: the shaft ends at 380 with its L at
    // 398, the pile at 330, and the pad's L at 248.
    if (foundationType == 5 || foundationType == 6) {
        DeepSection(canvas, foundationType);
        planTop = 415;
    } else if (foundationType == 7) {
        PileSection(canvas);
        planTop = 355;
    } else {
        // Every type other than 5, 6 and 7 takes the pad section.
        PadSection(canvas, foundationType);
    }
    Plan(canvas, foundationType, planTop);
}

}  // namespace fieldplot
