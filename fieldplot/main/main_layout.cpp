// TfrmMain: the layout of each mode. Every position is a fraction of the window's
// outer size, rounded to whole pixels, and is recomputed at every mode change and
// every resize.
#include <cmath>

#include "fieldplot/main/main_form.h"

namespace fieldplot {

namespace {

int Px(double fraction, int size) {
    return static_cast<int>(std::lround(fraction * size));
}

// Places `c` at fractions of the size of `w` × `h`.
void Place(ui::Control& c, int w, int h, double left, double top, double width, double height) {
    c.SetBounds(Px(left, w), Px(top, h), Px(width, w), Px(height, h));
}

std::u16string UnitHint(int unitMode) {
    return unitMode == 1 ? u"（単位： m ）" : u"（単位： mm ）";
}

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

void TfrmMain::FormResize() {
    Place(cmdQuit, Width(), Height(), 0.45, 0.5, 0.2, 0.12);
    frmMain_Set();
}

void TfrmMain::frmMain_Set() {
    SetCaption(u"Kandoria2025 " + ModeText(PlotKind));
    for (ui::Control* c : {static_cast<ui::Control*>(&Label4), static_cast<ui::Control*>(&edtNumber3),
                           static_cast<ui::Control*>(&edtNumber4), static_cast<ui::Control*>(&cmdReset)}) {
        c->SetVisible(false);
    }
    switch (PlotKind) {
        case 1:
            // Checking "mm" sets UnitMode: entering this mode, or resizing in it,
            // goes back to millimetres.
            Label1.SetVisible(false);
            Label2.SetVisible(false);
            Label3.SetVisible(false);
            edtNumber1.SetVisible(false);
            edtNumber2.SetVisible(false);
            PlotSelect.SetCaption(u"プロット項目選択");
            chkName.SetCaption(u"測点名");
            chkName.SetChecked(true);
            chkName.SetVisible(true);
            chkJiban.SetCaption(u"地盤高");
            chkJiban.SetChecked(true);
            chkJiban.SetVisible(true);
            butSelect3.SetVisible(false);
            butSelect4.SetVisible(false);
            butSelect1.SetCaption(u"m");
            butSelect2.SetCaption(u"mm");
            butSelect1.SetVisible(true);
            butSelect2.SetVisible(true);
            butSelect2.SetChecked(true);
            PlotSelect.SetVisible(true);
            break;
        case 2:
        case 3:
        case 4:
        case 5:
            ShowLabel(Label1, PlotKind >= 4 ? u"一辺" : u"直径", false);
            ShowLabel(Label2, u"測点", false);
            ShowLabel(Label3, UnitHint(UnitMode), true);
            if (PlotKind == 2) {
                PlotSelect.SetCaption(u"丸・正方形選択");
                butSelect3.SetCaption(u"丸");
                butSelect4.SetCaption(u"正方形");
                butSelect3.SetChecked(true);
                chkName.SetCaption(u"十字有り");
                chkName.SetChecked(false);
                ShowEmpty(edtNumber1);
                ShowEmpty(edtNumber2);
            }
            butSelect1.SetVisible(false);
            butSelect2.SetVisible(false);
            butSelect3.SetVisible(true);
            butSelect4.SetVisible(true);
            chkName.SetVisible(true);
            chkJiban.SetVisible(false);
            PlotSelect.SetVisible(true);
            break;
        case 6:
        case 7:
            ShowLabel(Label1, u"測点１", false);
            ShowLabel(Label2, u"測点次", false);
            ShowLabel(Label3, u"「測点次」に 0 で入力終了。", true);
            if (PlotKind == 6) {
                PlotSelect.SetCaption(u"直線・ポリライン選択");
                butSelect3.SetCaption(u"直線");
                butSelect4.SetCaption(u"ポリライン");
                butSelect3.SetChecked(true);
                ShowEmpty(edtNumber1);
                ShowEmpty(edtNumber2);
            }
            butSelect1.SetVisible(false);
            butSelect2.SetVisible(false);
            butSelect3.SetVisible(true);
            butSelect4.SetVisible(true);
            chkName.SetVisible(false);
            chkJiban.SetVisible(false);
            PlotSelect.SetVisible(true);
            break;
        case 8:
            ShowLabel(Label1, u"測点１", false);
            ShowLabel(Label2, u"測点２", false);
            ShowLabel(Label3, u"", true);
            PlotSelect.SetVisible(false);
            ShowEmpty(edtNumber1);
            ShowEmpty(edtNumber2);
            break;
        case 9:
            ShowLabel(Label1, u"除外する測点名の頭文字をカンマ区切りで入力", true);
            Label1.SetFontSize(9);
            Label2.SetVisible(false);
            Label3.SetVisible(false);
            PlotSelect.SetCaption(u"割込計算選択");
            chkName.SetCaption(u"杭・鋲を除外する");
            chkName.SetChecked(false);
            chkName.SetVisible(true);
            chkJiban.SetCaption(u"ラインを入れ確認");
            chkJiban.SetChecked(false);
            chkJiban.SetVisible(true);
            butSelect3.SetVisible(false);
            butSelect4.SetVisible(false);
            butSelect1.SetCaption(u"m");
            butSelect2.SetCaption(u"mm");
            butSelect1.SetVisible(true);
            butSelect2.SetVisible(true);
            (UnitMode == 1 ? butSelect1 : butSelect2).SetChecked(true);
            PlotSelect.SetVisible(true);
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
    PlaceInputs();
    SetButton_Select();
}

void TfrmMain::SetButton_Select() {
    const int w = Width();
    const int h = Height();
    Place(cmdSend, w, h, 0.65, 0.13, 0.2, 0.14);
    Place(cmdCancel, w, h, 0.65, 0.28, 0.2, 0.14);
    Place(cmdQuit, w, h, 0.65, 0.55, 0.2, 0.14);
    cmdSend.SetVisible(PlotKind > 0);
    cmdCancel.SetVisible(PlotKind > 0);
    cmdQuit.SetVisible(true);
    if (PlotKind == 1) {
        cmdSend.SetCaption(u"単点プロット");
    } else if (PlotKind >= 2 && PlotKind <= 8) {
        cmdSend.SetCaption(u"了解");
        Place(cmdSend, w, h, 0.4, 0.05, 0.1, 0.14);
        cmdCancel.SetTop(cmdCancel.Top() + cmdCancel.Height() / 2);
    } else if (PlotKind == 9) {
        cmdSend.SetCaption(u"割込計算開始");
    } else if (PlotKind == 10) {
        cmdSend.SetCaption(u"了解");
        Place(cmdSend, w, h, 0.4, 0.13, 0.15, 0.14);
        Place(cmdReset, w, h, 0.4, 0.28, 0.15, 0.14);
        cmdReset.SetVisible(true);
    }
}

// Labels and boxes in rows on the left, the option group below them (or at the top
// when the mode has no boxes). The buttons take the right part of the window.
void TfrmMain::PlaceInputs() {
    const int w = Width();
    const int h = Height();
    ui::Label* labels[] = {&Label1, &Label2, &Label3, &Label4};
    ui::Edit* boxes[] = {&edtNumber1, &edtNumber2, &edtNumber3, &edtNumber4};
    for (int row = 0; row < 4; ++row) {
        double top = 0.05 + 0.15 * row;
        labels[row]->SetLeft(Px(0.02, w));
        labels[row]->SetTop(Px(top + 0.02, h));
        Place(*boxes[row], w, h, 0.14, top, 0.22, 0.1);
    }
    if (PlotKind == 9) {
        Label1.SetTop(Px(0.03, h));
        Place(edtNumber1, w, h, 0.02, 0.13, 0.34, 0.1);
        Place(PlotSelect, w, h, 0.02, 0.28, 0.6, 0.42);
    } else if (PlotKind >= 2 && PlotKind <= 7) {
        Label3.SetTop(Px(0.35, h));  // the hint under the two boxes
        Place(PlotSelect, w, h, 0.02, 0.44, 0.6, 0.3);
    } else {
        Place(PlotSelect, w, h, 0.02, 0.05, 0.6, 0.45);
    }
    const int gw = PlotSelect.Width();
    const int gh = PlotSelect.Height();
    Place(chkName, gw, gh, 0.05, 0.3, 0.45, 0.25);
    Place(chkJiban, gw, gh, 0.05, 0.62, 0.45, 0.25);
    Place(GroupBox1, gw, gh, 0.52, 0.15, 0.44, 0.78);
    const int bw = GroupBox1.Width();
    const int bh = GroupBox1.Height();
    Place(butSelect1, bw, bh, 0.1, 0.2, 0.85, 0.32);
    Place(butSelect3, bw, bh, 0.1, 0.2, 0.85, 0.32);
    Place(butSelect2, bw, bh, 0.1, 0.58, 0.85, 0.32);
    Place(butSelect4, bw, bh, 0.1, 0.58, 0.85, 0.32);
}

void TfrmMain::butSelect1Click() {
    UnitMode = 1;
}

void TfrmMain::butSelect2Click() {
    UnitMode = 2;
}

// The shape (kinds 2–5) or line (kinds 6–7) choice names the first box.
void TfrmMain::butSelect3Click() {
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
