// A leg's lengths in drawing units at the chosen scale: one metre is drawn
// k = 1000 / Scale units long. The diagonal section cuts the square parts along
// their diagonal and the legs lie on the diagonals, so there the plan distances
// and the square widths are √2 times longer.
#pragma once
#include <array>

#include "fieldplot/foundation/foundation_input.h"
#include "fieldplot/foundation/leg_geometry.h"

namespace fieldplot {

struct DrawingQuantities {
    double k = 0;   // drawing units per metre
    double a = 0;   // anchor (and slab centre) offset
    double s = 0;   // slab, shaft or footing width
    double v = 0;   // sloped slab top run (3, 4), EPS block (6) or pile (7) width
    double l3 = 0;  // shaft edge to EPS block (6)
    double r1 = 0;  // pillar top width
    double w = 0;   // pillar bottom width
    double e = 0;   // depth of the anchor below the insertion point
    double p = 0;   // pillar length
    double o1 = 0;  // pillar top centre from the anchor, horizontally
    double o2 = 0;  // pillar bottom centre from the anchor
    double o4 = 0;  // the leg line 2 m above the pillar top, from the anchor
    double n = 0;   // half length of the anchor line
    std::array<double, 8> h{};  // h[1] … h[7]: H1 … H7 scaled
    double b1 = 0;  // blinding layer overhang
    double b2 = 0;  // blinding layer thickness
    double b3 = 0;  // bed thickness
    double t = 0;   // stub line above the pillar top
};

[[nodiscard]] DrawingQuantities ComputeDrawingQuantities(const FoundationInput& input,
                                                         int leg,
                                                         const LegGeometry& geometry);

}  // namespace fieldplot
