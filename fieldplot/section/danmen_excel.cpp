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
    const std::u16string caption = Caption();
    std::u16string stopped;
    try {
        stopped = OutputSheet(App(), MakeSectionSheet(Kind(), Rows, Results), caption + u".xlsx",
                              [this, &caption](const std::u16string& text) {
                                  SetCaption(caption + u"　出力中 " + text);
                                  Repaint();
                              });
    } catch (...) {
        SetCaption(caption);
        throw;
    }
    SetCaption(caption);
    if (!stopped.empty()) {
        App().MessageBox(stopped);
    }
}

}  // namespace fieldplot::section
