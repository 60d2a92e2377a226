// The export's sheet of a section: its columns by kind and its cells, and the calls
// that hand it to the spreadsheet program (the edge cases of the export).
#include "fieldplot/section/section_sheet.h"

#include <gtest/gtest.h>

#include "fieldplot/section/sheet_automation.h"
#include "platform/headless/services.h"
#include "section_sheet_cases.h"
#include "sheet_test_support.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace fieldplot::section;
using namespace fieldplot_test;
using Calls = std::vector<std::string>;

// Collects the column headers in sheet order.
std::vector<std::u16string> Headers(const SheetLayout& sheet) {
    std::vector<std::u16string> headers;
    for (const SheetColumn& c : sheet.columns) {
        headers.push_back(c.header);
    }
    return headers;
}

// The calls the program receives for the sheet.
Calls ProgramCalls(const SheetLayout& sheet) {
    // The headless platform records each automation call in a transcript under a temporary folder;
    // SheetCalls turns those events into the call strings compared below.
    kndr_test::TempFolder folder("kndr-section-sheet-");
    platform::headless::HeadlessPlatform hp(folder.Path());
    WriteSheetByAutomation(*hp.automation.CreateObject(u"excel.application"), sheet);
    return SheetCalls(hp.transcript.Events());
}

// The calls from the first one that reaches sheet row `row` on.
Calls From(const Calls& calls, int row) {
    // A sheet row starts at the first access to its column-1 cell; a row that is never reached
    // gives an empty list.
    const std::string first = "get Cells(" + std::to_string(row) + ",1)";
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i] == first) {
            return Calls(calls.begin() + static_cast<long>(i), calls.end());
        }
    }
    return {};
}

// Every cell of a row, columns 1 to `columns`, gets these three calls before any value of that row
// is written, as the expected lists below show.
Calls Aligned(int row, int columns) {
    Calls calls;
    for (int c = 1; c <= columns; ++c) {
        calls.push_back("get Cells(" + std::to_string(row) + "," + std::to_string(c) + ")");
        calls.push_back("put HorizontalAlignment -4152");
        calls.push_back("put IndentLevel 1");
    }
    return calls;
}

