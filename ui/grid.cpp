// The string grid: cells, sizes, the current cell, the cell editor and its edit
// reports, and cell painting.
#include "ui/grid.h"

#include <algorithm>
#include <stdexcept>

namespace ui {

namespace {

constexpr int kGridLineWidth = 1;
constexpr int kTextMargin = 2;

}  // namespace

StringGrid::StringGrid(Control& parent, std::u16string name)
    : Control(parent, std::move(name)),
      colWidths_(5, 64),
      rowHeights_(5, 24),
      canvas_(MetricsFor(parent)) {
    SetColor(clWindow);
    SetBounds(0, 0, 320, 120);
}

// The current cell stays in the scrollable part of the grid.
void StringGrid::Trim() {
    for (auto it = cells_.begin(); it != cells_.end();) {
        if (it->first.first >= colCount_ || it->first.second >= rowCount_) {
            it = cells_.erase(it);
        } else {
            ++it;
        }
    }
    col_ = std::clamp(col_, fixedCols_, colCount_ - 1);
    row_ = std::clamp(row_, fixedRows_, rowCount_ - 1);
    Notify(&ControlPeer::StateChanged);
}

void StringGrid::SetColCount(int count) {
    colCount_ = std::max(count, 1);
    fixedCols_ = std::min(fixedCols_, colCount_ - 1);
    colWidths_.resize(static_cast<size_t>(colCount_), defaultColWidth_);
    Trim();
}

void StringGrid::SetRowCount(int count) {
    rowCount_ = std::max(count, 1);
    fixedRows_ = std::min(fixedRows_, rowCount_ - 1);
    rowHeights_.resize(static_cast<size_t>(rowCount_), defaultRowHeight_);
    Trim();
}

void StringGrid::SetFixedCols(int count) {
    fixedCols_ = std::clamp(count, 0, colCount_ - 1);
    Trim();
}

void StringGrid::SetFixedRows(int count) {
    fixedRows_ = std::clamp(count, 0, rowCount_ - 1);
    Trim();
}

const std::u16string& StringGrid::Cells(int col, int row) const {
    static const std::u16string empty;
    auto it = cells_.find({col, row});
    return it == cells_.end() ? empty : it->second;
}

void StringGrid::SetCells(int col, int row, const std::u16string& text) {
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) {
        throw std::out_of_range("グリッドのインデックスが範囲外です。");
    }
    if (text.empty()) {
        cells_.erase({col, row});
    } else {
        cells_[{col, row}] = text;
    }
    Notify(&ControlPeer::StateChanged);
}

void StringGrid::SetDefaultColWidth(int width) {
    defaultColWidth_ = width;
    std::fill(colWidths_.begin(), colWidths_.end(), width);
    Notify(&ControlPeer::AppearanceChanged);
}

void StringGrid::SetDefaultRowHeight(int height) {
    defaultRowHeight_ = height;
    std::fill(rowHeights_.begin(), rowHeights_.end(), height);
    Notify(&ControlPeer::AppearanceChanged);
}

int StringGrid::ColWidths(int col) const {
    return col >= 0 && col < colCount_ ? colWidths_[static_cast<size_t>(col)] : defaultColWidth_;
}

void StringGrid::SetColWidths(int col, int width) {
    if (col >= 0 && col < colCount_) {
        colWidths_[static_cast<size_t>(col)] = width;
        Notify(&ControlPeer::AppearanceChanged);
    }
}

int StringGrid::RowHeights(int row) const {
    return row >= 0 && row < rowCount_ ? rowHeights_[static_cast<size_t>(row)] : defaultRowHeight_;
}

void StringGrid::SetRowHeights(int row, int height) {
    if (row >= 0 && row < rowCount_) {
        rowHeights_[static_cast<size_t>(row)] = height;
        Notify(&ControlPeer::AppearanceChanged);
    }
}

// Cells follow each other with one pixel of grid line between them; the grid is
// shown from its first row and column.
Rect StringGrid::CellRect(int col, int row) const {
    int left = 0;
    for (int c = 0; c < col; ++c) {
        left += ColWidths(c) + kGridLineWidth;
    }
    int top = 0;
    for (int r = 0; r < row; ++r) {
        top += RowHeights(r) + kGridLineWidth;
    }
    return {left, top, left + ColWidths(col), top + RowHeights(row)};
}

