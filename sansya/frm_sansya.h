// TfrmSansya, the window of KndrSansya2025: three pages ("三斜計算" work page,
// " 設定" rounding and sizes, "線種設定" line types) over the triangle method.
//
//   frm_sansya.cpp          creation, closing, the radio groups, settings file
//   frm_sansya_capture.cpp  recognition, the LIST capture and its dispatch,
//                           SetTriangle's drawing and GetTriangle
//   frm_sansya_table.cpp    the area table and "リセット"
//   frm_sansya_keys.cpp     the number edits: keys, scroll bars
//   frm_sansya_layout.cpp   the proportional layout, the line-type lists, the tabs
#pragma once
#include <optional>
#include <string>

#include "cadlink/command_plan.h"
#include "cadlink/connection.h"
#include "cadlink/long_action.h"
#include "forms/settings_menu.h"
#include "sansya/area_table.h"
#include "sansya/measure.h"
#include "sansya/poly_list.h"
#include "sansya/triangle_list.h"
#include "sansya/triangulation.h"
#include "ui/button.h"
#include "ui/check.h"
#include "ui/container.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/lists.h"
#include "ui/pages.h"
#include "ui/scrollbar.h"

namespace sansya {

inline constexpr char16_t kApplicationTitle[] = u"RAdere2022";
inline constexpr char16_t kLayerName[] = u"三斜求積";

class TfrmSansya : public ui::Form {
  public:
    explicit TfrmSansya(ui::Application& app);

    // --- the capture (public operations of the window)
    [[nodiscard]] int Get_SN() const;
    void Set_SN(int n);
    [[nodiscard]] int Get_LL() const;
    [[nodiscard]] int Get_AA() const;
    [[nodiscard]] int Get_LastA() const;
    void Set_LL(int n);
    void Set_AA(int n);
    void Set_LastA(int n);
    // Measures the triangle given by two of its sides (a: a1 → a2, b: b1 → b2),
    // draws its height line, labels and number, and records it.
    void GetTriangle(double ax1, double ay1, double ax2, double ay2, double bx1, double by1, double bx2, double by2);

    [[nodiscard]] const PolyList& Vertices() const { return poly_; }
    [[nodiscard]] const TriangleList& Triangles() const { return triangles_; }
    [[nodiscard]] int NumberedCount() const { return numberedCount_; }
    [[nodiscard]] const std::u16string& SavedLinetype() const { return savedLinetype_; }
    [[nodiscard]] const std::u16string& SavedLineweight() const { return savedLineweight_; }

    ui::PageControl PageControl1{*this, u"PageControl1"};
    ui::TabSheet TabSheet1{PageControl1, u"TabSheet1"};
    ui::TabSheet TabSheet2{PageControl1, u"TabSheet2"};
    ui::TabSheet TabSheet3{PageControl1, u"TabSheet3"};

    // "三斜計算"
    ui::Button Button1{TabSheet1, u"Button1"};
    ui::GroupBox GroupBox7{TabSheet1, u"GroupBox7"};
    ui::RadioButton rdoAuto{GroupBox7, u"rdoAuto"};
    ui::RadioButton rdo2hen{GroupBox7, u"rdo2hen"};
    ui::GroupBox grpDirect{GroupBox7, u"grpDirect"};
    ui::RadioButton rdoRight{grpDirect, u"rdoRight"};
    ui::RadioButton rdoUp{grpDirect, u"rdoUp"};
    ui::RadioButton rdoLeft{grpDirect, u"rdoLeft"};
    ui::Button butKeisan{TabSheet1, u"butKeisan"};
    ui::Label lblNo{TabSheet1, u"lblNo"};
    ui::Edit edtNo{TabSheet1, u"edtNo"};
    ui::ScrollBar ScrollBar1{TabSheet1, u"ScrollBar1"};
    ui::GroupBox grpTable{TabSheet1, u"grpTable"};
    ui::Label lblStartNo{grpTable, u"lblStartNo"};
    ui::Edit edtStartNo{grpTable, u"edtStartNo"};
    ui::Label lblEndNo{grpTable, u"lblEndNo"};
    ui::Edit edtEndNo{grpTable, u"edtEndNo"};
    ui::Button butTablePlot{grpTable, u"butTablePlot"};
    ui::Button butReset{TabSheet1, u"butReset"};
    ui::Button butQuit{TabSheet1, u"butQuit"};

