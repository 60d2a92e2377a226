// The export's edge cases in the .xlsx file, read back by the system Python's reader.
#include <gtest/gtest.h>

#include <fstream>

#include "fieldplot/section/sheet_xlsx.h"
#include "section_sheet_cases.h"
#include "sheet_test_support.h"
#include "tests/support/temp_folder.h"

namespace {

using Lines = std::vector<std::string>;

// value() takes the bytes out of XlsxBytes' result before they are written. ReadXlsx then gives
// one line per cell followed by the column widths.
Lines Read(const fieldplot::section::SheetLayout& sheet) {
    kndr_test::TempFolder folder("kndr-section-xlsx-");
    const auto file = folder.Path() / "sheet.xlsx";
    std::ofstream(file, std::ios::binary) << fieldplot::section::XlsxBytes(sheet).value();
    return fieldplot_test::ReadXlsx(file);
}

// The lines of one sheet row.
Lines Row(const Lines& lines, int row) {
    Lines out;
    for (const std::string& line : lines) {
        const size_t blank = line.find(' ');
        // Width lines are skipped. The row number is read between one column letter and the first
        // blank, which is enough for columns A to J.
        if (line.rfind("width", 0) != 0 && line.substr(1, blank - 1) == std::to_string(row)) {
            out.push_back(line);
        }
    }
    return out;
}

TEST(SectionSheetXlsxTest, AStationRowAndADistanceRow) {
    const Lines lines = Read(fieldplot_test::CrossSectionSheet());
    const Lines header = {
        "A1 '測点名' General center 0 9.0",     "B1 'Ｘ座標' General center 0 9.0",
        "C1 'Ｙ座標' General center 0 9.0",     "D1 '区間距離' General center 0 9.0",
        "E1 '追加距離' General center 0 9.0",   "F1 '地盤高' General center 0 9.0",
        "G1 '地盤高低差' General center 0 9.0",
    };
    EXPECT_EQ(Row(lines, 1), header);
    const Lines station = {
        "A2 'A1' General right 1 9.0", "B2 12.346 0.000 right 1 9.0", "C2 5.432 0.000 right 1 9.0",
        "D2 0.0 0.00 right 1 9.0",     "E2 0.0 0.00 right 1 9.0",     "F2 10.0 0.00 right 1 9.0",
        "G2 0.0 0.00 right 1 9.0",
    };
    EXPECT_EQ(Row(lines, 2), station);
    const Lines distance = {
        "A3 - General right 1 9.0", "B3 - General right 1 9.0", "C3 - General right 1 9.0", "D3 5.0 0.00 right 1 9.0",
        "E3 5.0 0.00 right 1 9.0",  "F3 9.0 0.00 right 1 9.0",  "G3 -1.0 0.00 right 1 9.0",
    };
    EXPECT_EQ(Row(lines, 3), distance);
    // The widths come last, each the layout's width plus 0.71, so 8 reads back as 8.71.
    const Lines widths(lines.end() - 7, lines.end());
    EXPECT_EQ(widths, (Lines{"width A 8.71", "width B 12.71", "width C 12.71", "width D 8.71", "width E 8.71",
                             "width F 8.71", "width G 8.71"}));
}

TEST(SectionSheetXlsxTest, MonorailGradientIsTextFromTheSecondRow) {
    const Lines lines = Read(fieldplot_test::MonorailSheet());
    EXPECT_EQ(Row(lines, 1).back(), "J1 '勾　配' General center 0 9.0");
    // "-" is an empty cell: row 2 has no gradient, yet the cell still carries right alignment and
    // indent 1.
    EXPECT_EQ(Row(lines, 2).back(), "J2 - General right 1 9.0");
    EXPECT_EQ(Row(lines, 3).back(), "J3 '-3.0°' General right 1 9.0");
}

TEST(SectionSheetXlsxTest, NoRowsGiveOnlyTheHeaderRow) {
    const Lines lines = Read(fieldplot_test::EmptySheet(4));
    EXPECT_EQ(Row(lines, 1).size(), 10u);
    EXPECT_TRUE(Row(lines, 2).empty());
    // Ten header cells and ten width lines give 20; no cell lines exist past row 1.
    EXPECT_EQ(lines.size(), 20u);  // ten header cells, ten widths
}

}  // namespace
