// TfrmDanmen: where the controls go, as fractions of the window's outer size W × H
// (and of the entry group's size for what it holds), at every resize.
#include "fieldplot/section/danmen_form.h"
#include "ui/fractions.h"

namespace fieldplot::section {

using ui::PlaceAt;
using ui::Px;

void TfrmDanmen::FormResize() {
    const int W = Width();
    const int H = Height();
    PlaceAt(plListBox1, W, H, 0.04, 0.54, 0.63, 0.33);
    PlaceAt(GroupBox3, W, H, 0.04, 0.02, 0.63, 0.45);

    const int gw = GroupBox3.Width();
    const int gh = GroupBox3.Height();
    PlaceAt(RadioGroup1, gw, gh, 0.05, 0.1, 0.92, 0.42);
    const int rw = RadioGroup1.Width();
    const int rh = RadioGroup1.Height();
    PlaceAt(rdoSokuten, rw, rh, 0.18, 0.35, 0.4, 0.25);
    PlaceAt(rdoKyori, rw, rh, 0.18 + 0.45, 0.35, 0.4, 0.25);
    PlaceAt(rdoAllSokuten, rw, rh, 0.18, 0.88, 0.7, 0.25);
    // The unit of distance entry stands under its radio button.
    Label1.SetBounds(Px(0.58, rw), rdoKyori.Top() + rdoKyori.Height() + 10, 250, Label1.Height());
    lblNumber.SetBounds(Px(0.12, gw), Px(0.6, gh), lblNumber.Width(), lblNumber.Height());
    lblName.SetBounds(Px(0.12, gw), Px(0.8, gh), lblName.Width(), lblName.Height());
    edtPlot1.SetBounds(Px(0.32, gw), lblNumber.Top() - 7, Px(0.17, gw), 22);
    edtPlot2.SetBounds(Px(0.32, gw), lblName.Top() - 7, Px(0.17, gw), 22);
    PlaceAt(cmdOK, gw, gh, 0.6, 0.56, 0.17, 0.16);
    cmdNO.SetBounds(cmdOK.Left(), cmdOK.Top() + cmdOK.Height() + 1, cmdOK.Width(), cmdOK.Height());

    PlaceAt(grupScale, W, H, 0.7, 0.02, 0.22, 0.16);
    const int sw = grupScale.Width();
    const int sh = grupScale.Height();
    PlaceAt(Label2, sw, sh, 0.13, 0.48, 0.38, 0.17);
    edtScale.SetBounds(Label2.Left() + Label2.Width() + 10, Label2.Top() - 5, Px(0.32, sw), 22);

    const bool alongAxis = Kind() == 1 || Kind() == 3;
    CheckBox1.SetBounds(Px(0.7, W), Px(alongAxis ? 0.25 : 0.22, H), CheckBox1.Width(), CheckBox1.Height());
    CheckBox2.SetBounds(Px(0.7, W), Px(alongAxis ? 0.3 : 0.28, H), CheckBox2.Width(), CheckBox2.Height());
    PlaceAt(correct, W, H, 0.74, 0.43, 0.18, 0.08);
    PlaceAt(cmdExcel_Output, W, H, 0.74, 0.56, 0.18, 0.08);
    PlaceAt(cmdPlot, W, H, 0.74, 0.64, 0.18, 0.08);
    PlaceAt(cmdQuit, W, H, 0.74, 0.78, 0.18, 0.08);
    // Sections along an axis are set out with Y = 0: every resize offers it checked.
    if (alongAxis) {
        chkY0.SetChecked(true);
        chkY0.SetBounds(Px(0.7, W), Px(0.2, H), chkY0.Width(), chkY0.Height());
        Label3.SetBounds(chkY0.Left() + chkY0.Width() + 2, chkY0.Top(), Label3.Width(), Label3.Height());
        Label3.SetCaption(u"測設（縦断方向 Y=0.00）");
        Label3.SetVisible(true);
    }
    CheckBox1.SetCaption(u"左方向へ");
    CheckBox2.SetCaption(u"単点のみプロット");
    Label1.SetCaption(u"距離・高低差入力時（単位：ｍ）");
}

}  // namespace fieldplot::section
