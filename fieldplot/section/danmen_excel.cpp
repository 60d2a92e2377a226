// TfrmDanmen: EXCELへ出力, the section's rows with their computed values as a sheet.
#include "fieldplot/section/danmen_form.h"
#include "fieldplot/section/excel_output.h"
#include "fieldplot/section/section_sheet.h"

namespace fieldplot::section {

// The results stay for a later 表作成, as after プロット. Without the spreadsheet
// program the sheet is offered as a file named after the window ("横断図.xlsx").
void TfrmDanmen::cmdExcel_OutputClick() {
    LeftDirection = CheckBox1.Checked();
    LHKeisan();
    if (RangeRefused()) {
        return;
    }
    OutputSheet(App(), MakeSectionSheet(Kind(), Rows, Results), Caption() + u".xlsx");
}

}  // namespace fieldplot::section
