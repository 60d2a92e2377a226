// The anchor and stub lines of the two section legs, and the section views as the
// plot run takes them.
#include "fieldplot/foundation/section_leg.h"
#include "fieldplot/foundation/section_views.h"

namespace fieldplot {

namespace {

// The anchor line, 2n long across the slab centre line at the anchor level, and the
// stub along the leg line from the anchor to t above the pillar top.
void StubLines(cadlink::CadLink& cad, const SectionLeg& leg) {
    const DrawingQuantities& q = leg.q;
    SendBatch(cad, {u"_Line\r", leg.At(q.n, leg.ay), leg.At(-q.n, leg.ay), u"\r",  //
                    u"_Line\r", leg.At(0, leg.ay), leg.At(q.o4, leg.ay + q.h[3] + q.p + q.t), u"\r"});
}

}  // namespace

void PlotStubLines(const FoundationDrawing& drawing) {
    StubLines(drawing.cad, SectionLeg(drawing, SectionSide::Left));
    StubLines(drawing.cad, SectionLeg(drawing, SectionSide::Right));
}

SectionViews FoundationSections() {
    return {PlotStubLines, PlotSectionPad, PlotSectionDeep, PlotSectionPile};
}

}  // namespace fieldplot
