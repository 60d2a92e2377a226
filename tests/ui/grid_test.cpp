/*
 * Tests the string grid model through a correction form whose select handler decides, cell by
 * cell, whether editing is allowed, and whose edit-text handler records each report. Before every
 * test, the fixture creates and shows that form in a fresh headless session. The Cell driver then
 * moves to a cell, types the text and ends the edit. The tests check the order of select and edit
 * reports, the stored text, DriverError when a move or edit is refused, cell rectangles and
 * painting.
 */
#include <gtest/gtest.h>

#include "platform/conversion.h"
#include "tests/ui/test_form.h"

namespace ui {
namespace {

// A correction grid: column 0 fixed with row numbers, one header row; a station row
// may be edited in column 1 only, other rows in columns 2 and 3.
class GridForm : public Form {
public:
    // The grid has four columns and six rows. Column 1 of row 1 holds a station name, so the
    // select handler treats row 1 as a station row. Row 2 has only column 2 filled, so it is an
    // ordinary row.
    explicit GridForm(Application& app) : Form(app, u"frmCorrect") {
        StringGrid1.SetColCount(4);
        StringGrid1.SetRowCount(6);
        StringGrid1.SetOptions(goEditing);
        StringGrid1.SetCells(1, 0, u"測点名");
        StringGrid1.SetCells(1, 1, u"No.1");
        StringGrid1.SetCells(2, 2, u"12.50");
        // Each selection logs itself first and then sets the editing option for the target cell. A
        // row with text in column 1 allows only column 1; other rows allow column 2 and up. For
        // example, select 3,2 finds column 1 of row 2 empty, and 3 >= 2 enables editing; select
        // 2,1 finds "No.1" and turns editing off.
        StringGrid1.OnSelectCell = [this](int col, int row, bool&) {
            reports.push_back(u"select " + Num(col) + u"," + Num(row));
            const bool stationRow = !StringGrid1.Cells(1, row).empty();
            const bool editable = stationRow ? col == 1 : col >= 2;
            StringGrid1.SetOptions(editable ? goEditing : 0u);
        };
        StringGrid1.OnSetEditText = [this](int col, int row, const std::u16string& value) {
            reports.push_back(Num(col) + u"," + Num(row) + u"=" + value);
        };
    }
    // Gives one character, '0' plus n, so it spells a digit only for 0 to 9, which covers every
    // column and row used here.
    static std::u16string Num(int n) { return std::u16string(1, static_cast<char16_t>(u'0' + n)); }
    StringGrid StringGrid1{*this, u"StringGrid1"};
    std::vector<std::u16string> reports;
};

class Grids : public ::testing::Test {
protected:
    test::Session s;
    GridForm& form = s.app.CreateForm<GridForm>(s.app);
    void SetUp() override { form.Show(); }
};

TEST_F(Grids, AnEditReportsEveryChangeAndTheFinalTextOnceMore) {
    // Cell 1,1 is already current, so no select report comes first; typing "45" reports "4" and
    // then "45", and closing the editor reports "45" again.
    Cell(form.StringGrid1, 1, 1, u"45");
    EXPECT_EQ(form.reports, (std::vector<std::u16string>{u"1,1=4", u"1,1=45", u"1,1=45"}))
        << "the first key replaces the old text; no selection event for the current cell";
    EXPECT_EQ(form.StringGrid1.Cells(1, 1), u"45");
    EXPECT_FALSE(form.StringGrid1.EditorOpen());
}

TEST_F(Grids, SelectingAnotherCellAsksTheFormFirst) {
    Cell(form.StringGrid1, 3, 2, u"1");
    EXPECT_EQ(form.reports, (std::vector<std::u16string>{u"select 3,2", u"3,2=1", u"3,2=1"}));
    EXPECT_EQ(form.StringGrid1.Col(), 3);
    EXPECT_EQ(form.StringGrid1.Row(), 2);
}

TEST_F(Grids, EmptyingACellReportsTheEmptyTextTwice) {
    // An empty text still goes through the editor: the select report comes first, then the empty
    // text on the change and again on close, and "12.50" is gone.
    Cell(form.StringGrid1, 2, 2, u"");
    EXPECT_EQ(form.reports, (std::vector<std::u16string>{u"select 2,2", u"2,2=", u"2,2="}));
    EXPECT_EQ(form.StringGrid1.Cells(2, 2), u"");
}

TEST_F(Grids, ACellTheFormDoesNotLetEditStopsTheScenario) {
    // Column 2 of station row 1 is refused by the option the select handler sets, column 0 is
    // fixed, and row 9 lies past the six rows. After that, a handler that clears canSelect refuses
    // any move, so even cell 3,3 fails.
    EXPECT_THROW(Cell(form.StringGrid1, 2, 1, u"3"), DriverError);
    EXPECT_THROW(Cell(form.StringGrid1, 0, 1, u"3"), DriverError) << "fixed column";
    EXPECT_THROW(Cell(form.StringGrid1, 1, 9, u"3"), DriverError) << "outside";
    form.StringGrid1.OnSelectCell = [](int, int, bool& canSelect) { canSelect = false; };
    EXPECT_THROW(Cell(form.StringGrid1, 3, 3, u"3"), DriverError);
}

// The form takes an edit over when the same text is reported twice in a row.
TEST_F(Grids, AConversionErrorInAReportShowsTheErrorBox) {
    // The start value matches no typed text, so each keystroke's report differs from the one
    // before and is only remembered. The closing report repeats "1.2.3" and runs the conversion;
    // its failure reaches the error box, and the cell keeps the text.
    std::u16string last = u"-dmy-";
    form.StringGrid1.OnSetEditText = [&last](int, int, const std::u16string& value) {
        if (value != last) {
            last = value;
            return;
        }
        (void)platform::StrToFloat(value);
    };
    Cell(form.StringGrid1, 2, 2, u"1.2.3");
    EXPECT_EQ(s.Errors(), std::vector<std::u16string>{u"'1.2.3' は有効な数値ではありません。"});
    EXPECT_EQ(form.StringGrid1.Cells(2, 2), u"1.2.3");
}

TEST_F(Grids, GetEditTextSuppliesTheEditorText) {
    form.StringGrid1.OnGetEditText = [](int, int, std::u16string& value) { value = u"X" + value; };
    // The editor opens on the current cell 1,1. The handler prefixes its text "No.1" to give
    // "XNo.1", and all five characters come selected.
    ASSERT_TRUE(form.StringGrid1.BeginEdit());
    EXPECT_EQ(form.StringGrid1.Editor().text, u"XNo.1");
    EXPECT_EQ(form.StringGrid1.Editor().selLength, 5);
}

TEST_F(Grids, ShrinkingForgetsCellsAndWritingOutsideThrows) {
    // Shrinking to two rows drops row 2's "12.50", which growing back does not restore, while row
    // 1 survives. Reading outside the grid gives empty text, but writing to column 4 of a
    // four-column grid throws.
    form.StringGrid1.SetRowCount(2);
    form.StringGrid1.SetRowCount(6);
    EXPECT_EQ(form.StringGrid1.Cells(2, 2), u"");
    EXPECT_EQ(form.StringGrid1.Cells(1, 1), u"No.1");
    EXPECT_EQ(form.StringGrid1.Cells(7, 7), u"");
    EXPECT_THROW(form.StringGrid1.SetCells(4, 0, u"x"), std::out_of_range);
}

TEST_F(Grids, CellRectsAndPainting) {
    form.StringGrid1.SetColWidths(0, 40);
    form.StringGrid1.SetDefaultRowHeight(22);
    // With column 0 at 40 pixels and rows 22 high, cell 1,1 starts one pixel after each: left 41,
    // top 23. The right edge 105 implies a column width of 64, and the bottom is 23 + 22 = 45.
    EXPECT_EQ(form.StringGrid1.CellRect(1, 1), (Rect{41, 23, 105, 45}));
    std::vector<std::pair<int, int>> drawn;
    form.StringGrid1.OnDrawCell = [&](int col, int row, const Rect&, GridDrawState state) {
        if (!state.fixed) {
            form.StringGrid1.Canvas().Brush().Color = row % 2 ? clWhite : clCream;
            drawn.emplace_back(col, row);
        }
    };
    form.StringGrid1.PaintCell(1, 1);
    const auto& ops = form.StringGrid1.Canvas().Ops();
    // The handler only picks a brush colour, so painting cell 1,1 yields the grid's own background
    // fill and its text.
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].kind, CanvasOpKind::FillRect);
    EXPECT_EQ(ops[1].kind, CanvasOpKind::TextOut);
    EXPECT_EQ(ops[1].text, u"No.1");
    // The text starts 2 pixels inside the cell's top-left corner: 41 + 2 and 23 + 2.
    EXPECT_EQ(ops[1].points[0], (Point{43, 25}));
    form.StringGrid1.Paint();
    // Only non-fixed cells are recorded: three columns times five rows from Paint, plus the one
    // cell from PaintCell, gives 16.
    EXPECT_EQ(drawn.size(), 1u + 3 * 5);
}

}  // namespace
}  // namespace ui
