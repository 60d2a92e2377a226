/*
 * Builds the spreadsheet layout for a section. Columns chooses 7 or 10 headed columns by whether
 * the kind is monorail, Row fills one row of cells in the same column order, and MakeSectionSheet
 * collects one such row per section row. Columns and Row must push their entries under the same
 * flag and in the same order, because the writer reads cell c - 1 for column c.
 */
#include "fieldplot/section/section_sheet.h"

#include "cadlink/decimals.h"
#include "cadlink/geometry.h"

namespace fieldplot::section {

namespace {

constexpr double kWidth = 8;
constexpr double kCoordinateWidth = 12;

std::vector<SheetColumn> Columns(bool monorail) {
    std::vector<SheetColumn> columns = {
        {u"測点名", kWidth, u""},
        {u"Ｘ座標", kCoordinateWidth, u"0.000"},
        {u"Ｙ座標", kCoordinateWidth, u"0.000"},
        {u"区間距離", kWidth, u"0.00"},
        {u"追加距離", kWidth, u"0.00"},
    };
    if (monorail) {
        columns.push_back({u"区間斜距離", kWidth, u"0.00"});
        columns.push_back({u"追加斜距離", kWidth, u"0.00"});
    }
    columns.push_back({u"地盤高", kWidth, u"0.00"});
    columns.push_back({u"地盤高低差", kWidth, u"0.00"});
    if (monorail) {
        // Written as text: "0.0" followed by "°".
        columns.push_back({u"勾　配", kWidth, u""});
    }
    return columns;
}

double At(const std::vector<double>& values, int i) {
    // Rows added since the last calculation lie past the result arrays and get 0 here.
    return static_cast<size_t>(i) < values.size() ? values[static_cast<size_t>(i)] : 0.0;
}

std::vector<SheetCell> Row(bool monorail, const SectionRow& row, const SectionResults& r, int i) {
    std::vector<SheetCell> cells;
    if (row.IsStation()) {
        cells.push_back(SheetCell::Text(row.Name));
        // Three decimals, matching the "0.000" format of the coordinate columns.
        cells.push_back(SheetCell::Number(cadlink::RoundHalfAway(row.Point.x, 3)));
        cells.push_back(SheetCell::Number(cadlink::RoundHalfAway(row.Point.y, 3)));
    } else {
        // A distance row's name and coordinates are three default cells, so every row keeps the
        // column count.
        cells.resize(3);
    }
    cells.push_back(SheetCell::Number(At(r.IntervalDistance, i)));
    cells.push_back(SheetCell::Number(At(r.AddedDistance, i)));
    if (monorail) {
        cells.push_back(SheetCell::Number(At(r.IntervalSlopeDistance, i)));
        cells.push_back(SheetCell::Number(At(r.AddedSlopeDistance, i)));
    }
    cells.push_back(SheetCell::Number(At(r.GroundHeight, i)));
    cells.push_back(SheetCell::Number(At(r.GroundHeightDiff, i)));
    if (monorail) {
        // Row 1 gets a default cell in place of a gradient.
        cells.push_back(i >= 2 ? SheetCell::Text(cadlink::FormatDecimals(At(r.Gradient, i), 1) + u"°") : SheetCell{});
    }
    return cells;
}

}  // namespace

SheetLayout MakeSectionSheet(int sectionKind, const SectionRows& rows, const SectionResults& results) {
    const bool monorail = sectionKind == 4 || sectionKind == 5;
    SheetLayout sheet;
    sheet.columns = Columns(monorail);
    for (int i = 1; i <= rows.RowCount(); ++i) {
        sheet.rows.push_back(Row(monorail, rows[i], results, i));
    }
    return sheet;
}

}  // namespace fieldplot::section
