// The pad foundations in section (types 1–4): slab and pillar as one closed
// polyline, the blinding layer and the bed below the slab as two rectangles.
#include "fieldplot/foundation/section_leg.h"
#include "fieldplot/foundation/section_views.h"

namespace fieldplot {

namespace {

bool SlopedTop(int foundationType) {
    return foundationType == 3 || foundationType == 4;
}

// From the outer bottom corner round the inner side, over the pillar and back. A
// sloped slab rises from its edges (h4 above the slab bottom, at the anchor level)
// over v to the slab top.
void Outline(cadlink::CadLink& cad, const SectionLeg& leg, bool sloped) {
    const DrawingQuantities& q = leg.q;
    const double bottom = leg.ay - q.h[4];
    const double top = leg.ay + q.h[3];
    CommandPieces pieces{u"_PLine\r", leg.At(-q.s / 2, bottom), leg.At(q.s / 2, bottom)};
    if (sloped) {
        pieces.push_back(leg.At(q.s / 2, leg.ay));
        pieces.push_back(leg.At(q.s / 2 - q.v, top));
    } else {
        pieces.push_back(leg.At(q.s / 2, top));
    }
    PillarPieces(leg, pieces);
    if (sloped) {
        pieces.push_back(leg.At(-(q.s / 2 - q.v), top));
        pieces.push_back(leg.At(-q.s / 2, leg.ay));
    } else {
        pieces.push_back(leg.At(-q.s / 2, top));
    }
    pieces.push_back(leg.At(-q.s / 2, bottom));
    pieces.push_back(u"\r");
    SendBatch(cad, pieces);
}

// The blinding layer b2 thick and the bed b3 below it, both b1 wider than the slab
// on each side.
CommandPieces BedPieces(const SectionLeg& leg) {
    const DrawingQuantities& q = leg.q;
    const double half = q.s / 2 + q.b1;
    const double slab = leg.ay - q.h[4];
    const double blinding = leg.ay - q.h[4] - q.b2;
    const double bed = leg.ay - q.h[4] - q.b2 - q.b3;
    return {u"_Rectang\r", leg.At(-half, slab),     leg.At(half, blinding),  //
            u"_Rectang\r", leg.At(-half, blinding), leg.At(half, bed)};
}

}  // namespace

// The left leg's rectangles go as one send; the right leg's are batched.
void PlotSectionPad(const FoundationDrawing& drawing) {
    const bool sloped = SlopedTop(drawing.input.FoundationType);
    const SectionLeg left(drawing, SectionSide::Left);
    const SectionLeg right(drawing, SectionSide::Right);
    Outline(drawing.cad, left, sloped);
    SendJoined(drawing.cad, BedPieces(left));
    Outline(drawing.cad, right, sloped);
    SendBatch(drawing.cad, BedPieces(right));
}

}  // namespace fieldplot
