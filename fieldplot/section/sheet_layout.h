// A sheet as the section export hands it to the spreadsheet program or writes it
// into an .xlsx file: the one description both writers read, so that the two cannot
// differ in what the user gets.
//
//   SheetColumn   header, width and the number format of the numbers below it
//   SheetCell     empty, a number or a text
//   SheetLayout   the columns and the data rows (sheet rows 2 …)
//   kSheet…       what every cell shares: font size, alignment, indent
#pragma once
#include <string>
#include <vector>

namespace fieldplot::section {

enum class SheetAlign { Center, Right };

inline constexpr double kSheetFontSize = 9;
inline constexpr SheetAlign kSheetHeaderAlign = SheetAlign::Center;
// Every data cell of the used columns, empty ones included.
inline constexpr SheetAlign kSheetDataAlign = SheetAlign::Right;
inline constexpr int kSheetDataIndent = 1;

struct SheetColumn {
    std::u16string header;
    double width = 8;             // in characters of the standard font
    std::u16string numberFormat;  // given to each number of the column ("0.00")
};

struct SheetCell {
    enum class Kind { Empty, Number, Text };
    Kind kind = Kind::Empty;
    double number = 0;
    std::u16string text;

    [[nodiscard]] static SheetCell Number(double v) { return {Kind::Number, v, {}}; }
    [[nodiscard]] static SheetCell Text(std::u16string t) { return {Kind::Text, 0, std::move(t)}; }
};

struct SheetLayout {
    std::vector<SheetColumn> columns;
    std::vector<std::vector<SheetCell>> rows;  // each with one cell per column
};

}  // namespace fieldplot::section
