/*
 * The window's core: BuildControls gives the controls their captions and start states, then
 * WireEvents attaches the handlers, which route to this file and to the capture, table, key and
 * layout files. FormCreate resets the recorded triangles and numbering before LoadSettings
 * restores the window bounds and the settings pages from the profile. The rounding groups and the
 * start-side group are stored as small numbers, and each Get_/Set_ pair converts between those
 * numbers and the radio buttons. Closing saves the same fields through SaveSettings, so a setting
 * survives a restart only if it passes through both LoadSettings and SaveSettings.
 */
#include "sansya/frm_sansya.h"

#include "cadlink/triangle_options.h"
#include "cadlink/window_settings.h"
#include "sansya/rounding.h"
#include "ui/application.h"

namespace sansya {

namespace {

// A rounding group's three radios: 1 "切捨", 2 "四捨", 3 "切上".
int GetChoice(const ui::RadioButton& cut, const ui::RadioButton& round, const ui::RadioButton& raise) {
    // Radios are tested in the order cut, half, up, so the first checked radio decides; a group
    // with none checked yields 0.
    if (cut.Checked()) {
        return kRoundCut;
    }
    if (round.Checked()) {
        return kRoundHalf;
    }
    return raise.Checked() ? kRoundUp : 0;
}

// 0 (nothing chosen yet) and 2 check "四捨"; other values leave the group as it is.
void SetChoice(int n, ui::RadioButton& cut, ui::RadioButton& round, ui::RadioButton& raise) {
    if (n == 0 || n == kRoundHalf) {
        round.SetChecked(true);
    } else if (n == kRoundCut) {
        cut.SetChecked(true);
    } else if (n == kRoundUp) {
        raise.SetChecked(true);
    }
}

// A stored list position outside the list selects the default one.
void SelectItem(ui::ComboBox& box, int index, int fallback) {
    // A stored -1, or a position beyond the current list (for example 7 in a list of five items),
    // selects the default position instead.
    bool inList = index >= 0 && index < static_cast<int>(box.Items().size());
    box.SetItemIndex(inList ? index : fallback);
}

}  // namespace

TfrmSansya::TfrmSansya(ui::Application& app) : Form(app, u"frmSansya"), cad_(app.Services(), kApplicationTitle) {
    // Controls are set up before any handler is attached, so the checks and texts set in
    // BuildControls run with no handler wired.
    BuildControls();
    WireEvents();
}

// What the form designer holds: captions, fonts and the properties the layout
// does not set.
void TfrmSansya::BuildControls() {
    SetCaption(u"ZAzuve2025");
    SetColor(ui::clSilver);
    SetFontName(u"ＭＳ ゴシック");
    SetFontSize(13);
    SetClientWidth(227);
    SetClientHeight(371);

    PageControl1.SetOwnerDraw(true);
    TabSheet1.SetCaption(u"三斜計算");
    TabSheet2.SetCaption(u" 設定");
    TabSheet3.SetCaption(u"線種設定");

    Button1.SetCaption(u"ZAvorav");
    GroupBox7.SetCaption(u"求責方法");
    rdoAuto.SetCaption(u"自動求責");
    rdo2hen.SetCaption(u"２辺選択");
    rdoRight.SetCaption(u"右から");
    rdoUp.SetCaption(u"上から");
    rdoLeft.SetCaption(u"左から");
    // Automatic mode with the right-hand start is the default, and it matches Set_SN, which also
    // treats 0 as right.
    rdoAuto.SetChecked(true);
    rdoRight.SetChecked(true);
    butKeisan.SetCaption(u"底辺・高さ計算");
    lblNo.SetCaption(u"NO");
    grpTable.SetCaption(u"求積表");
    lblStartNo.SetCaption(u"開始番号");
    lblEndNo.SetCaption(u"終了番号");
    edtStartNo.SetText(u"1");
    butTablePlot.SetCaption(u"求積表作成");
    butReset.SetCaption(u"リセット");
    butQuit.SetCaption(u"終了");

    grpLength.SetCaption(u"長さ");
    grpArea.SetCaption(u"面積");
    grpFinal.SetCaption(u"最終");
    for (ui::RadioButton* r : {&radSuteL, &radSuteA, &radSuteE}) {
        r->SetCaption(u"切捨");
    }
    for (ui::RadioButton* r : {&radSisyaL, &radSisyaA, &radSisyaE}) {
        r->SetCaption(u"四捨");
    }
    for (ui::RadioButton* r : {&radAgeL, &radAgeA, &radAgeE}) {
        r->SetCaption(u"切上");
    }
    // The four bars are paired in WireEvents with edtNo, edtL, edtA and edtE.
    for (ui::ScrollBar* bar : {&ScrollBar1, &ScrollBar2, &ScrollBar3, &ScrollBar4}) {
        bar->SetKind(ui::sbVertical);
        bar->SetParams(1, 1, 100);
    }
    grpLabels.SetCaption(u"底辺・高さ");
    lblMojiH.SetCaption(u"文字高");
    lblNoMojiH.SetCaption(u"番号字高");
    lblNoArc.SetCaption(u"番号半径");
    lblDist.SetCaption(u"線との離隔");
    grpTableSize.SetCaption(u"求責表");
    lblTxtMojiH.SetCaption(u"文字高");
    lblTxtLine.SetCaption(u"行高");
    lblW.SetCaption(u"幅");

    grpBaseLines.SetCaption(u"底辺・垂線");
    grpLinetypes.SetCaption(u"線種・尺度");
    lblComboBox1.SetCaption(u"底辺線種：");
    lblEditTeihen.SetCaption(u"線種尺度：");
    lblComboBox2.SetCaption(u"垂線線種：");
    lblEditSuisen.SetCaption(u"線種尺度：");
    lblComboBox3.SetCaption(u"線の太さ：");
    grpTableLines.SetCaption(u"集計表");
    lblComboBox4.SetCaption(u"外枠線種：");
    lblComboBox5.SetCaption(u"線の太さ：");
    lblComboBox6.SetCaption(u"内側罫線線種：");
    lblComboBox7.SetCaption(u"線の太さ：");
}

void TfrmSansya::WireEvents() {
    OnCreate = [this] { FormCreate(); };
    OnResize = [this] { FormResize(); };
    OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    OnClose = [this](ui::CloseAction& action) { FormClose(action); };
    // Switching tabs lays out again, so the page now shown is sized to the current client area.
    PageControl1.OnChange = [this] { FormResize(); };
    PageControl1.OnDrawTab = [this](int index, const ui::Rect& rect, bool active) {
        PageControl1DrawTab(index, rect, active);
    };
    Button1.OnClick = [this] { Button1Click(); };
    butKeisan.OnClick = [this] { butKeisanClick(); };
    butTablePlot.OnClick = [this] { butTablePlotClick(); };
    butReset.OnClick = [this] { butResetClick(); };
    butQuit.OnClick = [this] { butQuitClick(); };
    rdo2hen.OnClick = [this] { rdo2henClick(); };
    rdoAuto.OnClick = [this] { rdoAutoClick(); };

    // Each edit and its bar mirror each other in both directions.
    edtNo.OnChange = [this] { EditToScrollBar(edtNo, ScrollBar1); };
    edtL.OnChange = [this] { EditToScrollBar(edtL, ScrollBar2); };
    edtA.OnChange = [this] { EditToScrollBar(edtA, ScrollBar3); };
    edtE.OnChange = [this] { EditToScrollBar(edtE, ScrollBar4); };
    ScrollBar1.OnChange = [this] { ScrollBarToEdit(ScrollBar1, edtNo); };
    ScrollBar2.OnChange = [this] { ScrollBarToEdit(ScrollBar2, edtL); };
    ScrollBar3.OnChange = [this] { ScrollBarToEdit(ScrollBar3, edtA); };
    ScrollBar4.OnChange = [this] { ScrollBarToEdit(ScrollBar4, edtE); };

    // Enter in a number edit moves on to the next step of the work.
    struct KeyRoute {
        ui::Edit* edit;
        ui::Control* next;
    };
    for (KeyRoute route :
         {KeyRoute{&edtNo, &butKeisan}, KeyRoute{&edtStartNo, &edtEndNo}, KeyRoute{&edtEndNo, &butTablePlot},
          KeyRoute{&edtL, &edtA}, KeyRoute{&edtA, &edtE}, KeyRoute{&edtE, &edtMojiH}, KeyRoute{&edtMojiH, &edtNoMojiH},
          KeyRoute{&edtNoMojiH, &edtNoArc}, KeyRoute{&edtNoArc, &edtTxtMojiH}, KeyRoute{&edtTxtMojiH, &edtTxtLine},
          KeyRoute{&edtTxtLine, &edtW}, KeyRoute{&edtDist, &edtDist}}) {
        // The route is captured by value, so each handler keeps its own edit and its own next
        // control rather than the loop variable.
        route.edit->OnKeyPress = [this, route](char16_t& key) { NumberKeyPress(*route.edit, route.next, key); };
    }
}

// The window stays on top of the CAD. The calculation buttons wait for the first
// recognition; the CAD is not looked for before that.
void TfrmSansya::FormCreate() {
    SetStayOnTop(true);
    for (ui::Edit* e : {&edtNo, &edtStartNo, &edtEndNo}) {
        e->SetNumbersOnly(true);
        e->SetAlignment(ui::taRightJustify);
    }
    // These buttons stay disabled until Button1Click has found the CAD and prepared it.
    butKeisan.SetEnabled(false);
    butTablePlot.SetEnabled(false);
    triangles_ = TriangleList{};
    Set_polyXY_Initialization();
    // With no numbered triangles and no start number yet, the first KeepTriangle writes "開始番号"
    // from its triangle's number.
    numberedCount_ = 0;
    startNumberSet_ = false;
    PageControl1.SetActivePageIndex(0);
    ScrollBar1.SetPosition(1);
    edtNo.SetText(u"1");
    // Fills the line-type lists, which LoadSettings needs before it can select the stored
    // positions.
    Linetype_Setting();
    LoadSettings();
}

// Closing ends the program: the settings are kept and the CAD's last command is
// QAFLAGS with an empty answer.
void TfrmSansya::FormCloseQuery(bool& canClose) {
    // Settings are written before the CAD is contacted, so they are kept however the command turns
    // out.
    SaveSettings();
    cad_.SendCadCommand(u"QAFLAGS\r\r");
    canClose = true;
}

void TfrmSansya::FormClose(ui::CloseAction& action) {
    // The form is freed on close rather than hidden.
    action = ui::caFree;
}

void TfrmSansya::butQuitClick() {
    Close();
}

// The start side means nothing when two lines are measured.
void TfrmSansya::rdo2henClick() {
    // Only the start-side group is disabled; rdoAutoClick enables it again.
    for (ui::RadioButton* r : {&rdoRight, &rdoUp, &rdoLeft}) {
        r->SetEnabled(false);
    }
}

void TfrmSansya::rdoAutoClick() {
    for (ui::RadioButton* r : {&rdoRight, &rdoUp, &rdoLeft}) {
        r->SetEnabled(true);
    }
}

// The numbering is 1 up, 2 right, 3 left and 0 for none, the same numbering SideOf in the capture
// file turns into a StartSide.
int TfrmSansya::Get_SN() const {
    if (rdoUp.Checked()) {
        return 1;
    }
    if (rdoRight.Checked()) {
        return 2;
    }
    return rdoLeft.Checked() ? 3 : 0;
}

void TfrmSansya::Set_SN(int n) {
    // A stored 0 means nothing was ever chosen, so it selects the same right-hand default as 2.
    if (n == 0 || n == 2) {
        rdoRight.SetChecked(true);
    } else if (n == 1) {
        rdoUp.SetChecked(true);
    } else if (n == 3) {
        rdoLeft.SetChecked(true);
    }
}

// The length group; Get_AA reads the area group and Get_LastA the final-result group.
int TfrmSansya::Get_LL() const {
    return GetChoice(radSuteL, radSisyaL, radAgeL);
}

int TfrmSansya::Get_AA() const {
    return GetChoice(radSuteA, radSisyaA, radAgeA);
}

int TfrmSansya::Get_LastA() const {
    return GetChoice(radSuteE, radSisyaE, radAgeE);
}

void TfrmSansya::Set_LL(int n) {
    SetChoice(n, radSuteL, radSisyaL, radAgeL);
}

void TfrmSansya::Set_AA(int n) {
    SetChoice(n, radSuteA, radSisyaA, radAgeA);
}

void TfrmSansya::Set_LastA(int n) {
    SetChoice(n, radSuteE, radSisyaE, radAgeE);
}

// The lists are filled before, so that the stored positions can be selected.
void TfrmSansya::LoadSettings() {
    platform::Profile& profile = App().Services().profile;
    cadlink::TriangleWindowSettings window = cadlink::TriangleWindowSettings::Load(profile);
    SetBounds(window.window.left, window.window.top, window.window.width, window.window.height);

    cadlink::TriangleOptions o = cadlink::TriangleOptions::Load(profile);
    edtL.SetText(o.edtL);
    edtA.SetText(o.edtA);
    edtE.SetText(o.edtE);
    Set_LL(o.LL);
    Set_AA(o.AA);
    Set_LastA(o.LastA);
    Set_SN(o.SN);
    edtMojiH.SetText(o.edtMojiH);
    edtDist.SetText(o.edtDist);
    edtNoMojiH.SetText(o.edtNoMojiH);
    edtNoArc.SetText(o.edtNoArc);
    edtTxtMojiH.SetText(o.edtTxtMojiH);
    edtTxtLine.SetText(o.edtTxtLine);
    edtW.SetText(o.edtW);
    EditTeihen.SetText(o.edtTeiS);
    EditSuisen.SetText(o.edtSuiS);
    // A default-constructed TriangleOptions supplies the fallback position for each list.
    const cadlink::TriangleOptions defaults;
    SelectItem(ComboBox1, o.comb1, defaults.comb1);
    SelectItem(ComboBox2, o.comb2, defaults.comb2);
    SelectItem(ComboBox3, o.comb3, defaults.comb3);
    SelectItem(ComboBox4, o.comb4, defaults.comb4);
    SelectItem(ComboBox5, o.comb5, defaults.comb5);
    SelectItem(ComboBox6, o.comb6, defaults.comb6);
    SelectItem(ComboBox7, o.comb7, defaults.comb7);
}

// A list holding a typed text that is none of its items is stored as -1.
void TfrmSansya::SaveSettings() {
    platform::Profile& profile = App().Services().profile;
    cadlink::TriangleWindowSettings window;
    window.window = {Top(), Left(), Height(), Width()};
    window.Save(profile);

    cadlink::TriangleOptions o;
    o.edtL = edtL.Text();
    o.edtA = edtA.Text();
    o.edtE = edtE.Text();
    // A group with no radio checked is stored as 0, which SetChoice turns into "四捨" at the next
    // start.
    o.LL = Get_LL();
    o.AA = Get_AA();
    o.LastA = Get_LastA();
    o.SN = Get_SN();
    o.edtMojiH = edtMojiH.Text();
    o.edtDist = edtDist.Text();
    o.edtNoMojiH = edtNoMojiH.Text();
    o.edtNoArc = edtNoArc.Text();
    o.edtTxtMojiH = edtTxtMojiH.Text();
    o.edtTxtLine = edtTxtLine.Text();
    o.edtW = edtW.Text();
    o.edtTeiS = EditTeihen.Text();
    o.edtSuiS = EditSuisen.Text();
    // A -1 written here is read back through SelectItem, which then selects the default position.
    o.comb1 = ComboBox1.ItemIndex();
    o.comb2 = ComboBox2.ItemIndex();
    o.comb3 = ComboBox3.ItemIndex();
    o.comb4 = ComboBox4.ItemIndex();
    o.comb5 = ComboBox5.ItemIndex();
    o.comb6 = ComboBox6.ItemIndex();
    o.comb7 = ComboBox7.ItemIndex();
    o.Save(profile);
}

}  // namespace sansya