void StringGrid::SetOptions(unsigned options) {
    options_ = options;
    Notify(&ControlPeer::AppearanceChanged);
    if (!Editing() && editorOpen_) {
        EndEdit();
    }
}

void StringGrid::SetScrollBars(ScrollStyle style) {
    scrollBars_ = style;
    Notify(&ControlPeer::AppearanceChanged);
}

// OnSelectCell is asked first; only then does an open editor close (reporting its
// text for the cell it edited) and the current cell move.
bool StringGrid::SelectCell(int col, int row) {
    if (col == col_ && row == row_) {
        return true;
    }
    if (col < fixedCols_ || row < fixedRows_ || col >= colCount_ || row >= rowCount_) {
        return false;
    }
    bool canSelect = true;
    if (OnSelectCell) {
        OnSelectCell(col, row, canSelect);
    }
    if (!canSelect) {
        return false;
    }
    EndEdit();
    col_ = col;
    row_ = row;
    Notify(&ControlPeer::StateChanged);
    return true;
}

bool StringGrid::BeginEdit() {
    if (!Editing()) {
        return false;
    }
    if (editorOpen_) {
        return true;
    }
    std::u16string text = Cells(col_, row_);
    if (OnGetEditText) {
        OnGetEditText(col_, row_, text);
    }
    editor_ = EditState{text, 0, static_cast<int>(text.size())};
    editorOpen_ = true;
    Notify(&ControlPeer::StateChanged);
    return true;
}

// The cell takes the editor's text first, then the form hears of it.
void StringGrid::Report() {
    if (col_ < colCount_ && row_ < rowCount_) {
        SetCells(col_, row_, editor_.text);
    }
    if (OnSetEditText) {
        OnSetEditText(col_, row_, editor_.text);
    }
}

void StringGrid::EditKey(char16_t key) {
    if (!editorOpen_) {
        return;
    }
    if (ApplyKey(editor_, key, 0, false)) {
        Report();
    }
}

void StringGrid::EndEdit() {
    if (!editorOpen_) {
        return;
    }
    editorOpen_ = false;
    Notify(&ControlPeer::StateChanged);
    Report();
}

// Typing into a grid that allows editing opens the editor on the current cell;
// Enter closes an open editor and opens a closed one.
void StringGrid::KeyChar(char16_t key) {
    if (key == kKeyEnter) {
        if (editorOpen_) {
            EndEdit();
        } else {
            BeginEdit();
        }
        return;
    }
    if (!editorOpen_ && (key < 0x20 || !BeginEdit())) {
        return;
    }
    EditKey(key);
}

void StringGrid::DoExit() {
    EndEdit();
    Control::DoExit();
}

void StringGrid::Paint() {
    canvas_.Clear();
    for (int row = 0; row < rowCount_; ++row) {
        for (int col = 0; col < colCount_; ++col) {
            PaintCell(col, row);
        }
    }
}

// Fixed cells have the button face, the others the grid's colour; with
// DefaultDrawing the cell is filled and its text written before OnDrawCell.
void StringGrid::PaintCell(int col, int row) {
    const Rect rect = CellRect(col, row);
    GridDrawState state;
    state.fixed = col < fixedCols_ || row < fixedRows_;
    state.selected = !state.fixed && col == col_ && row == row_;
    state.focused = state.selected && Focused();
    canvas_.Font() = Font();
    canvas_.Brush().Color = state.fixed ? clBtnFace : Color();
    canvas_.Brush().Style = BrushStyle::Solid;
    if (defaultDrawing_) {
        canvas_.FillRect(rect);
        canvas_.TextOut(rect.Left + kTextMargin, rect.Top + kTextMargin, Cells(col, row));
    }
    if (OnDrawCell) {
        OnDrawCell(col, row, rect, state);
    }
}

void StringGrid::Invalidate() {
    if (Peer() != nullptr) {
        Notify(&ControlPeer::Invalidate);
    } else {
        Paint();
    }
}

}  // namespace ui
