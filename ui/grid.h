// A grid of text cells with fixed (header) rows and columns, a current cell, and an
// in-place cell editor that reports the text being edited to the form.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ui/canvas.h"
#include "ui/control.h"
#include "ui/edit.h"

namespace ui {

// Grid options (a bit set).
enum GridOption : unsigned {
    goEditing = 1u << 0,           // cells can be edited
    goAlwaysShowEditor = 1u << 1,  // the editor opens as soon as a cell is selected
    goRowSelect = 1u << 2,         // whole rows are selected
    goColSizing = 1u << 3,         // the user may drag column widths
};

struct GridDrawState {
    bool selected = false;
    bool focused = false;
    bool fixed = false;
};

class StringGrid : public Control {
public:
    explicit StringGrid(Control& parent, std::u16string name = {});

    [[nodiscard]] int ColCount() const { return colCount_; }
    [[nodiscard]] int RowCount() const { return rowCount_; }
    // Cells outside a smaller grid are forgotten.
    void SetColCount(int count);
    void SetRowCount(int count);
    [[nodiscard]] int FixedCols() const { return fixedCols_; }
    [[nodiscard]] int FixedRows() const { return fixedRows_; }
    void SetFixedCols(int count);
    void SetFixedRows(int count);

    // A cell outside the grid reads as empty; writing one outside throws std::out_of_range.
    [[nodiscard]] const std::u16string& Cells(int col, int row) const;
    void SetCells(int col, int row, const std::u16string& text);

    [[nodiscard]] int DefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(int width);  // applies to every column
    [[nodiscard]] int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int height);  // applies to every row
    [[nodiscard]] int ColWidths(int col) const;
    void SetColWidths(int col, int width);
    [[nodiscard]] int RowHeights(int row) const;
    void SetRowHeights(int row, int height);
    [[nodiscard]] Rect CellRect(int col, int row) const;

    [[nodiscard]] unsigned Options() const { return options_; }
    void SetOptions(unsigned options);
    [[nodiscard]] bool Editing() const { return (options_ & goEditing) != 0; }
    [[nodiscard]] ScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(ScrollStyle style);
    [[nodiscard]] bool DefaultDrawing() const { return defaultDrawing_; }
    void SetDefaultDrawing(bool value) { defaultDrawing_ = value; }

    // The current cell (initially the first cell after the fixed ones).
    [[nodiscard]] int Col() const { return col_; }
    [[nodiscard]] int Row() const { return row_; }
    // Moves the current cell there unless it is already there: OnSelectCell may
    // refuse. Returns whether the cell is current afterwards.
    bool SelectCell(int col, int row);

    // --- the cell editor, as the user works it
    // Opens the editor on the current cell (text from OnGetEditText, all of it selected);
    // false when editing is off.
    bool BeginEdit();
    [[nodiscard]] bool EditorOpen() const { return editorOpen_; }
    [[nodiscard]] const EditState& Editor() const { return editor_; }
    // A character typed into the open editor (after the OnKeyPress handlers, which
    // Form::PressKey runs): every change of the editor's text is stored in the cell
    // and reported through OnSetEditText.
    void EditKey(char16_t key);
    // Closes the editor, reporting its text once more.
    void EndEdit();

    [[nodiscard]] ui::Canvas& Canvas() { return canvas_; }
    // Paints every cell (record started afresh), or one cell.
    void Paint();
    void PaintCell(int col, int row);
    void Invalidate();

    std::function<void(int col, int row, bool& canSelect)> OnSelectCell;
    std::function<void(int col, int row, const std::u16string& value)> OnSetEditText;
    std::function<void(int col, int row, std::u16string& value)> OnGetEditText;
    std::function<void(int col, int row, const Rect& rect, GridDrawState state)> OnDrawCell;

protected:
    void KeyChar(char16_t key) override;
    void DoExit() override;

private:
    void Report();
    void Trim();
    int colCount_ = 5;
    int rowCount_ = 5;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    std::vector<int> colWidths_;
    std::vector<int> rowHeights_;
    std::map<std::pair<int, int>, std::u16string> cells_;
    unsigned options_ = 0;
    ScrollStyle scrollBars_ = ssBoth;
    bool defaultDrawing_ = true;
    int col_ = 1;
    int row_ = 1;
    bool editorOpen_ = false;
    EditState editor_;
    ui::Canvas canvas_;
};

}  // namespace ui
