// The palette window's proportional layout. Every position and size is a fraction
// of the window's outer size, so the palette grows and shrinks with the window.
#include "hataage/frm_hataage.h"
#include "hataage/layout.h"
#include "hataage/palette.h"

namespace hataage {

namespace {

// The controls below the palette. The placement edits, their captions and the
// three buttons share one line near the bottom; each edit and button is Wf · 0.091 wide.
constexpr double kLineTop = 0.80;
constexpr double kCaptionTop = 0.81;
constexpr double kLineWidth = 0.091;
constexpr double kEditHeight = 0.06;
constexpr double kButtonHeight = 0.08;

constexpr FractionBounds kRegistButton{0.85, 0.59, 0.1, 0.08};
constexpr FractionBounds kTextEdit{0.02, 0.67, 0.93, 0.07};

void Place(ui::Control& control, const FractionBounds& f, int wf, int hf) {
    control.SetBounds(Scaled(wf, f.left), Scaled(hf, f.top), Scaled(wf, f.width), Scaled(hf, f.height));
}

}  // namespace

// Each palette row starts at the left margin; every further word follows the right
// edge of its neighbour after the row's gap. The labels are as wide as their words.
void TfrmHataage::FormResize() {
    const int wf = Width();
    const int hf = Height();
    for (const PaletteRow& row : PaletteRows()) {
        const int top = Scaled(hf, row.top);
        const int gap = Scaled(wf, row.gap);
        int left = Scaled(wf, kRowLeft);
        for (int n = row.first; n <= row.last; ++n) {
            ui::Label& label = WordLabel(n);
            label.SetLeft(left);
            label.SetTop(top);
            left = label.Left() + label.Width() + gap;
        }
    }
    ui::Label* separators[] = {&Label11, &Label12, &Label13};
    for (int i = 0; i < 3; ++i) {
        separators[i]->SetBounds(0, Scaled(hf, kSeparatorTops[i]), Scaled(wf, kSeparatorWidth),
                                 separators[i]->Height());
    }

    Place(butRegist, kRegistButton, wf, hf);
    Place(txtText, kTextEdit, wf, hf);

    Label1.SetLeft(Scaled(wf, 0.02));
    Label1.SetTop(Scaled(hf, kCaptionTop));
    Place(txtMoji, {0.10, kLineTop, kLineWidth, kEditHeight}, wf, hf);
    Label2.SetLeft(Scaled(wf, 0.21));
    Label2.SetTop(Scaled(hf, kCaptionTop));
    Place(txtKakudo, {0.27, kLineTop, kLineWidth, kEditHeight}, wf, hf);
    Label3.SetLeft(Scaled(wf, 0.38));
    Label3.SetTop(Scaled(hf, kCaptionTop));
    Place(txtRikaku, {0.44, kLineTop, kLineWidth, kEditHeight}, wf, hf);
    Place(butPlot, {0.57, kLineTop - 0.01, kLineWidth, kButtonHeight}, wf, hf);
    Place(butClear, {0.69, kLineTop - 0.01, kLineWidth, kButtonHeight}, wf, hf);
    Place(Quit, {0.81, kLineTop - 0.01, kLineWidth, kButtonHeight}, wf, hf);
}

// After a registration the words of the last row stand 10 pixels apart; the next
// resize brings back the row's proportional gap. A hidden (empty) word keeps its
// slot in the chain with the width of its empty caption.
void TfrmHataage::Set_lbl116_lbl122() {
    for (int n = kFirstRegisteredLabel + 1; n <= kWordLabelCount; ++n) {
        const ui::Label& before = WordLabel(n - 1);
        WordLabel(n).SetLeft(before.Left() + before.Width() + kRegisteredWordGap);
    }
}

}  // namespace hataage
