/*
 * Shows a string grid model in a window of its own class that the layer paints cell by cell, with
 * a hidden EDIT child as the cell editor. Scroll offsets, cell rectangles and scroll ranges are
 * all in model pixels, and Place turns them into window pixels at the display DPI after shifting
 * non-fixed cells by the offsets. Sync must run once the window exists: it makes the editor and
 * fills the scroll bars, and StateChanged, UpdateScrollBars and ShowEditor do nothing until then.
 * Calls that change the model's selection or editor, and the painting of cells, go through Guard.
 */
#include "ui/win32/grid_peer.h"

#include <windowsx.h>

#include <algorithm>

#include "platform/win32/wide.h"
#include "ui/form.h"
#include "ui/win32/canvas_replay.h"
#include "ui/win32/native_ui.h"
#include "ui/win32/remote.h"

namespace ui::win32 {

namespace {

// Model pixels moved by one click on a scroll bar arrow (SB_LINEUP or SB_LINEDOWN).
constexpr int kScrollStep = 24;

}  // namespace

WindowPeer::Native GridPeer::Describe() const {
    // The bars follow the model's ScrollBars setting, with ssBoth giving both; WS_CLIPCHILDREN
    // keeps the grid's painting off the editor child.
    DWORD style = WS_CLIPCHILDREN;
    if (grid_.ScrollBars() == ssHorizontal || grid_.ScrollBars() == ssBoth) {
        style |= WS_HSCROLL;
    }
    if (grid_.ScrollBars() == ssVertical || grid_.ScrollBars() == ssBoth) {
        style |= WS_VSCROLL;
    }
    return {L"KndrGrid", style, WS_EX_CLIENTEDGE, false};
}

void GridPeer::Sync() {
    // The editor starts hidden and of zero size; ShowEditor places and shows it when the model's
    // editor opens. Subclassing routes its messages through InnerMessage.
    editor_ = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | ES_AUTOHSCROLL, 0, 0, 0, 0, hwnd_, nullptr, ui_.Instance(),
                              nullptr);
    SubclassInner(editor_);
    // StateChanged comes last so that an editor already open in the model shows over its cell at
    // once.
    UpdateScrollBars();
    StateChanged();
}

void GridPeer::BoundsChanged() {
    WindowPeer::BoundsChanged();
    UpdateScrollBars();
}

void GridPeer::AppearanceChanged() {
    WindowPeer::AppearanceChanged();
    if (editor_ != nullptr) {
        SendMessageW(editor_, WM_SETFONT, reinterpret_cast<WPARAM>(EditorFont()), FALSE);
    }
    UpdateScrollBars();
}

void GridPeer::StateChanged() {
    // Model changes may come before Sync has made the window; they are then shown when Sync calls
    // here.
    if (hwnd_ == nullptr) {
        return;
    }
    ShowEditor();
    InvalidateRect(hwnd_, nullptr, FALSE);
}

HFONT GridPeer::EditorFont() const {
    return ui_.Graphics().FontOf(grid_.Font(), DisplayDpi());
}

// Scrolled in model pixels; placed in the window's.
RECT GridPeer::Place(int col, int row) const {
    // Example: a non-fixed cell with Left 100 and scrollX_ 30 lands at 70 model pixels before
    // scaling to the window's DPI, while a fixed cell keeps 100 whatever the scroll.
    const Rect r = grid_.CellRect(col, row);
    const int dx = col < grid_.FixedCols() ? 0 : -scrollX_;
    const int dy = row < grid_.FixedRows() ? 0 : -scrollY_;
    return DisplayDpi().Px(r.Left + dx, r.Top + dy, r.Width(), r.Height());
}

