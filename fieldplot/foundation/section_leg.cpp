#include "fieldplot/foundation/section_leg.h"

#include "cadlink/command_text.h"

namespace fieldplot {

namespace {

const DrawingQuantities& QuantitiesOf(const FoundationDrawing& drawing, SectionSide side) {
    const int leg = side == SectionSide::Left ? drawing.LeftLeg : drawing.RightLeg;
    return drawing.Quantities.at(static_cast<size_t>(leg));
}

}  // namespace

SectionLeg::SectionLeg(const FoundationDrawing& drawing, SectionSide side)
    : q(QuantitiesOf(drawing, side)),
      u(side == SectionSide::Left ? 1 : -1),
      ax(side == SectionSide::Left ? drawing.IX - q.a : drawing.IX + q.a),
      ay(drawing.IY - q.e) {}

std::u16string SectionLeg::At(double inward, double y) const {
    return cadlink::PointText(ax + u * inward, y);
}

// The pillar leans with the leg: its bottom centre lies o2, its top centre o1
// inward of the slab centre line.
void PillarPieces(const SectionLeg& leg, CommandPieces& pieces) {
    const DrawingQuantities& q = leg.q;
    const double bottom = leg.ay + q.h[3];
    const double top = leg.ay + q.h[3] + q.p;
    pieces.push_back(leg.At(q.o2 + q.w / 2, bottom));
    pieces.push_back(leg.At(q.o1 + q.r1 / 2, top));
    pieces.push_back(leg.At(q.o1 - q.r1 / 2, top));
    pieces.push_back(leg.At(q.o2 - q.w / 2, bottom));
}

// Unlike SendBatch, a text beyond 255 characters is not split.
void SendJoined(cadlink::CadLink& cad, const CommandPieces& pieces) {
    std::u16string text;
    for (const std::u16string& piece : pieces) {
        text += piece;
    }
    PausedSend(cad, text);
}

}  // namespace fieldplot
