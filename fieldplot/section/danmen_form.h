// TfrmDanmen, the section window of Kandoria2025: the rows of a section, entered by
// station name or by distance and height difference, drawn into the host CAD as one
// of four profile kinds, with the monorail data table.
//
//   danmen_form.cpp    design, creation, showing, closing, settings
//   danmen_layout.cpp  FormResize: every control as fractions of the window
//   danmen_entry.cpp   了解, 取消, Enter keys, entry modes, 全測点を取込む, the list
//   danmen_plot.cpp    プロット / 表作成 and the monorail height grid
//   danmen_excel.cpp   EXCELへ出力
#pragma once
#include <functional>
#include <string>

#include "cadlink/connection.h"
#include "cadlink/labels.h"
#include "cadlink/long_action.h"
#include "fieldplot/section/section_calc.h"
#include "fieldplot/section/section_rows.h"
#include "fieldplot/session/field_session.h"
#include "fieldplot/session/parent_window.h"
#include "ui/button.h"
#include "ui/check.h"
#include "ui/container.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/lists.h"

namespace fieldplot::section {

class TfrmDanmen : public ui::Form {
public:
    // The window reads the survey list and the unit of `session` and sets its
    // PlotKind and SectionKind while it draws; `main` steps aside while it is open.
    TfrmDanmen(ui::Application& app, FieldSession& session, ParentWindow& main);

    // --- the rows and their last calculation, shared with the correction grid and the export
    SectionRows Rows;
    SectionResults Results;
    int EntryMode = 0;  // 0 station names, 1 distance and height difference
    bool LastWasStation = false;
    bool LeftDirection = false;

    // The correction grid opens from 修正 (modal over this window) once attached.
    void AttachCorrectionWindow(std::function<void()> showModal) { correctWindow_ = std::move(showModal); }

    // --- operations of the window
    void Set_Length(int count);
    [[nodiscard]] int Get_Search2(const std::u16string& name) const;
    // True when survey station `index` has a ground height; otherwise says so, naming it.
    [[nodiscard]] bool HasHeight(int index);
    void Set_ListBox();
    void Label_Name1();
    void Label_Name2();
    void edtPlot_Null();
    void edtPlot_1_Null();
    void edtPlot_2_Null();
    void cmdOKNO_Enabled_True();
    void cmdOKNO_Enabled_False();
    // LHKeisan over the rows with the window's kind, 測設 (Y=0) and LeftDirection.
    void LHKeisan();
    [[nodiscard]] FieldSession& Session() { return session_; }

    // --- handlers
    void FormCreate();
    void FormShow();
    void FormResize();
    void FormClose(ui::CloseAction& action);
    void cmdOKClick();
    void cmdNOClick();
    void cmdPlotClick();
    void cmdExcel_OutputClick();
    void cmdQuitClick();
    void correctClick();
    void rdoSokutenClick();
    void rdoKyoriClick();
    void rdoAllSokutenClick();
    void edtPlot1KeyPress(char16_t& key);
    void edtPlot2KeyPress(char16_t& key);

    // --- controls
    ui::GroupBox grupScale{*this, u"grupScale"};
    ui::Label Label2{grupScale, u"Label2"};
    ui::Edit edtScale{grupScale, u"edtScale"};
    ui::GroupBox GroupBox3{*this, u"GroupBox3"};
    ui::RadioButton rdoSokuten{GroupBox3, u"rdoSokuten"};
    ui::RadioButton rdoKyori{GroupBox3, u"rdoKyori"};
    ui::RadioButton rdoAllSokuten{GroupBox3, u"rdoAllSokuten"};
    ui::Label Label1{GroupBox3, u"Label1"};
    ui::Label lblNumber{GroupBox3, u"lblNumber"};
    ui::Label lblName{GroupBox3, u"lblName"};
    ui::Edit edtPlot1{GroupBox3, u"edtPlot1"};
    ui::Edit edtPlot2{GroupBox3, u"edtPlot2"};
    ui::Button cmdOK{GroupBox3, u"cmdOK"};
    ui::Button cmdNO{GroupBox3, u"cmdNO"};
    // The frame round the radio buttons comes after them, so that it lies beneath them.
    ui::GroupBox RadioGroup1{GroupBox3, u"RadioGroup1"};
    ui::CheckBox CheckBox1{*this, u"CheckBox1"};
    ui::CheckBox CheckBox2{*this, u"CheckBox2"};
    ui::CheckBox chkY0{*this, u"chkY0"};
    ui::Label Label3{*this, u"Label3"};
    ui::Button correct{*this, u"correct"};
    ui::Button cmdExcel_Output{*this, u"cmdExcel_Output"};
    ui::Button cmdPlot{*this, u"cmdPlot"};
    ui::Button cmdQuit{*this, u"cmdQuit"};
    ui::ListBox plListBox1{*this, u"plListBox1"};

private:
    void Design();
    void Wire();
    // The settings key of the scale belongs to the kind being drawn (5 has none).
    [[nodiscard]] int Kind() const { return session_.SectionKind; }
    [[nodiscard]] cadlink::PlotContext Context() const;
    void HeightGrid(double y0, double r, bool tell = true);
    void DrawTable();
    void PickStartPoint(double& x, double& y);
    // Plays a drawing with its progress in the caption. True when stopped.
    bool PlayDrawing(cadlink::CommandPlan& plan, const std::u16string& what);
    [[nodiscard]] bool WriteSectionPlot(cadlink::CommandPlan& plan, double x0, double y0, int S, bool tell);
    [[nodiscard]] bool Agreed(const std::u16string& what, const std::function<void(cadlink::CommandPlan&)>& write);
    // Shows why the calculated section cannot be drawn or exported; false when it can.
    [[nodiscard]] bool RangeRefused();
    [[nodiscard]] cadlink::LongActionWindow LongActionWindow(const std::u16string& caption);
    [[nodiscard]] int ListExtent() const;

    FieldSession& session_;
    ParentWindow& main_;
    cadlink::CadLink cad_;
    std::function<void()> correctWindow_;
};

}  // namespace fieldplot::section
