// The sheets of the export's edge cases, made from section rows through LHKeisan,
// for the tests of both writers.
#pragma once
#include "fieldplot/section/sheet_layout.h"

namespace fieldplot_test {

// Cross-section: station A1 (X 12.3456, Y 5.4321, Z 10) and then a distance row of
// 5 m and −1 m.
[[nodiscard]] fieldplot::section::SheetLayout CrossSectionSheet();
// Monorail: stations P1 and P2, the gradient of row 2 taken as −3.04.
[[nodiscard]] fieldplot::section::SheetLayout MonorailSheet();
// A longitudinal profile (kind 1) or a monorail profile (kind 4) without rows.
[[nodiscard]] fieldplot::section::SheetLayout EmptySheet(int sectionKind);
// Longitudinal profile A1 → P2 with 左方向へ.
[[nodiscard]] fieldplot::section::SheetLayout LeftDirectionSheet();

}  // namespace fieldplot_test
