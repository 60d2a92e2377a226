// Whether the host CAD can take a foundation drawing at its scale, asked before the
// insertion point is picked: every drawing quantity of every leg through the CAD
// link's check, and, where one fails, which input to correct.
#pragma once
#include <string>

#include "fieldplot/foundation/foundation_input.h"

namespace fieldplot {

struct DrawingProblem {
    std::u16string message;  // empty: the drawing can be made
    int leg = 0;             // the leg whose dimensions to correct; 0 for others
};

// Expects the window's other checks passed (TowerHeight ≠ 0, Scale ≠ 0, no
// LegGeometryProblem). A quantity that fails at the scale but not at 1 / 1 names
// the scale; otherwise FL, the tower conditions or the leg's dimensions.
[[nodiscard]] DrawingProblem CheckDrawable(const FoundationInput& input);

}  // namespace fieldplot
