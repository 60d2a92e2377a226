/*
 * Decides whether a foundation drawing fits the CAD's limits at the chosen scale, and if it
 * doesn't, which input to blame. Legs are examined in order, each by computing its geometry and
 * drawing quantities and passing every scaled length through the CAD link's check. For the first
 * leg that fails, the same leg is tried at scale 1; then FL and the tower values are checked at
 * 1/1; only after that are the leg's own dimensions named. Legs after the first failing one are
 * not examined.
 */
#include "fieldplot/foundation/drawing_check.h"

#include <cmath>

#include "cadlink/drawable.h"
#include "fieldplot/foundation/drawing_quantities.h"
#include "fieldplot/foundation/leg_geometry.h"

namespace fieldplot {

namespace {

// FL and the tower values are checked as drawn at 1/1, where one metre is 1000 units.
constexpr double kUnitsPerMetreAtOne = 1000;

// Every quantity the views draw from, the plan's pillar offsets included.
bool LegDrawable(const FoundationInput& input, int leg) {
    const LegGeometry g = ComputeLegGeometry(input, leg);
    const DrawingQuantities q = ComputeDrawingQuantities(input, leg, g);
    cadlink::DrawableCheck check;
    for (double v : {q.k, q.a, q.s, q.v, q.l3, q.r1, q.w, q.e, q.p, q.o1, q.o2, q.o4, q.n, q.b1, q.b2, q.b3, q.t}) {
        check.Value(u"寸法", v);
    }
    for (double h : q.h) {
        check.Value(u"寸法", h);
    }
    // These signed offsets and L2 are checked by magnitude, at the same k as the quantities.
    for (double metres : {g.TopOffset, g.BottomOffset, input.Legs[static_cast<size_t>(leg)].L2}) {
        check.Value(u"寸法", std::fabs(metres) * q.k);
    }
    return check.Passed();
}

}  // namespace

DrawingProblem CheckDrawable(const FoundationInput& input) {
    for (int leg = 1; leg <= kLegCount; ++leg) {
        if (LegDrawable(input, leg)) {
            continue;
        }
        FoundationInput atOne = input;
        atOne.Scale = 1;
        if (LegDrawable(atOne, leg)) {
            // Passing at scale 1 shows the scale alone pushed a value out of range, so the scale
            // is named with leg 0.
            return {cadlink::UndrawableMessage(u"縮尺"), 0};
        }
        cadlink::DrawableCheck shared;
        shared.Value(u"FL", input.FL * kUnitsPerMetreAtOne);
        for (double tower : {input.BendWidth, input.RootOpening, input.TowerHeight}) {
            shared.Value(u"鉄塔条件", tower * kUnitsPerMetreAtOne);
        }
        if (!shared.Passed()) {
            return {shared.Message(), 0};
        }
        return {cadlink::UndrawableMessage(LegName(leg) + u"の寸法"), leg};
    }
    return {};
}

}  // namespace fieldplot