// Appends b to a copy of a, so expected calls can be built as one chain.
Calls operator+(Calls a, const Calls& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(SectionSheetTest, ColumnsByKind) {
    const std::vector<std::u16string> seven = {u"測点名",   u"Ｘ座標", u"Ｙ座標",    u"区間距離",
                                               u"追加距離", u"地盤高", u"地盤高低差"};
    const std::vector<std::u16string> ten = {u"測点名",     u"Ｘ座標",     u"Ｙ座標", u"区間距離",   u"追加距離",
                                             u"区間斜距離", u"追加斜距離", u"地盤高", u"地盤高低差", u"勾　配"};
    // Kinds 1 to 3 share the seven-column layout; kinds 4 and 5 add the slope distances and the
    // gradient.
    for (int kind : {1, 2, 3}) {
        EXPECT_EQ(Headers(EmptySheet(kind)), seven) << kind;
    }
    for (int kind : {4, 5}) {
        EXPECT_EQ(Headers(EmptySheet(kind)), ten) << kind;
    }
    const SheetLayout sheet = EmptySheet(4);
    // The name and gradient columns are text, so their number format is empty.
    const std::vector<double> widths = {8, 12, 12, 8, 8, 8, 8, 8, 8, 8};
    const std::vector<std::u16string> formats = {u"",     u"0.000", u"0.000", u"0.00", u"0.00",
                                                 u"0.00", u"0.00",  u"0.00",  u"0.00", u""};
    for (size_t c = 0; c < sheet.columns.size(); ++c) {
        EXPECT_EQ(sheet.columns[c].width, widths[c]) << c;
        EXPECT_EQ(sheet.columns[c].numberFormat, formats[c]) << c;
    }
}

TEST(SectionSheetTest, AStationRowAndADistanceRow) {
    const Calls calls = ProgramCalls(CrossSectionSheet());
    // X 12.3456 arrives rounded to 12.346, and Y 5.432 prints as its nearest double. The distance
    // row D(5, -1) gives section and added distance 5, ground height 10 + (-1) = 9 and difference
    // -1. Its first three cells receive no value.
    const Calls expected =
        Aligned(2, 7) +
        Calls{"put value \"A1\"",
              "put NumberFormatLocal \"0.000\"",
              "put value 12.346",
              "put NumberFormatLocal \"0.000\"",
              "put value 5.4320000000000004",
              "put NumberFormatLocal \"0.00\"",
              "put value 0",
              "put NumberFormatLocal \"0.00\"",
              "put value 0",
              "put NumberFormatLocal \"0.00\"",
              "put value 10",
              "put NumberFormatLocal \"0.00\"",
              "put value 0"} +
        // the distance row: columns 1 to 3 empty but right-aligned with indent 1
        Aligned(3, 7) +
        Calls{"put NumberFormatLocal \"0.00\"", "put value 5", "put NumberFormatLocal \"0.00\"", "put value 5",
              "put NumberFormatLocal \"0.00\"", "put value 9", "put NumberFormatLocal \"0.00\"", "put value -1"};
    EXPECT_EQ(From(calls, 2), expected);
}

TEST(SectionSheetTest, XIsRoundedToThreeDecimals) {
    const SheetLayout sheet = CrossSectionSheet();
    // Sheet row 2 is rows[0], and columns are 0-based here, so [1] is X.
    EXPECT_EQ(sheet.rows[0][1].number, 12.346);
    EXPECT_EQ(sheet.rows[0][2].number, 5.432);
}

TEST(SectionSheetTest, MonorailGradientIsTextFromTheSecondRow) {
    const SheetLayout sheet = MonorailSheet();
    ASSERT_EQ(sheet.rows.size(), 2u);
    // Column index 9 is the gradient. The first row has none, and the second shows the overwritten
    // -3.04 as text to one decimal.
    EXPECT_EQ(sheet.rows[0][9].kind, SheetCell::Kind::Empty);
    EXPECT_EQ(sheet.rows[1][9].kind, SheetCell::Kind::Text);
    EXPECT_EQ(sheet.rows[1][9].text, u"-3.0°");
    const Calls calls = ProgramCalls(sheet);
    const Calls row2 = From(calls, 2);
    const Calls row3 = From(calls, 3);
    // Drops row 3's calls from the tail of row 2's, leaving only row 2.
    const Calls onlyRow2(row2.begin(), row2.end() - static_cast<long>(row3.size()));
    EXPECT_EQ(onlyRow2.back(), "put value 0");  // 地盤高低差, and no gradient after it
    EXPECT_EQ(row3.back(), "put value \"-3.0°\"");
    // P2's height 47.5 minus P1's 50 gives -2.5.
    EXPECT_EQ(row3[row3.size() - 2], "put value -2.5");  // 地盤高低差 of P2
}

TEST(SectionSheetTest, NoRowsGiveOnlyTheHeaderRow) {
    for (int kind : {1, 4}) {
        const SheetLayout sheet = EmptySheet(kind);
        EXPECT_TRUE(sheet.rows.empty());
        const Calls calls = ProgramCalls(sheet);
        const size_t columns = sheet.columns.size();
        // For ten columns this is 9 + 50 = 59 calls, and the last one writes the final header.
        EXPECT_EQ(calls.size(), 9 + 5 * columns) << kind;  // the workbook, then 5 calls per header
        EXPECT_EQ(calls.back(), "put value \"" + std::string(kind == 1 ? "地盤高低差" : "勾　配") + "\"");
    }
}

TEST(SectionSheetTest, LeftDirectionGivesNegativeDistances) {
    const SheetLayout sheet = LeftDirectionSheet();
    // Index 3 is 区間距離 and index 4 is 追加距離. With a single step they are equal, and 左方向へ makes both
    // negative.
    EXPECT_LT(sheet.rows[1][3].number, 0);
    EXPECT_EQ(sheet.rows[1][3].number, sheet.rows[1][4].number);
}

}  // namespace
