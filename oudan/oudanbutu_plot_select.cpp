// Choosing what to draw: 電線 or 家屋, the pole and antenna options, and the picture
// buttons, whose pictures show which arrangement or shape is selected.
#include "oudan/oudanbutu_plot.h"

#include "oudan/pictures/picture_names.h"

namespace oudan {

namespace {

void Highlight(ui::Control& control, bool chosen) {
    control.SetFontColor(chosen ? ui::clRed : ui::clBlack);
}

}  // namespace

// The caption of the chosen mode is red and the other black; of the options, only
// those of the chosen mode show which one is checked. In house mode without an
// antenna the antenna height is cleared as well.
void TOudanbutuPlot::Set_CaptionColor() {
    const bool wires = rdoDensen.Checked();
    Highlight(rdoDensen, wires);
    Highlight(rdoHous, !wires);
    Highlight(rdoHasira1, wires && rdoHasira1.Checked());
    Highlight(rdoHasira2, wires && rdoHasira2.Checked());
    Highlight(rdoAnteOK, !wires && rdoAnteOK.Checked());
    Highlight(rdoAnteNO, !wires && rdoAnteNO.Checked());
    if (!wires && rdoAnteNO.Checked()) {
        Antena.Clear();
    }
}

void TOudanbutuPlot::rdoDensenClick() {
    GroupBox1.SetEnabled(true);
    GroupBox2.SetEnabled(false);
    Set_CaptionColor();
    Takasa.SetFocus();
}

void TOudanbutuPlot::rdoHousClick() {
    GroupBox2.SetEnabled(true);
    GroupBox1.SetEnabled(false);
    if (rdoAnteNO.Checked()) {
        Antena.SetEnabled(false);
    }
    Set_CaptionColor();
    Takasa.SetFocus();
}

void TOudanbutuPlot::rdoHasira1Click() {
    Set_CaptionColor();
    Takasa.SetFocus();
}

void TOudanbutuPlot::rdoHasira2Click() {
    Set_CaptionColor();
    Takasa.SetFocus();
}

void TOudanbutuPlot::rdoAnteOKClick() {
    Set_CaptionColor();
    Antena.SetEnabled(true);
    Antena.SetFocus();
}

void TOudanbutuPlot::rdoAnteNOClick() {
    Antena.Clear();
    Set_CaptionColor();
    Antena.SetEnabled(false);
    Takasa.SetFocus();
}

void TOudanbutuPlot::SBDenClick(int number) {
    WirePattern = number;
    SBButtonColor_Densen();
    Takasa.SetFocus();
}

void TOudanbutuPlot::SBHouseClick(int number) {
    HousePattern = number;
    SBButtonColor_House();
    Takasa.SetFocus();
}

// Clicking the selected button again gives it its normal and then its selected
// picture, so it stays selected.
void TOudanbutuPlot::SBButtonColor_Densen() {
    if (OldWirePattern != 0) {
        SPButton[static_cast<std::size_t>(OldWirePattern - 1)]->SetGlyph(WirePictureName(OldWirePattern, false));
    }
    SPButton[static_cast<std::size_t>(WirePattern - 1)]->SetGlyph(WirePictureName(WirePattern, true));
    OldWirePattern = WirePattern;
}

void TOudanbutuPlot::SBButtonColor_House() {
    if (OldHousePattern != 0) {
        SBButHous[static_cast<std::size_t>(OldHousePattern - 1)]->SetGlyph(HousePictureName(OldHousePattern, false));
    }
    SBButHous[static_cast<std::size_t>(HousePattern - 1)]->SetGlyph(HousePictureName(HousePattern, true));
    OldHousePattern = HousePattern;
}

// A click on the group box's free area deselects: the button gets its normal
// picture back and nothing is selected.
void TOudanbutuPlot::GroupBox1Click() {
    if (WirePattern != 0) {
        SPButton[static_cast<std::size_t>(WirePattern - 1)]->SetGlyph(WirePictureName(WirePattern, false));
        WirePattern = OldWirePattern = 0;
    }
}

void TOudanbutuPlot::GroupBox2Click() {
    if (HousePattern != 0) {
        SBButHous[static_cast<std::size_t>(HousePattern - 1)]->SetGlyph(HousePictureName(HousePattern, false));
        HousePattern = OldHousePattern = 0;
    }
}

}  // namespace oudan
