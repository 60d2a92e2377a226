// TfrmMain: the menu items that choose a mode, the help page, and the two buttons
// that leave a mode or clear its boxes.
#include "fieldplot/main/main_form.h"
#include "ui/application.h"

namespace fieldplot {

void TfrmMain::Tanten1Click() {
    PlotKind = 1;
    frmMain_Set();
    PlotSelect.SetVisible(true);
    cmdSend.SetEnabled(true);
}

void TfrmMain::CircleRect1Click() {
    PlotKind = 2;
    frmMain_Set();
    edtNumber1.SetFocus();
}

void TfrmMain::LinePoly1Click() {
    PlotKind = 6;
    frmMain_Set();
    edtNumber1.SetFocus();
}

void TfrmMain::Warikomi1Click() {
    PlotKind = 8;
    frmMain_Set();
    edtNumber1.SetFocus();
}

void TfrmMain::AutoWarikomi1Click() {
    PlotKind = 9;
    frmMain_Set();
}

// The intersection appends stations; room for them is made in blocks of ten.
void TfrmMain::Kouten1Click() {
    PlotKind = 10;
    SurveyList.SetCapacity(SurveyList.Count() / 10 * 10 + 10);
    frmMain_Set();
    edtNumber1.SetFocus();
}

void TfrmMain::HelpIndex1Click() {
    App().Services().shell.Open(App().Services().files.WorkingDirectory() + u"\\Help\\index.html");
}

void TfrmMain::cmdCancelClick() {
    for (ui::Control* c : {static_cast<ui::Control*>(&cmdSend), static_cast<ui::Control*>(&PlotSelect),
                           static_cast<ui::Control*>(&cmdCancel), static_cast<ui::Control*>(&cmdReset),
                           static_cast<ui::Control*>(&edtNumber1), static_cast<ui::Control*>(&edtNumber2),
                           static_cast<ui::Control*>(&edtNumber3), static_cast<ui::Control*>(&edtNumber4),
                           static_cast<ui::Control*>(&Label1), static_cast<ui::Control*>(&Label2),
                           static_cast<ui::Control*>(&Label3), static_cast<ui::Control*>(&Label4)}) {
        c->SetVisible(false);
    }
    SetToolItemsEnabled(true);
    PlotKind = 0;
    FormResize();
}

void TfrmMain::cmdResetClick() {
    for (ui::Edit* box : {&edtNumber1, &edtNumber2, &edtNumber3, &edtNumber4}) {
        box->SetText(u"");
    }
}

}  // namespace fieldplot
