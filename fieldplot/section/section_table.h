// The data table under a monorail profile: one column per section row at its
// position along the section, eight table rows (station, distances, slope
// distances, ground height, its difference, gradient).
#pragma once
#include <string>
#include <string_view>

#include "cadlink/command_plan.h"
#include "cadlink/labels.h"
#include "fieldplot/section/section_calc.h"

namespace fieldplot::section {

// The short label of a station: from the first of C, D, E, M, N, S, T (either case)
// to the end, ASCII letters in upper case; "SP" when there is none.
[[nodiscard]] std::u16string Get_SokutenName(std::u16string_view name);

// Writes the table into the open plan with its top left reference at the picked
// point (ACX, ACY), from the results of the last calculation alone (one column per
// row they were calculated for, labelled with the name the row had then): frame and
// lines on layer "WAKU", texts on layer "Table" (the layers of PlotKind 11 and 12 in
// `context`). The lineweight ByLayer it leaves is its closing step: a table stopped
// by Esc leaves it too.
void TablePlot(cadlink::CommandPlan& plan,
               cadlink::PlotContext context,
               const SectionResults& results,
               double ACX,
               double ACY);

}  // namespace fieldplot::section
