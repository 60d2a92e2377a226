// The plan (平面図) of the four foundations around the insertion point: for each
// leg its pillar at the bottom and at the top, then its slab, shaft or footing,
// with the inner outline and corner lines of a sloped slab and, for the single
// pile, the pile as a dashed circle. No text, no dimensions.
#pragma once
#include "fieldplot/foundation/plot_run.h"

namespace fieldplot {

void PlotPlan(const FoundationDrawing& drawing);

}  // namespace fieldplot
