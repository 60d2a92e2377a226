// The deep foundations in section (types 5, 6): a circular shaft under the
// pillar with a dashed joint line across it; type 6 holds an EPS block.
#include "cadlink/cad_number.h"
#include "cadlink/command_text.h"
#include "cadlink/primitives.h"
#include "fieldplot/foundation/section_leg.h"
#include "fieldplot/foundation/section_views.h"

namespace fieldplot {

namespace {

// The EPS label: height and angle in drawing units whatever the scale, its start
// point this far left of the shaft centre line on either leg.
constexpr double kEpsTextHeight = 400;
constexpr double kEpsTextAngle = 0;
constexpr double kEpsTextLeft = 540;

// Dashed at linetype scale 20, then the saved linetype again at scale 1.
void JointLine(const FoundationDrawing& drawing, const SectionLeg& leg, int pauseMs) {
    const DrawingQuantities& q = leg.q;
    const double y = leg.ay - q.h[4];
    cadlink::SetCurrentLinetype(drawing.cad, u"DASHED", u"20");
    SendBatch(drawing.cad, {u"_Line\r", leg.At(-q.s / 2, y), leg.At(q.s / 2, y), u"\r"}, pauseMs);
    cadlink::SetCurrentLinetype(drawing.cad, drawing.SavedLinetype, u"1");
}

// Type 5 ends h5 below the joint line; type 6 measures its bottom from the anchor.
double ShaftBottom(const SectionLeg& leg, int foundationType) {
    const DrawingQuantities& q = leg.q;
    return foundationType == 6 ? leg.ay - (q.h[5] + q.h[6] + q.h[7]) : leg.ay - q.h[4] - q.h[5];
}

// From the joint line on the inner side up, round the pillar, down the outer side
// to the bottom and back up to the joint line.
void Shaft(cadlink::CadLink& cad, const SectionLeg& leg, int foundationType) {
    const DrawingQuantities& q = leg.q;
    const double joint = leg.ay - q.h[4];
    const double top = leg.ay + q.h[3];
    const double bottom = ShaftBottom(leg, foundationType);
    CommandPieces pieces{u"_PLine\r", leg.At(q.s / 2, joint), leg.At(q.s / 2, top)};
    PillarPieces(leg, pieces);
    pieces.insert(pieces.end(), {leg.At(-q.s / 2, top), leg.At(-q.s / 2, joint), leg.At(-q.s / 2, bottom),
                                 leg.At(q.s / 2, bottom), leg.At(q.s / 2, joint), u"\r"});
    SendBatch(cad, pieces);
}

// A block v wide whose outer side lies l3 inward of the shaft's outer side, from h5
// to h5 + h6 below the anchor, and its label at mid-height; both go at once.
void EpsBlock(cadlink::CadLink& cad, const SectionLeg& leg) {
    const DrawingQuantities& q = leg.q;
    const double outer = leg.ax - leg.u * q.s / 2;
    SendBatch(cad,
              {u"_Rectang\r", cadlink::PointText(outer + leg.u * q.l3, leg.ay - q.h[5]),
               cadlink::PointText(outer + leg.u * (q.l3 + q.v), leg.ay - q.h[5] - q.h[6])},
              kNoPause);
    cad.SendCadCommand(u"-TEXT\r" + cadlink::PointText(leg.ax - kEpsTextLeft, leg.ay - q.h[5] - q.h[6] / 2) +
                       cadlink::CadNumber(kEpsTextHeight) + u"\r" + cadlink::CadNumber(kEpsTextAngle) + u"\r" +
                       u"EPS\r");
}

void DeepLeg(const FoundationDrawing& drawing, const SectionLeg& leg, int jointPauseMs) {
    const int type = drawing.input.FoundationType;
    JointLine(drawing, leg, jointPauseMs);
    Shaft(drawing.cad, leg, type);
    if (type == 6) {
        EpsBlock(drawing.cad, leg);
    }
}

}  // namespace

// The right leg's joint line follows the left leg's drawing without a pause.
void PlotSectionDeep(const FoundationDrawing& drawing) {
    DeepLeg(drawing, SectionLeg(drawing, SectionSide::Left), kFoundationPauseMs);
    DeepLeg(drawing, SectionLeg(drawing, SectionSide::Right), kNoPause);
}

}  // namespace fieldplot
