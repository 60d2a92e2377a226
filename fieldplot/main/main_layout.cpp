// TfrmMain: where the controls go. Every position is a fraction of the window's
// outer size, rounded to whole pixels, and is recomputed at every mode change and
// every resize.
#include "fieldplot/main/main_form.h"
#include "platform/whole_number.h"

namespace fieldplot {

namespace {

// The fractions lie within 0 … 1, so a position never leaves the window's own size
// and always has a whole value.
int Px(double fraction, int size) {
    return platform::RoundedWhole<int>(fraction * size).value();
}

// Places `c` at fractions of the size of `w` × `h`.
void Place(ui::Control& c, int w, int h, double left, double top, double width, double height) {
    c.SetBounds(Px(left, w), Px(top, h), Px(width, w), Px(height, h));
}

}  // namespace

void TfrmMain::FormResize() {
    Place(cmdQuit, Width(), Height(), 0.45, 0.5, 0.2, 0.12);
    frmMain_Set();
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
        Label3.SetTop(Px(0.71, h));  // the progress of a run, under the option group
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

}  // namespace fieldplot