bool GridPeer::CellAt(POINT p, int& col, int& row) const {
    // Rows and columns are scanned from zero, so a fixed row is found before rows scrolled under
    // it, and within a row a fixed column before cells scrolled under it. A point in no cell, such
    // as a gap, gives false and leaves col and row as they were.
    for (int r = 0; r < grid_.RowCount(); ++r) {
        for (int c = 0; c < grid_.ColCount(); ++c) {
            const RECT place = Place(c, r);
            if (PtInRect(&place, p)) {
                col = c;
                row = r;
                return true;
            }
        }
    }
    return false;
}

// The editor shows the model's editor: its text, its caret, over the current cell.
void GridPeer::ShowEditor() {
    if (editor_ == nullptr) {
        return;
    }
    // A closed editor is hidden rather than destroyed, so the same window serves every cell.
    if (!grid_.EditorOpen()) {
        ShowWindow(editor_, SW_HIDE);
        return;
    }
    const RECT place = Place(grid_.Col(), grid_.Row());
    const EditState& state = grid_.Editor();
    SendMessageW(editor_, WM_SETFONT, reinterpret_cast<WPARAM>(EditorFont()), FALSE);
    // Text and selection are rewritten from the model each time, so whatever the EDIT holds is
    // replaced by the model's state.
    SetWindowTextW(editor_, platform::win32::Wide(state.text));
    SendMessageW(editor_, EM_SETSEL, static_cast<WPARAM>(state.selStart),
                 static_cast<LPARAM>(state.selStart + state.selLength));
    // Inset by one pixel on each side so the cell's edge stays visible around the editor;
    // SWP_NOACTIVATE leaves activation where it is.
    SetWindowPos(editor_, HWND_TOP, place.left + 1, place.top + 1, place.right - place.left - 2,
                 place.bottom - place.top - 2, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    // Focus passes to the editor only when the grid itself holds it, so showing the editor does
    // not take focus from another control.
    if (GetFocus() == hwnd_) {
        SetFocus(editor_);
    }
}

// The gaps between cells are the grid lines; non-fixed cells are clipped to the part
// of the window right of and below the fixed ones.
void GridPeer::Paint(HDC dc, const RECT& client) {
    // The silver fill is what shows through the gaps between cell rectangles as grid lines.
    FillRect(dc, &client, ui_.Graphics().BrushOf(clSilver));
    const Dpi dpi = DisplayDpi();
    // corner is where the scrolling area begins in the window: the top-left of the first non-fixed
    // cell, unscrolled.
    const Rect modelCorner = grid_.CellRect(grid_.FixedCols(), grid_.FixedRows());
    const POINT corner{dpi.Px(modelCorner.Left), dpi.Px(modelCorner.Top)};
    for (int row = 0; row < grid_.RowCount(); ++row) {
        for (int col = 0; col < grid_.ColCount(); ++col) {
            const RECT place = Place(col, row);
            RECT visible{};
            // Cells wholly outside the client area are skipped without asking the model to paint
            // them.
            if (!IntersectRect(&visible, &place, &client)) {
                continue;
            }
            // SaveDC and RestoreDC undo each cell's clip before the next cell; without them the
            // clip would keep narrowing for every later cell.
            const int saved = SaveDC(dc);
            IntersectClipRect(dc, place.left, place.top, place.right, place.bottom);
            // A scrolled cell sliding left or up under the fixed column or row is cut at corner,
            // so it does not draw over the fixed cells.
            if (col >= grid_.FixedCols()) {
                IntersectClipRect(dc, corner.x, 0, client.right, client.bottom);
            }
            if (row >= grid_.FixedRows()) {
                IntersectClipRect(dc, 0, corner.y, client.right, client.bottom);
            }
            // Clearing first leaves only this cell's drawing in the canvas, which PaintCell then
            // fills.
            grid_.Canvas().Clear();
            Guard([this, col, row] { grid_.PaintCell(col, row); });
            // The cell's drawing is in the model's cell coordinates, moved as the cell is scrolled.
            const POINT scrolled{col < grid_.FixedCols() ? 0 : -scrollX_, row < grid_.FixedRows() ? 0 : -scrollY_};
            ReplayCanvas(dc, grid_.Canvas().Ops(), ui_.Graphics(), dpi, scrolled);
            RestoreDC(dc, saved);
        }
    }
}

void GridPeer::UpdateScrollBars() {
    // With no window there is nothing to set, and with no rows or columns CellRect would be asked
    // for index -1.
    if (hwnd_ == nullptr || grid_.ColCount() == 0 || grid_.RowCount() == 0) {
        return;
    }
    RECT client{};
    GetClientRect(hwnd_, &client);
    const Dpi dpi = DisplayDpi();
    // The client size goes into model pixels so that it compares with CellRect and the scroll
    // offsets.
    client.right = dpi.Model(client.right);
    client.bottom = dpi.Model(client.bottom);
    const Rect last = grid_.CellRect(grid_.ColCount() - 1, grid_.RowCount() - 1);
    const Rect corner = grid_.CellRect(grid_.FixedCols(), grid_.FixedRows());
    // The extent is the scrolling part from corner to the far edge of the last cell, and the page
    // is the client space left after the fixed part, at least 1. Example: corner.Left 64,
    // last.Right 464 and a client 264 wide give width 400 and page 200, so scrollX_ is clamped to
    // 0..200, where the last column's right edge meets the window's.
    const int width = std::max(last.Right - corner.Left, 0);
    const int height = std::max(last.Bottom - corner.Top, 0);
    const int pageX = std::max(static_cast<int>(client.right) - corner.Left, 1);
    const int pageY = std::max(static_cast<int>(client.bottom) - corner.Top, 1);
    scrollX_ = std::clamp(scrollX_, 0, std::max(width - pageX, 0));
    scrollY_ = std::clamp(scrollY_, 0, std::max(height - pageY, 0));
    // nMin stays 0 from the zero-initialised struct, matching the clamp's lower bound.
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMax = width;
    info.nPage = static_cast<UINT>(pageX);
    info.nPos = scrollX_;
    SetScrollInfo(hwnd_, SB_HORZ, &info, TRUE);
    info.nMax = height;
    info.nPage = static_cast<UINT>(pageY);
    info.nPos = scrollY_;
    SetScrollInfo(hwnd_, SB_VERT, &info, TRUE);
}

void GridPeer::Scrolled(int bar, WORD code) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    // Starts from the bar's own position and the page UpdateScrollBars set; thumb codes use
    // nTrackPos, which carries the full 32-bit position rather than the 16 bits in wParam.
    GetScrollInfo(hwnd_, bar, &info);
    int pos = info.nPos;
    switch (code) {
        case SB_LINEUP: pos -= kScrollStep; break;
        case SB_LINEDOWN: pos += kScrollStep; break;
        case SB_PAGEUP: pos -= static_cast<int>(info.nPage); break;
        case SB_PAGEDOWN: pos += static_cast<int>(info.nPage); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: pos = info.nTrackPos; break;
        default: break;
    }
    (bar == SB_HORZ ? scrollX_ : scrollY_) = pos;
    UpdateScrollBars();
    ShowEditor();
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void GridPeer::MoveBy(int dcol, int drow) {
    // The current cell stays off the fixed rows and columns and within the last ones. Example: at
    // column 1 with one fixed column, Left clamps 0 up to 1, so nothing changes.
    const int col = std::clamp(grid_.Col() + dcol, grid_.FixedCols(), grid_.ColCount() - 1);
    const int row = std::clamp(grid_.Row() + drow, grid_.FixedRows(), grid_.RowCount() - 1);
    Guard([&] { grid_.SelectCell(col, row); });
}

void GridPeer::RemoteCell(unsigned request) {
    Form* form = grid_.ParentForm();
    if (form == nullptr) {
        return;
    }
    // kCellEnd outweighs any cell in the request: the editor is closed and nothing is selected.
    if ((request & kCellEnd) != 0) {
        Guard([this] { grid_.EndEdit(); });
        return;
    }
    const int col = CellRequestCol(request);
    const int row = CellRequestRow(request);
    Guard([&] {
        if (grid_.CanFocus()) {
            form->FocusControl(&grid_, FocusReason::Mouse);
        }
        // Each step runs only if the one before succeeded. The clear goes through the form as a
        // Backspace, the way a typed key would, and is skipped when the text is already empty.
        if (grid_.SelectCell(col, row) && grid_.BeginEdit() && (request & kCellClear) != 0 &&
            !grid_.Editor().text.empty()) {
            form->PressKey(kKeyBackspace);
        }
    });
    // The form's focus, possibly changed above, is then passed on to the windows through
    // SyncFocus.
    ui_.SyncFocus(*form);
}

LRESULT GridPeer::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    // Painting is served first; PaintMessage gives an empty result for other messages.
    if (auto painted = PaintMessage(msg, [this](HDC dc, const RECT& client) { Paint(dc, client); })) {
        return *painted;
    }
    switch (msg) {
        case WM_SIZE:
            UpdateScrollBars();
            break;
        case WM_HSCROLL:
        case WM_VSCROLL:
            // A zero lParam marks the window's own scroll bars; messages from a scroll bar control
            // fall through to the base.
            if (lParam == 0) {
                Scrolled(msg == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
                return 0;
            }
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            // Focus is taken first, so that ShowEditor, which moves focus only from the grid,
            // hands it to an editor this click opens.
            SetFocus(hwnd_);
            int col = 0;
            int row = 0;
            if (CellAt({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, col, row)) {
                const bool current = col == grid_.Col() && row == grid_.Row();
                Guard([&] {
                    // A click on the current cell or any double-click opens the editor, and a
                    // click elsewhere only selects. Clicks outside every cell are still consumed.
                    if (current || msg == WM_LBUTTONDBLCLK) {
                        grid_.BeginEdit();
                    } else {
                        grid_.SelectCell(col, row);
                    }
                });
            }
            return 0;
        }
        case WM_KEYDOWN:
            // Arrow keys and F2 are consumed here; every other key goes to the base handler.
            switch (wParam) {
                case VK_LEFT: MoveBy(-1, 0); return 0;
                case VK_RIGHT: MoveBy(1, 0); return 0;
                case VK_UP: MoveBy(0, -1); return 0;
                case VK_DOWN: MoveBy(0, 1); return 0;
                case VK_F2: Guard([this] { grid_.BeginEdit(); }); return 0;
                default: break;
            }
            break;
        default:
            break;
    }
    return WindowPeer::Handle(msg, wParam, lParam);
}

// The editor is the model's: typed keys go to the model, the caret stays where the
// model keeps it.
LRESULT GridPeer::InnerMessage(HWND inner, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        // Typed characters go to the grid's own handling instead of the EDIT, so typing does not
        // change the EDIT's text directly; the model's new text comes back through ShowEditor.
        case WM_CHAR:
            return WindowPeer::Handle(WM_CHAR, wParam, lParam);
        case WM_SETFOCUS: {
            // The default handling runs first, then the layer is told that the grid's control
            // holds native focus.
            LRESULT result = DefSubclassProc(inner, msg, wParam, lParam);
            ui_.NativeFocus(*this);
            return result;
        }
        case WM_KEYDOWN:
            // Caret keys and Delete are swallowed so the EDIT does not move its caret or delete on
            // its own; the caret shown is the one ShowEditor set from the model.
            if (wParam == VK_LEFT || wParam == VK_RIGHT || wParam == VK_HOME || wParam == VK_END ||
                wParam == VK_DELETE) {
                return 0;
            }
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_MOUSEMOVE:
            // Mouse input only gives the editor focus and is not passed on, so clicks and drags
            // cannot move the caret or select.
            if (GetFocus() != inner) {
                SetFocus(inner);
            }
            return 0;
        default:
            break;
    }
    return DefSubclassProc(inner, msg, wParam, lParam);
}

}  // namespace ui::win32