    // " 設定"
    ui::GroupBox grpLength{TabSheet2, u"grpLength"};
    ui::Edit edtL{grpLength, u"edtL"};
    ui::ScrollBar ScrollBar2{grpLength, u"ScrollBar2"};
    ui::RadioButton radSuteL{grpLength, u"radSuteL"};
    ui::RadioButton radSisyaL{grpLength, u"radSisyaL"};
    ui::RadioButton radAgeL{grpLength, u"radAgeL"};
    ui::GroupBox grpArea{TabSheet2, u"grpArea"};
    ui::Edit edtA{grpArea, u"edtA"};
    ui::ScrollBar ScrollBar3{grpArea, u"ScrollBar3"};
    ui::RadioButton radSuteA{grpArea, u"radSuteA"};
    ui::RadioButton radSisyaA{grpArea, u"radSisyaA"};
    ui::RadioButton radAgeA{grpArea, u"radAgeA"};
    ui::GroupBox grpFinal{TabSheet2, u"grpFinal"};
    ui::Edit edtE{grpFinal, u"edtE"};
    ui::ScrollBar ScrollBar4{grpFinal, u"ScrollBar4"};
    ui::RadioButton radSuteE{grpFinal, u"radSuteE"};
    ui::RadioButton radSisyaE{grpFinal, u"radSisyaE"};
    ui::RadioButton radAgeE{grpFinal, u"radAgeE"};
    ui::GroupBox grpLabels{TabSheet2, u"grpLabels"};
    ui::Label lblMojiH{grpLabels, u"lblMojiH"};
    ui::Edit edtMojiH{grpLabels, u"edtMojiH"};
    ui::Label lblNoMojiH{grpLabels, u"lblNoMojiH"};
    ui::Edit edtNoMojiH{grpLabels, u"edtNoMojiH"};
    ui::Label lblNoArc{grpLabels, u"lblNoArc"};
    ui::Edit edtNoArc{grpLabels, u"edtNoArc"};
    ui::Label lblDist{grpLabels, u"lblDist"};
    ui::Edit edtDist{grpLabels, u"edtDist"};
    ui::GroupBox grpTableSize{TabSheet2, u"grpTableSize"};
    ui::Label lblTxtMojiH{grpTableSize, u"lblTxtMojiH"};
    ui::Edit edtTxtMojiH{grpTableSize, u"edtTxtMojiH"};
    ui::Label lblTxtLine{grpTableSize, u"lblTxtLine"};
    ui::Edit edtTxtLine{grpTableSize, u"edtTxtLine"};
    ui::Label lblW{grpTableSize, u"lblW"};
    ui::Edit edtW{grpTableSize, u"edtW"};

    // "線種設定"
    ui::GroupBox grpBaseLines{TabSheet3, u"grpBaseLines"};
    ui::GroupBox grpLinetypes{grpBaseLines, u"grpLinetypes"};
    ui::Label lblComboBox1{grpLinetypes, u"lblComboBox1"};
    ui::ComboBox ComboBox1{grpLinetypes, u"ComboBox1"};
    ui::Label lblEditTeihen{grpLinetypes, u"lblEditTeihen"};
    ui::Edit EditTeihen{grpLinetypes, u"EditTeihen"};
    ui::Label lblComboBox2{grpLinetypes, u"lblComboBox2"};
    ui::ComboBox ComboBox2{grpLinetypes, u"ComboBox2"};
    ui::Label lblEditSuisen{grpLinetypes, u"lblEditSuisen"};
    ui::Edit EditSuisen{grpLinetypes, u"EditSuisen"};
    ui::Label lblComboBox3{grpBaseLines, u"lblComboBox3"};
    ui::ComboBox ComboBox3{grpBaseLines, u"ComboBox3"};
    ui::GroupBox grpTableLines{TabSheet3, u"grpTableLines"};
    ui::Label lblComboBox4{grpTableLines, u"lblComboBox4"};
    ui::ComboBox ComboBox4{grpTableLines, u"ComboBox4"};
    ui::Label lblComboBox5{grpTableLines, u"lblComboBox5"};
    ui::ComboBox ComboBox5{grpTableLines, u"ComboBox5"};
    ui::Label lblComboBox6{grpTableLines, u"lblComboBox6"};
    ui::ComboBox ComboBox6{grpTableLines, u"ComboBox6"};
    ui::Label lblComboBox7{grpTableLines, u"lblComboBox7"};
    ui::ComboBox ComboBox7{grpTableLines, u"ComboBox7"};

