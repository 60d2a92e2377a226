// TfrmCorrect: filling the grid, which cells may be edited, taking over a finished
// edit, inserting and deleting rows, and the window's place ("frmCorrect").
#include "fieldplot/section/correct_form.h"

#include "cadlink/decimals.h"
#include "cadlink/window_settings.h"
#include "platform/conversion.h"
#include "ui/application.h"
#include "ui/fractions.h"

namespace fieldplot::section {

namespace {

// Marker stored in CommitDummy after a finished edit, or after text typed past the last row. The
// next report then differs from it and is taken as the first report of a new edit. The header
// starts CommitDummy with the same text.
constexpr char16_t kNoEdit[] = u"-dmy-";

// to_string of an int gives only ASCII digits and a minus sign, so copying each byte into a
// char16_t gives the same characters in UTF-16.
std::u16string Number(int v) {
    std::string s = std::to_string(v);
    return std::u16string(s.begin(), s.end());
}

}  // namespace

// A negative row, or one past the end of the vector, counts as not inserted instead of being read
// out of range.
bool CorrectionState::Inserted(int row) const {
    return row >= 0 && static_cast<size_t>(row) < InsertedRow.size() && InsertedRow[static_cast<size_t>(row)];
}

void CorrectionState::Flag(int row) {
    // The vector grows to 1000 entries past the row being flagged. For example, flagging row 1200
    // in a 1000-entry vector resizes it to 2201 entries.
    if (static_cast<size_t>(row) >= InsertedRow.size()) {
        InsertedRow.resize(static_cast<size_t>(row) + 1000, false);
    }
    InsertedRow[static_cast<size_t>(row)] = true;
}

void CorrectionState::ClearFlags() {
    // Only the values are reset; the size the vector has reached stays.
    InsertedRow.assign(InsertedRow.size(), false);
}

TfrmCorrect::TfrmCorrect(ui::Application& app, TfrmDanmen& danmen, CorrectionState& state)
    : Form(app, u"frmCorrect"), danmen_(danmen), state_(state) {
    SetCaption(u"修正");
    SetStayOnTop(true);
    SetBounds(0, 0, 283, 439);
    btnIns.SetCaption(u"挿入");
    btnDel.SetCaption(u"削除");
    btnClose.SetCaption(u"閉じる");
    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
    OnResize = [this] { FormResize(); };
    OnClose = [this](ui::CloseAction& action) { FormClose(action); };
    btnIns.OnClick = [this] { btnInsClick(); };
    btnDel.OnClick = [this] { btnDelClick(); };
    // Close only closes the window; the placement is still saved, because FormClose runs through
    // OnClose.
    btnClose.OnClick = [this] { Close(); };
    StringGrid1.OnSelectCell = [this](int c, int r, bool& can) { StringGrid1SelectCell(c, r, can); };
    StringGrid1.OnSetEditText = [this](int c, int r, const std::u16string& v) { SGSetEditText(c, r, v); };
    StringGrid1.OnDrawCell = [this](int c, int r, const ui::Rect& rect, ui::GridDrawState s) {
        StringGrid1DrawCell(c, r, rect, s);
    };
}

void TfrmCorrect::FormCreate() {
    deleting_ = false;
    StringGrid1.SetLeft(5);
    StringGrid1.SetFontName(u"Tahoma");
    StringGrid1.SetFontSize(13);
    StringGrid1.SetDefaultRowHeight(22);
    StringGrid1.SetScrollBars(ui::ssVertical);
    StringGrid1.SetOptions(StringGrid1.Options() | ui::goEditing);
    StringGrid1.SetColCount(4);
    // 21 rows last only until Set_StringGrid sets the count to the section's rows plus five.
    StringGrid1.SetRowCount(21);
    StringGrid1.SetFixedCols(1);
    StringGrid1.SetFixedRows(1);
    StringGrid1.SetColWidths(0, 40);
    StringGrid1.SetCells(1, 0, u"測点名");
    StringGrid1.SetCells(2, 0, u"距　離");
    StringGrid1.SetCells(3, 0, u"高低差");
}

void TfrmCorrect::FormShow() {
    cadlink::WindowPlacement p = cadlink::CorrectionWindowSettings::Load(App().Services().profile).window;
    // The saved placement comes first, then the grid is refilled from the section's rows, so every
    // showing reflects the rows as they are now.
    SetBounds(p.left, p.top, p.width, p.height);
    Set_StringGrid();
}

void TfrmCorrect::FormResize() {
    const int W = Width();
    const int H = Height();
    ui::PlaceAt(btnIns, W, H, 0.092, 0.018, 0.22, 0.05);
    ui::PlaceAt(btnDel, W, H, 0.333, 0.018, 0.22, 0.05);
    ui::PlaceAt(btnClose, W, H, 0.674, 0.018, 0.22, 0.05);
    ui::PlaceAt(StringGrid1, W, H, 0.015, 0.09, 0.95, 0.9);
}

void TfrmCorrect::FormClose(ui::CloseAction&) {
    cadlink::CorrectionWindowSettings settings;
    // The brace list fills the placement as top, left, height, width, which is not the order
    // FormShow reads its fields in. Keep this order in step with WindowPlacement's own.
    settings.window = {Top(), Left(), Height(), Width()};
    settings.Save(App().Services().profile);
}

// Four empty rows follow the last section row. After any refill the next 了解 of
// station entry takes 測点名（１） as a new station again.
void TfrmCorrect::Set_StringGrid() {
    const SectionRows& rows = danmen_.Rows;
    const int n = rows.RowCount();
    // This is the header row, n data rows and four empty ones. With n = 3 the grid has rows 0 to
    // 7, and rows 4 to 7 are blank.
    StringGrid1.SetRowCount(n + 5);
    for (int r = 1; r <= n; ++r) {
        const SectionRow& row = rows[r];
        StringGrid1.SetCells(0, r, Number(r));
        StringGrid1.SetCells(1, r, row.IsStation() ? row.Name : u"");
        StringGrid1.SetCells(2, r, row.IsStation() ? u"" : cadlink::FormatDecimals(row.Measure.L, 2));
        StringGrid1.SetCells(3, r, row.IsStation() ? u"" : cadlink::FormatDecimals(row.Measure.H, 2));
    }
    // Before a deletion, row n+1 held the old last row. It is blanked so that the shifted rows
    // leave no stale copy below the new last row.
    if (deleting_) {
        for (int c = 0; c < 4; ++c) {
            StringGrid1.SetCells(c, n + 1, u"");
        }
    }
    danmen_.LastWasStation = false;
}

// A station row takes a name, a distance row its two numbers; an inserted row
// and the rows after the last one take anything.
void TfrmCorrect::StringGrid1SelectCell(int ACol, int ARow, bool&) {
    bool editable = true;
    const SectionRows& rows = danmen_.Rows;
    if (ARow >= 1 && ARow <= rows.RowCount() && !state_.Inserted(ARow)) {
        editable = rows[ARow].IsStation() ? ACol == 1 : (ACol == 2 || ACol == 3);
    }
    // goEditing belongs to the whole grid, not to one cell. It must be worked out again on every
    // selection, or the previous cell's setting would carry over.
    const unsigned options = StringGrid1.Options();
    StringGrid1.SetOptions(editable ? (options | ui::goEditing) : (options & ~ui::goEditing));
}

// The grid reports the text after every key and once more when the editor closes:
// the same text twice in a row is a finished edit.
void TfrmCorrect::SGSetEditText(int ACol, int ARow, const std::u16string& Value) {
    // Typing "12" reports "1" and then "12". When the editor closes, "12" comes again, matches the
    // stored text and is taken over.
    if (Value != state_.CommitDummy) {
        state_.CommitDummy = Value;
        return;
    }
    if (ARow < 1 || ARow > danmen_.Rows.RowCount()) {
        state_.CommitDummy = kNoEdit;  // typed after the last row: not part of the section
        return;
    }
    // The cell text is read here. It equals Value, because the two reports matched.
    TakeOver(ACol, ARow, StringGrid1.Cells(ACol, ARow));
}

void TfrmCorrect::TakeOver(int ACol, int ARow, const std::u16string& text) {
    SectionRows& rows = danmen_.Rows;
    if (ACol == 1) {
        int i = danmen_.Get_Search2(text);
        // A name that is not found, or one whose station has no height, returns before CommitDummy
        // is reset. No row or list changes in that case.
        if (i == 0) {
            App().MessageBox(u"番号が見つかりません。正しい番号を入力して下さい。");
            return;
        }
        if (!danmen_.HasHeight(i)) {
            return;
        }
        rows.Set_PointXYZ_1(ARow, danmen_.Session().SurveyList, i);
    } else if (ACol == 2) {
        rows.SetDistance(ARow, platform::StrToFloat(text));
    } else if (ACol == 3) {
        rows.SetHeightDifference(ARow, platform::StrToFloat(text));
    }
    // The list is refreshed, but the grid is not refilled. The edited cell already shows the text
    // that was typed.
    danmen_.Set_ListBox();
    state_.CommitDummy = kNoEdit;
}

void TfrmCorrect::btnInsClick() {
    const int r = StringGrid1.Row();
    const int n = danmen_.Rows.RowCount();
    // Only rows 1 to n take an insertion. Selecting one of the four empty rows below them gets the
    // message instead.
    if (r <= n) {
        // Flags are cleared before the new row is flagged, so only this insertion's row has every
        // column editable.
        state_.ClearFlags();
        danmen_.Rows.Set_Insert(r);
        state_.Flag(r);
        danmen_.Set_ListBox();
        Set_StringGrid();
        return;
    }
    App().MessageBox(u"最終行以降の入力は、入力画面から入力して下さい。");
    StringGrid1.SetCells(StringGrid1.Col(), r, u"");
}

void TfrmCorrect::btnDelClick() {
    // The flag is raised only around Set_StringGrid, so the extra row is blanked only on a
    // deletion. It is lowered again even when the row is past the end and nothing was deleted.
    deleting_ = true;
    const int r = StringGrid1.Row();
    if (r <= danmen_.Rows.RowCount()) {
        danmen_.Rows.Set_DelSelect(r);
        danmen_.Set_ListBox();
        Set_StringGrid();
    }
    deleting_ = false;
}

// Data cells in white and cream bands, their text centred on one line.
void TfrmCorrect::StringGrid1DrawCell(int ACol, int ARow, const ui::Rect& rect, ui::GridDrawState state) {
    // Fixed cells and column 0 are left to the grid's own drawing.
    if (state.fixed || ACol < 1 || ACol > 3) {
        return;
    }
    ui::Canvas& canvas = StringGrid1.Canvas();
    // Odd rows (1, 3, 5, …) are white and even rows are cream.
    canvas.Brush().Color = ARow % 2 == 1 ? ui::clWhite : ui::clCream;
    canvas.FillRect(rect);
    const std::u16string& text = StringGrid1.Cells(ACol, ARow);
    // Integer centring: a cell from x 100 to 180 holding text 30 px wide gives x = 100 + (80 − 30)
    // / 2 = 125.
    const int x = rect.Left + (rect.Right - rect.Left - canvas.TextWidth(text)) / 2;
    const int y = rect.Top + (rect.Bottom - rect.Top - canvas.TextHeight(text)) / 2;
    canvas.TextOut(x, y, text);
}

}  // namespace fieldplot::section
