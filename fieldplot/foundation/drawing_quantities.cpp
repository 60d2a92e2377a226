/*
 * Turns one leg's inputs and computed geometry into lengths in drawing units at k = 1000 / Scale
 * units per metre. The drawing check and the views both take their values from here. Fixed parts,
 * such as the anchor line half length, the blinding and bed layers and the stub, are constant
 * metres scaled by the same k. For the diagonal section, a subset chosen by foundation type and
 * pillar shape is then lengthened by √2.
 */
#include "fieldplot/foundation/drawing_quantities.h"

#include <cmath>

namespace fieldplot {

DrawingQuantities ComputeDrawingQuantities(const FoundationInput& input, int leg, const LegGeometry& geometry) {
    const LegInput& g = input.Legs.at(static_cast<size_t>(leg));
    const int type = input.FoundationType;
    // Example: Scale 50 gives k = 20, so a 2.5 m slab is 50 units wide.
    const double k = 1000 / input.Scale;

    DrawingQuantities q;
    q.k = k;
    q.a = std::fabs(geometry.AnchorOffset) * k;
    q.s = g.L1 * k;
    // v is set only for types 3, 4, 6 and 7; every other type keeps 0.
    if (type == 3 || type == 4) {
        q.v = (g.L1 - g.L2) / 2 * k;
    } else if (type == 6 || type == 7) {
        q.v = g.L2 * k;
    }
    q.l3 = g.L3 * k;
    q.r1 = g.R1 * k;
    q.w = geometry.BottomWidth * k;
    q.e = std::fabs(geometry.AnchorLevel) * k;
    q.p = (geometry.TopLevel - geometry.BottomLevel) * k;
    q.o1 = std::fabs(geometry.TopOffset - geometry.AnchorOffset) * k;
    q.o2 = std::fabs(geometry.BottomOffset - geometry.AnchorOffset) * k;
    q.o4 = std::fabs(geometry.StubOffset - geometry.AnchorOffset) * k;
    q.n = 0.78 * k;
    // The loop starts at 1 because entry 0 of H is unused.
    for (size_t i = 1; i < q.h.size(); ++i) {
        q.h[i] = g.H[i] * k;
    }
    q.b1 = 0.1 * k;
    q.b2 = 0.1 * k;
    q.b3 = 0.2 * k;
    q.t = 2 * k;

    if (input.ViewKind == 2) {
        const double root2 = std::sqrt(2.0);
        q.a *= root2;
        if (type == 1 || type == 3 || type == 7) {
            q.s *= root2;
        }
        if (type == 3) {
            q.v *= root2;
        }
        if (input.PillarShape == 2) {
            q.r1 *= root2;
            q.w *= root2;
        }
        q.o1 *= root2;
        q.o2 *= root2;
        q.o4 *= root2;
        q.n *= root2;
        q.b1 *= root2;
    }
    return q;
}

}  // namespace fieldplot
