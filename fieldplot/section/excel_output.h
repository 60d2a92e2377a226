// EXCELへ出力: the sheet of a section into a new workbook of the spreadsheet program;
// on a machine without that program, into an .xlsx file that the shell then opens
// with whatever program the user has for it.
#pragma once
#include <string>

#include "cadlink/long_action.h"
#include "fieldplot/section/sheet_layout.h"
#include "ui/application.h"

namespace fieldplot::section {

inline constexpr char16_t kSpreadsheetProgId[] = u"excel.application";
inline constexpr char16_t kXlsxFilter[] = u"Excel ブック (*.xlsx)|*.xlsx";

// `fileName` is offered in the save dialog ("縦断図.xlsx"). An error the program
// raises while the cells are written escapes as platform::AutomationError (the
// application's error box), the workbook keeping what was written. The program is
// slow to take cells one by one: `show` is given the rows' progress, and Esc stops
// the writing before the next row; the stop message is returned then (the workbook
// stays open and visible with the rows written), else nothing.
std::u16string OutputSheet(ui::Application& app,
                           const SheetLayout& sheet,
                           const std::u16string& fileName,
                           const cadlink::Progress::Show& show = {});

// The file path alone: the message, the save dialog, the file written whole or not
// at all, the shell's open. A cancelled dialog writes nothing and says nothing more.
void SaveSheetAsXlsx(ui::Application& app, const SheetLayout& sheet, const std::u16string& fileName);

}  // namespace fieldplot::section