    // The title bar's menu: "設定(&S)..."
    forms::SettingsSystemMenu SettingsMenu{*this};

  private:
    void BuildControls();
    void WireEvents();

    // frm_sansya.cpp
    void FormCreate();
    void FormCloseQuery(bool& canClose);
    void FormClose(ui::CloseAction& action);
    void butQuitClick();
    void rdo2henClick();
    void rdoAutoClick();
    void LoadSettings();
    void SaveSettings();

    // frm_sansya_capture.cpp
    void Button1Click();
    void butKeisanClick();
    void Set_polyXY_Initialization();
    void SetTriangle();
    [[nodiscard]] bool SettingsMissing() const;
    // Empty, or the message that refuses the triangle before anything is sent: a value
    // the CAD cannot take, or decimals of lengths no drawn number can mean.
    [[nodiscard]] std::u16string TriangleProblem(const TriangleMeasure& m) const;
    // A box of decimals as a message names it: its group's caption, "長さの桁数".
    [[nodiscard]] static std::u16string DecimalsBox(const ui::GroupBox& group);
    // Base and height of a measured triangle as its labels give them, and their decimals.
    struct LengthLabels {
        double base = 0;
        double height = 0;
        int decimals = 0;
    };
    [[nodiscard]] LengthLabels LengthLabelsOf(const TriangleMeasure& m) const;
    void DiagonalLineSettings();
    [[nodiscard]] std::u16string LineWidthValue() const;
    [[nodiscard]] bool DrawCut(const Triangulation& cut);
    // The perpendicular and the three labels of a measured triangle, its number as
    // `number` shows it.
    void DrawTriangle(const TriangleMeasure& m, const std::u16string& number);
    // A drawn triangle numbered `no` kept for the table, and the numbers moved on.
    void KeepTriangle(const TriangleMeasure& m, int no);
    [[nodiscard]] cadlink::LongActionWindow LongActionWindow(const std::u16string& caption);

    // frm_sansya_table.cpp
    struct TableRange {
        int start = 0;  // "開始番号"
        int end = 0;    // "終了番号"
    };
    struct TableUnits {
        long long lines = 0;
        long long rows = 0;
    };
    void butTablePlotClick();
    [[nodiscard]] std::optional<TableRange> GivenRange() const;
    [[nodiscard]] TableLayout LayoutAt(double px, double py, const TableRange& range) const;
    // Empty, or the message that refuses the table before anything is sent.
    [[nodiscard]] std::u16string TableProblem(const TableRange& range) const;
    [[nodiscard]] RoundingSettings ReadRounding() const;
    [[nodiscard]] static TableUnits UnitsOf(const TableLayout& t);
    [[nodiscard]] static std::u16string TableWhat(const TableLayout& t);
    void Table_Plot();
    // The whole table at t's corner into the open plan, a unit for each line and row,
    // and the user's line settings as its closing steps.
    void WriteTable(cadlink::CommandPlan& plan, const TableLayout& t, const TableRange& range);
    [[nodiscard]] bool AskToContinue(const std::u16string& question);
    void butResetClick();

    // frm_sansya_keys.cpp
    void NumberKeyPress(ui::Edit& edit, ui::Control* next, char16_t& key);
    void EditToScrollBar(ui::Edit& edit, ui::ScrollBar& bar);
    void ScrollBarToEdit(ui::ScrollBar& bar, ui::Edit& edit);

    // frm_sansya_layout.cpp
    void FormResize();
    void Linetype_Setting();
    void PageControl1DrawTab(int index, const ui::Rect& rect, bool active);
    void LayOutWorkPage(int w, int h);
    void LayOutSettingsPage(int w, int h);
    void LayOutLinetypePage(int w, int h);

    cadlink::CadLink cad_;
    PolyList poly_;
    TriangleList triangles_;
    int numberedCount_ = 0;
    bool startNumberSet_ = false;
    std::u16string savedLinetype_;
    std::u16string savedLineweight_;
    double PX_ = 0;
    double PY_ = 0;
};

}  // namespace sansya
