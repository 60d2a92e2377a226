// The section views of the foundation drawings (対角断面図 and 面断面図): the two
// legs of the section side by side, left and right of the insertion point.
//
//   PlotStubLines    anchor and stub lines of both legs, first in every section
//   PlotSectionPad   slab and pillar outline, blinding layer and bed (types 1–4)
//   PlotSectionDeep  deep shaft with its joint line, and the EPS block (types 5, 6)
//   PlotSectionPile  footing on one pile, the pile broken when long, its dimensions (type 7)
//   FoundationSections  all four, as the plot run takes them
//
// Each draws the left leg, then the right leg.
#pragma once
#include "fieldplot/foundation/plot_run.h"

namespace fieldplot {

void PlotStubLines(const FoundationDrawing& drawing);
void PlotSectionPad(const FoundationDrawing& drawing);
void PlotSectionDeep(const FoundationDrawing& drawing);
void PlotSectionPile(const FoundationDrawing& drawing);

[[nodiscard]] SectionViews FoundationSections();

}  // namespace fieldplot
