// The sheet into a new workbook of a running spreadsheet program, driven by late-bound
// automation as its own scripts would drive it.
#pragma once
#include "fieldplot/section/sheet_layout.h"
#include "platform/automation.h"

namespace fieldplot::section {

// `program` is the object just created under "excel.application". The program is
// made visible first and the workbook is left open with nothing saved; an error the
// program raises (platform::AutomationError) ends the writing where it occurs, and
// what was written stays.
void WriteSheetByAutomation(platform::AutomationObject& program, const SheetLayout& sheet);

}  // namespace fieldplot::section
