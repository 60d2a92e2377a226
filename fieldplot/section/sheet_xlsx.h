// The sheet as an .xlsx workbook (one worksheet), made with libxlsxwriter.
#pragma once
#include <optional>
#include <string>

#include "fieldplot/section/sheet_layout.h"

namespace fieldplot::section {

// The bytes of the workbook; nullopt when it could not be made (no room for the
// library's scratch files).
[[nodiscard]] std::optional<std::string> XlsxBytes(const SheetLayout& sheet);

}  // namespace fieldplot::section
