// The sheet into a new workbook of a running spreadsheet program, driven by late-bound
// automation as its own scripts would drive it.
#pragma once
#include "cadlink/long_action.h"
#include "fieldplot/section/sheet_layout.h"
#include "platform/automation.h"

namespace fieldplot::section {

// `program` is the object just created under "excel.application". The program is
// made visible first and the workbook is left open with nothing saved; an error the
// program raises (platform::AutomationError) ends the writing where it occurs, and
// what was written stays. A `progress` counts the rows and is asked before each: false
// when it stopped the writing (Esc), the workbook then open with the rows written.
bool WriteSheetByAutomation(platform::AutomationObject& program,
                            const SheetLayout& sheet,
                            cadlink::Progress* progress = nullptr);

}  // namespace fieldplot::section
