// TfrmMain: the modes. frmMain_Set gives the few shared controls the captions, the
// visibility and the option group of the current PlotKind; the radio buttons choose
// the unit or the shape.
#include "fieldplot/main/main_form.h"

namespace fieldplot {

namespace {

// UnitMode 1 reads as metres; any other value, 0 included, shows the millimetre hint.
std::u16string UnitHint(int unitMode) {
    return unitMode == 1 ? u"（単位： m ）" : u"（単位： mm ）";
}

// Only the first kind of each family (1, 2, 6, 8, 9, 10) gets a title suffix. Kinds 3–5 and 7, and
// 0, leave the caption as "Kandoria2025 " alone.
std::u16string ModeText(int plotKind) {
    switch (plotKind) {
        case 1:
            return u"(単点プロット)";
        case 2:
            return u"(丸・正方形プロット)";
        case 6:
            return u"(ライン・ポリラインプロット)";
        case 8:
            return u"(割込計算)";
        case 9:
            return u"(全体自動割込計算)";
        case 10:
            return u"(交点計算)";
        default:
            return u"";
    }
}

// The font size is set back to 12 on every showing, so a caller that wants another size, like kind
// 9, must set it afterwards.
void ShowLabel(ui::Label& label, const std::u16string& caption, bool blue) {
    label.SetCaption(caption);
    label.SetFontColor(blue ? ui::clBlue : ui::clWindowText);
    label.SetFontSize(12);
    label.SetVisible(true);
}

void ShowEmpty(ui::Edit& box) {
    box.SetText(u"");
    box.SetVisible(true);
}

}  // namespace

// This shows the unit pair but checks neither button; the caller picks one. Kind 1 always picks
// mm, while kind 9 follows UnitMode.
void TfrmMain::ShowChecksAndUnits(const std::u16string& title,
                                  const std::u16string& first,
                                  bool firstChecked,
                                  const std::u16string& second,
                                  bool secondChecked) {
    PlotSelect.SetCaption(title);
    chkName.SetCaption(first);
    chkName.SetChecked(firstChecked);
    chkName.SetVisible(true);
    chkJiban.SetCaption(second);
    chkJiban.SetChecked(secondChecked);
    chkJiban.SetVisible(true);
    butSelect3.SetVisible(false);
    butSelect4.SetVisible(false);
    butSelect1.SetCaption(u"m");
    butSelect2.SetCaption(u"mm");
    butSelect1.SetVisible(true);
    butSelect2.SetVisible(true);
    PlotSelect.SetVisible(true);
}

// Kinds 2–5 share the shape pair and kinds 6–7 the line pair; the check box
// (a cross in the circle or square) belongs to the shapes only.
void TfrmMain::ShowPairOptions(bool withName) {
    // Neither captions nor the checked button are touched here. Kinds 3–5 and 7 therefore keep
    // what the last showing of their pair set, which is why ShowFreshPair runs only for kinds 2
    // and 6.
    butSelect1.SetVisible(false);
    butSelect2.SetVisible(false);
    butSelect3.SetVisible(true);
    butSelect4.SetVisible(true);
    chkName.SetVisible(withName);
    chkJiban.SetVisible(false);
    PlotSelect.SetVisible(true);
}

// The first kind of a pair (2 or 6) starts it afresh: first choice, empty boxes.
void TfrmMain::ShowFreshPair(const std::u16string& title, const std::u16string& first, const std::u16string& second) {
    PlotSelect.SetCaption(title);
    butSelect3.SetCaption(first);
    butSelect4.SetCaption(second);
    butSelect3.SetChecked(true);
    ShowEmpty(edtNumber1);
    ShowEmpty(edtNumber2);
}

void TfrmMain::frmMain_Set() {
    SetCaption(u"Kandoria2025 " + ModeText(PlotKind));
    // Only kind 10 uses these four controls, so they are hidden for every mode first and shown
    // again in case 10.
    for (ui::Control* c : {static_cast<ui::Control*>(&Label4), static_cast<ui::Control*>(&edtNumber3),
                           static_cast<ui::Control*>(&edtNumber4), static_cast<ui::Control*>(&cmdReset)}) {
        c->SetVisible(false);
    }
    // Kind 0 falls to default: only the hiding above, the placement and the buttons run.
    switch (PlotKind) {
        case 1:
            Label1.SetVisible(false);
            Label2.SetVisible(false);
            Label3.SetVisible(false);
            edtNumber1.SetVisible(false);
            edtNumber2.SetVisible(false);
            ShowChecksAndUnits(u"プロット項目選択", u"測点名", true, u"地盤高", true);
            // Checking "mm" sets UnitMode: entering this mode, or resizing in it,
            // goes back to millimetres.
            butSelect2.SetChecked(true);
            break;
        case 2:
        case 3:
        case 4:
        case 5:
            // The caption follows the kind, not the checked radio button: kinds 4 and 5 get the
            // side, kinds 2 and 3 the diameter.
            ShowLabel(Label1, PlotKind >= 4 ? u"一辺" : u"直径", false);
            ShowLabel(Label2, u"測点", false);
            ShowLabel(Label3, UnitHint(UnitMode), true);
            // Only kind 2 clears the cross check box; kinds 3–5 keep the user's last choice.
            if (PlotKind == 2) {
                ShowFreshPair(u"丸・正方形選択", u"丸", u"正方形");
                chkName.SetCaption(u"十字有り");
                chkName.SetChecked(false);
            }
            ShowPairOptions(true);
            break;
        case 6:
        case 7:
            ShowLabel(Label1, u"測点１", false);
            ShowLabel(Label2, u"測点次", false);
            ShowLabel(Label3, u"「測点次」に 0 で入力終了。", true);
            if (PlotKind == 6) {
                ShowFreshPair(u"直線・ポリライン選択", u"直線", u"ポリライン");
            }
            ShowPairOptions(false);
            break;
        case 8:
            ShowLabel(Label1, u"測点１", false);
            ShowLabel(Label2, u"測点２", false);
            ShowLabel(Label3, u"", true);
            // Kind 8 takes two stations only and has no option group.
            PlotSelect.SetVisible(false);
            ShowEmpty(edtNumber1);
            ShowEmpty(edtNumber2);
            break;
        case 9:
            ShowLabel(Label1, u"除外する測点名の頭文字をカンマ区切りで入力", true);
            // This runs after ShowLabel has set size 12, so the long exclusion hint ends up at 9.
            Label1.SetFontSize(9);
            Label2.SetVisible(false);
            Label3.SetVisible(false);
            ShowChecksAndUnits(u"割込計算選択", u"杭・鋲を除外する", false, u"ラインを入れ確認", false);
            (UnitMode == 1 ? butSelect1 : butSelect2).SetChecked(true);
            edtNumber1.SetVisible(true);
            edtNumber2.SetVisible(false);
            break;
        case 10:
            ShowLabel(Label1, u"基線１", false);
            ShowLabel(Label2, u"基線２", false);
            ShowLabel(Label3, u"測点１", true);
            ShowLabel(Label4, u"測点２", true);
            PlotSelect.SetVisible(false);
            for (ui::Edit* box : {&edtNumber1, &edtNumber2, &edtNumber3, &edtNumber4}) {
                box->SetVisible(true);
            }
            break;
        default:
            break;
    }
    // Both steps read PlotKind. SetButton_Select also shows cmdReset for kind 10, undoing the
    // hiding at the top, so it must stay after that loop.
    PlaceInputs();
    SetButton_Select();
}

// These buttons are visible only in kinds 1 and 9. The mm hint of kinds 2–5 shows whatever unit
// was chosen there before.
void TfrmMain::butSelect1Click() {
    UnitMode = 1;
}

void TfrmMain::butSelect2Click() {
    UnitMode = 2;
}

// The shape (kinds 2–5) or line (kinds 6–7) choice names the first box.
void TfrmMain::butSelect3Click() {
    // In kinds 2–5 the two choices switch the caption between diameter and side. In kinds 6–7 both
    // give "測点１", so the line choice leaves the label unchanged.
    if (PlotKind >= 2 && PlotKind <= 5) {
        Label1.SetCaption(u"直径");
    } else if (PlotKind == 6 || PlotKind == 7) {
        Label1.SetCaption(u"測点１");
    }
}

void TfrmMain::butSelect4Click() {
    if (PlotKind >= 2 && PlotKind <= 5) {
        Label1.SetCaption(u"一辺");
    } else if (PlotKind == 6 || PlotKind == 7) {
        Label1.SetCaption(u"測点１");
    }
}

}  // namespace fieldplot
