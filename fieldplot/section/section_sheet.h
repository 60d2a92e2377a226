// The sheet of EXCELへ出力: which columns a section kind has, their headers, widths
// and number formats, and what each row puts into them from the results of LHKeisan.
// Both the spreadsheet program and the .xlsx file receive exactly this.
#pragma once
#include "fieldplot/section/section_calc.h"
#include "fieldplot/section/section_rows.h"
#include "fieldplot/section/sheet_layout.h"

namespace fieldplot::section {

// Kinds 1–3 have 7 columns: 測点名, Ｘ座標, Ｙ座標, 区間距離, 追加距離, 地盤高,
// 地盤高低差. Kind 4 (and 5, a monorail profile waiting for its table) has 10: the
// slope distances 区間斜距離 and 追加斜距離 after 追加距離, and 勾　配 last. A station
// row gives its name and its X and Y rounded to 3 decimals; a distance row leaves
// those three empty. 勾　配 is text ("-3.0°") from the second row on.
[[nodiscard]] SheetLayout MakeSectionSheet(int sectionKind, const SectionRows& rows, const SectionResults& results);

}  // namespace fieldplot::section
