/*
 * Writes a SheetLayout into a spreadsheet program through automation. It makes the application
 * visible, adds a workbook and takes its first sheet, writes the headers into row 1, then writes
 * one sheet row per layout row from row 2 on. A member that returns no object throws
 * AutomationError. A progress that answers false stops the writing and returns false, leaving the
 * rows written so far in the open workbook.
 */
#include "fieldplot/section/sheet_automation.h"

#include <cstdint>
#include <memory>

namespace fieldplot::section {

namespace {

using platform::AutomationObject;
using platform::Variant;
using Object = std::shared_ptr<AutomationObject>;

// The program's constants for horizontal alignment (xlCenter, xlRight).
constexpr std::int32_t kCenter = -4108;
constexpr std::int32_t kRight = -4152;

std::int32_t Alignment(SheetAlign align) {
    // Any alignment other than Center is written as right.
    return align == SheetAlign::Center ? kCenter : kRight;
}

Object AsObject(Variant v, const char16_t* member) {
    // A variant holding no object and a null object both count as no object.
    if (auto* object = std::get_if<Object>(&v); object != nullptr && *object) {
        return *object;
    }
    throw platform::AutomationError(std::u16string(member) + u" がオブジェクトを返しませんでした。");
}

Object GetObject(AutomationObject& from, const char16_t* member, const std::vector<Variant>& args = {}) {
    return AsObject(from.Get(member, args), member);
}

Variant CellValue(const SheetCell& cell) {
    if (cell.kind == SheetCell::Kind::Number) {
        return cell.number;
    }
    return cell.text;
}

}  // namespace

bool WriteSheetByAutomation(AutomationObject& program, const SheetLayout& sheet, cadlink::Progress* progress) {
    Object application = GetObject(program, u"Application");
    application->Put(u"Visible", {}, true);
    Object books = GetObject(*application, u"WorkBooks");
    Object book = AsObject(books->Call(u"Add", {}), u"Add");
    Object ws = GetObject(*book, u"Sheets", {std::int32_t{1}});
    GetObject(*GetObject(*ws, u"Cells"), u"Font")->Put(u"Size", {}, kSheetFontSize);

    const auto columns = static_cast<std::int32_t>(sheet.columns.size());
    // Column and row indexes are 1-based as the program counts them; layout column c is
    // sheet.columns[c − 1].
    for (std::int32_t c = 1; c <= columns; ++c) {
        const SheetColumn& column = sheet.columns[static_cast<size_t>(c - 1)];
        Object header = GetObject(*ws, u"Cells", {std::int32_t{1}, c});
        header->Put(u"HorizontalAlignment", {}, Alignment(kSheetHeaderAlign));
        GetObject(*ws, u"Columns", {c})->Put(u"ColumnWidth", {}, column.width);
        header->Put(u"value", {}, column.header);
    }

    std::vector<Object> cells(static_cast<size_t>(columns));
    std::int32_t r = 1;
    for (const std::vector<SheetCell>& row : sheet.rows) {
        // Checked once per row, before that row is written.
        if (progress != nullptr && !progress->Next()) {
            return false;
        }
        ++r;
        // Every cell of the row gets the data alignment and indent, empty cells included.
        for (std::int32_t c = 1; c <= columns; ++c) {
            Object& cell = cells[static_cast<size_t>(c - 1)];
            cell = GetObject(*ws, u"Cells", {r, c});
            cell->Put(u"HorizontalAlignment", {}, Alignment(kSheetDataAlign));
            cell->Put(u"IndentLevel", {}, std::int32_t{kSheetDataIndent});
        }
        for (std::int32_t c = 1; c <= columns; ++c) {
            // Each layout row must hold at least as many cells as there are columns.
            const SheetCell& value = row[static_cast<size_t>(c - 1)];
            if (value.kind == SheetCell::Kind::Empty) {
                continue;
            }
            Object& cell = cells[static_cast<size_t>(c - 1)];
            const std::u16string& format = sheet.columns[static_cast<size_t>(c - 1)].numberFormat;
            // Text cells, and number cells in a column with an empty format, keep the sheet's
            // default format.
            if (value.kind == SheetCell::Kind::Number && !format.empty()) {
                cell->Put(u"NumberFormatLocal", {}, format);
            }
            cell->Put(u"value", {}, CellValue(value));
        }
    }
    return true;
}

}  // namespace fieldplot::section
