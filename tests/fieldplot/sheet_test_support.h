// Shared by the tests of the section's spreadsheet: the sheet events of a headless
// transcript in short form, and an .xlsx file as an independent reader sees it.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "fieldplot/section/sheet_layout.h"
#include "platform/headless/transcript.h"

namespace fieldplot_test {

// Three columns (a name, a number with its format, a text) over two rows: a name
// and a number with an empty cell, then a text after two empty cells.
[[nodiscard]] fieldplot::section::SheetLayout SmallSheet();

// Each "sheet" event as "op Member(args) value", e.g. "put HorizontalAlignment -4152",
// "get Cells(2,1)", "create excel.application".
[[nodiscard]] std::vector<std::string> SheetCalls(const std::vector<platform::headless::TranscriptEvent>& events);

// The lines of tests/support/xlsx_dump.py for the file (one per cell and per column
// width); empty when the reader fails.
[[nodiscard]] std::vector<std::string> ReadXlsx(const std::filesystem::path& file);

}  // namespace fieldplot_test
