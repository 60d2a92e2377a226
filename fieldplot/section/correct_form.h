// TfrmCorrect, the correction grid of the section window: every row of the section
// in a grid, where a name or a distance and height difference is changed in place,
// an empty row is inserted before a row, or a row is deleted. Every change goes
// straight into the section's rows and its list.
#pragma once
#include <string>
#include <vector>

#include "fieldplot/section/danmen_form.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/grid.h"

namespace fieldplot::section {

// What outlives one grid window: the row inserted last (editable in every column
// until the next insertion) and the text of the last edit report.
struct CorrectionState {
    std::vector<bool> InsertedRow = std::vector<bool>(1000, false);
    std::u16string CommitDummy = u"-dmy-";

    [[nodiscard]] bool Inserted(int row) const;
    void Flag(int row);
    void ClearFlags();
};

class TfrmCorrect : public ui::Form {
public:
    TfrmCorrect(ui::Application& app, TfrmDanmen& danmen, CorrectionState& state);

    void Set_StringGrid();
    void SGSetEditText(int ACol, int ARow, const std::u16string& Value);

    void FormCreate();
    void FormShow();
    void FormResize();
    void FormClose(ui::CloseAction& action);
    void StringGrid1SelectCell(int ACol, int ARow, bool& canSelect);
    void StringGrid1DrawCell(int ACol, int ARow, const ui::Rect& rect, ui::GridDrawState state);
    void btnInsClick();
    void btnDelClick();

    ui::Button btnIns{*this, u"btnIns"};
    ui::Button btnDel{*this, u"btnDel"};
    ui::Button btnClose{*this, u"btnClose"};
    ui::StringGrid StringGrid1{*this, u"StringGrid1"};

private:
    void TakeOver(int ACol, int ARow, const std::u16string& text);

    TfrmDanmen& danmen_;
    CorrectionState& state_;
    bool deleting_ = false;
};

}  // namespace fieldplot::section
