// One leg of a section view (diagonal or face): where its anchor lies in the
// drawing, which way is inward, and its drawing quantities. The same routines draw
// both sections; the diagonal one differs only in its quantities (√2 applied) and
// in the legs chosen.
//
//   SectionLeg     anchor point, inward direction and quantities of one section leg
//   PillarPieces   the four pillar vertices shared by every outline
//   SendJoined     pieces as one send after the usual pause, never split
#pragma once
#include <string>

#include "fieldplot/foundation/plot_run.h"
#include "fieldplot/foundation/send_batch.h"

namespace fieldplot {

enum class SectionSide { Left, Right };

// The left leg lies a left of the insertion point, the right leg a right of it,
// both anchored e below it; offsets toward the tower centre are + u.
struct SectionLeg {
    SectionLeg(const FoundationDrawing& drawing, SectionSide side);

    const DrawingQuantities& q;
    double u;   // +1 on the left leg, -1 on the right
    double ax;  // anchor point: the slab centre line at the anchor level
    double ay;

    // The point `inward` toward the tower centre from the slab centre line, at `y`.
    [[nodiscard]] std::u16string At(double inward, double y) const;
};

// Pillar bottom inner side, pillar top inner and outer side, pillar bottom outer side.
void PillarPieces(const SectionLeg& leg, CommandPieces& pieces);

void SendJoined(cadlink::CadLink& cad, const CommandPieces& pieces);

}  // namespace fieldplot
