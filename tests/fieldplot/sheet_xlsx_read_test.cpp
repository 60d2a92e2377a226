// The .xlsx file read back by an independent reader (openpyxl of the system Python):
// values, number formats, alignment, indent, font size and column widths.
#include <gtest/gtest.h>

#include <fstream>

#include "fieldplot/section/sheet_xlsx.h"
#include "sheet_test_support.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(SheetXlsxReadTest, AReaderFindsTheLayout) {
    kndr_test::TempFolder folder("kndr-sheet-xlsx-");
    const auto file = folder.Path() / "断面.xlsx";
    std::ofstream(file, std::ios::binary) << fieldplot::section::XlsxBytes(fieldplot_test::SmallSheet()).value();
    const std::vector<std::string> expected = {
        "A1 '測点名' General center 0 9.0",
        "B1 'Ｘ座標' General center 0 9.0",
        "C1 '勾\u3000配' General center 0 9.0",
        "A2 'A1' General right 1 9.0",
        "B2 12.346 0.000 right 1 9.0",
        "C2 - General right 1 9.0",
        "A3 - General right 1 9.0",
        "B3 - General right 1 9.0",
        "C3 '-3.0°' General right 1 9.0",
        "width A 8.71",
        "width B 12.71",
        "width C 8.71",
    };
    EXPECT_EQ(fieldplot_test::ReadXlsx(file), expected);
}

}  // namespace
