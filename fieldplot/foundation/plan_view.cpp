/*
 * Plots the plan as CAD commands: first the bottom and top pillar outlines of all four legs, then
 * each leg's slab. A slab's centre lies on the diagonal from the insertion point (IX, IY), at the
 * leg's quantity a along both axes, with signs from PlanDirection. The pillar centres move back
 * along that same diagonal toward the tower centre. Pillars go as single paused sends, while slabs
 * are collected as CommandPieces and sent through SendBatch.
 */
#include "fieldplot/foundation/plan_view.h"

#include <cmath>

#include "cadlink/cad_number.h"
#include "cadlink/command_text.h"
#include "cadlink/primitives.h"
#include "fieldplot/foundation/send_batch.h"

namespace fieldplot {

namespace {

// A point in drawing coordinates.
struct Centre {
    double x;
    double y;
};

// The slab lies under the anchor; the pillar centres lie inward of it on the
// diagonal toward the tower centre, by how much less their offsets are.
Centre SlabCentre(const FoundationDrawing& d, int leg) {
    const PlanStep dir = PlanDirection(leg);
    const double a = d.Quantities[static_cast<size_t>(leg)].a;
    // For leg 2 with direction (−1, −1) and a = 3, the centre is (IX − 3, IY − 3).
    return {d.IX + dir.dx * a, d.IY + dir.dy * a};
}

Centre PillarCentre(const FoundationDrawing& d, int leg, double offset) {
    const PlanStep dir = PlanDirection(leg);
    const DrawingQuantities& q = d.Quantities[static_cast<size_t>(leg)];
    const Centre c = SlabCentre(d, leg);
    // With a = 5, offset 4 and k = 1, inward is 1. Because of the absolute value, the centre
    // always moves toward the tower centre and never outward.
    const double inward = std::fabs(q.a - std::fabs(offset) * q.k);
    return {c.x - dir.dx * inward, c.y - dir.dy * inward};
}

// Legs a and c give the corners upper left, lower right; b and d upper right, lower left.
std::u16string PillarSquare(int leg, Centre c, double side) {
    const double half = side / 2;
    const double sx = (leg == 1 || leg == 3) ? -1 : 1;
    // For leg 1 with side 2 at (10, 10), the corners are (9, 11) and (11, 9).
    return u"_RECTANG\r" + cadlink::PointText(c.x + sx * half, c.y + half) +
           cadlink::PointText(c.x - sx * half, c.y - half);
}

std::u16string PillarCircle(Centre c, double diameter) {
    // The D option gives the circle's diameter, not its radius.
    return u"_CIRCLE\r" + cadlink::PointText(c.x, c.y) + u"D\r" + cadlink::CadNumber(diameter) + u"\r";
}

void PlotPillars(const FoundationDrawing& d) {
    for (int leg = 1; leg <= kLegCount; ++leg) {
        const auto i = static_cast<size_t>(leg);
        const DrawingQuantities& q = d.Quantities[i];
        const Centre bottom = PillarCentre(d, leg, d.Geometry[i].BottomOffset);
        const Centre top = PillarCentre(d, leg, d.Geometry[i].TopOffset);
        // PillarShape 2 gives squares; any other value gives circles, with w at the bottom offset
        // and r1 at the top offset.
        if (d.input.PillarShape == 2) {
            PausedSend(d.cad, PillarSquare(leg, bottom, q.w));
            PausedSend(d.cad, PillarSquare(leg, top, q.r1));
        } else {
            PausedSend(d.cad, PillarCircle(bottom, q.w));
            PausedSend(d.cad, PillarCircle(top, q.r1));
        }
    }
}

// The sloped square slab: the outer square, the square of its top, and the four
// lines joining their corners.
void AppendFrustum(CommandPieces& pieces, Centre c, double s, double v) {
    // With s = 10 and v = 2 around (0, 0), the outer corners lie at ±5 and the inner ones at ±3,
    // and each line joins, for example, (−5, 5) to (−3, 3).
    const double h = s / 2;
    AppendRectangle(pieces, c.x - h, c.y + h, c.x + h, c.y - h);
    AppendRectangle(pieces, c.x - h + v, c.y + h - v, c.x + h - v, c.y - h + v);
    AppendLine(pieces, c.x - h, c.y + h, c.x - h + v, c.y + h - v);
    AppendLine(pieces, c.x + h, c.y + h, c.x + h - v, c.y + h - v);
    AppendLine(pieces, c.x - h, c.y - h, c.x - h + v, c.y - h + v);
    AppendLine(pieces, c.x + h, c.y - h, c.x + h - v, c.y - h + v);
}

void PlotSlab(const FoundationDrawing& d, int leg) {
    const auto i = static_cast<size_t>(leg);
    const DrawingQuantities& q = d.Quantities[i];
    const Centre c = SlabCentre(d, leg);
    const double h = q.s / 2;
    CommandPieces pieces;
    switch (d.input.FoundationType) {
        case 2:
        case 5:
        case 6:
            AppendCircle(pieces, c.x, c.y, q.s);
            break;
        case 4:
            AppendCircle(pieces, c.x, c.y, q.s);
            // The inner circle is the input's L2 times the same k that scales the pillar offsets.
            AppendCircle(pieces, c.x, c.y, d.input.Legs[i].L2 * q.k);
            break;
        case 3:
            AppendFrustum(pieces, c, q.s, q.v);
            break;
        default:  // 1 and 7
            AppendRectangle(pieces, c.x - h, c.y + h, c.x + h, c.y - h);
            break;
    }
    // The outline goes out before the linetype changes, so only the pile is dashed.
    SendBatch(d.cad, pieces);
    if (d.input.FoundationType == 7) {
        cadlink::SetCurrentLinetype(d.cad, u"DASHED", u"20");
        CommandPieces pile;
        AppendCircle(pile, c.x, c.y, q.v);
        SendBatch(d.cad, pile);
        // The saved linetype comes back at scale 1, whatever scale it had before.
        cadlink::SetCurrentLinetype(d.cad, d.SavedLinetype, u"1");
    }
}

}  // namespace

// Geometry and Quantities must be filled for legs 1 to 4; index 0 is never read.
void PlotPlan(const FoundationDrawing& drawing) {
    PlotPillars(drawing);
    for (int leg = 1; leg <= kLegCount; ++leg) {
        PlotSlab(drawing, leg);
    }
}

}  // namespace fieldplot
