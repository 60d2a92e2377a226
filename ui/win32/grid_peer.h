// GridPeer: the string grid drawn by the layer. Each cell is painted by the model
// (default drawing, then the form's OnDrawCell) and replayed at its place; the fixed
// row and column stay while the rest scrolls. A click selects a cell (OnSelectCell),
// a second click or F2 opens the cell editor, whose text and caret are the model's:
// keys typed into it go through the model's keys and come back as OnSetEditText.
#pragma once
#include "ui/grid.h"
#include "ui/win32/window_peer.h"

namespace ui::win32 {

class GridPeer : public WindowPeer {
public:
    GridPeer(NativeUi& ui, StringGrid& grid) : WindowPeer(ui, grid), grid_(grid) {}
    void BoundsChanged() override;
    void StateChanged() override;
    void AppearanceChanged() override;
    // A driver's request (remote.h): open the editor on a cell, or close it.
    void RemoteCell(unsigned request);

protected:
    [[nodiscard]] Native Describe() const override;
    void Sync() override;
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override;
    LRESULT InnerMessage(HWND inner, UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint(HDC dc, const RECT& client);
    // The cell's place in the window, scrolled unless it is fixed.
    [[nodiscard]] RECT Place(int col, int row) const;
    [[nodiscard]] HFONT EditorFont() const;
    bool CellAt(POINT p, int& col, int& row) const;
    void Scrolled(int bar, WORD code);
    void UpdateScrollBars();
    void ShowEditor();
    void MoveBy(int dcol, int drow);

    StringGrid& grid_;
    HWND editor_ = nullptr;
    int scrollX_ = 0;
    int scrollY_ = 0;
};

}  // namespace ui::win32
