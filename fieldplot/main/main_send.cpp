// TfrmMain: the action button. The host CAD's layer and colour are captured first
// and restored at the end, so the user's drawing settings survive the plotting.
#include <string>

#include "cadlink/command_plan.h"
#include "cadlink/drawable.h"
#include "cadlink/history.h"
#include "cadlink/primitives.h"
#include "fieldplot/levels/point_plot.h"
#include "fieldplot/main/main_form.h"
#include "platform/clock.h"
#include "platform/conversion.h"
#include "platform/text.h"
#include "ui/application.h"

namespace fieldplot {

namespace {

long long PresentStations(const SurveyList& list) {
    long long n = 0;
    for (int i = 1; i <= list.Count(); ++i) {
        n += list[i].Present ? 1 : 0;
    }
    return n;
}

}  // namespace

// Every check and question of an action comes before its first send, so that what
// the user refuses or declines sends nothing. From the first send to the last
// closing step the action holds the Esc key: one pressed during the captures stops
// it before its first unit, one pressed during its closing steps or after its stop
// stops nothing else. What it has to tell comes after that.
//
// A size that is no number ends the action in the error box before anything is
// drawn or restored. The action is one DrawingAction from its questions on: they
// reckon with its send options, and its undo group begins at its first send.
void TfrmMain::cmdSendClick() {
    cadlink::DrawingAction action(cad_);
    NetworkRun network;
    if (!CalcInputsReady() || !AcceptAction(network)) {
        return;
    }
    endMessage_.clear();
    const int remembered = PlotKind;
    {
        platform::EscapeWatch escapeHeld(App().Services().clock);
        cadlink::SetOsnapCoord(cad_);
        SavedLayer = cadlink::GetCurrentSetting(cad_, u"-LAYER");
        SavedColor = cadlink::GetCurrentSetting(cad_, u"-COLOR");
        SendByKind(network);
        RestoreSettings();
        PlotKind = remembered;
    }
    if (!endMessage_.empty()) {
        App().MessageBox(endMessage_);
        endMessage_.clear();
    }
}

bool TfrmMain::AcceptAction(NetworkRun& network) {
    switch (PlotKind) {
        case 1:
            return AcceptStationsPlot();
        case 8:
            return AcceptPair();
        case 9:
            return AcceptNetwork(network);
        case 2:
        case 3:
        case 4:
        case 5:
            return AcceptShapeSize();
        case 10:
            return AcceptKouten();
        default:
            return true;
    }
}

// A circle of no size the CAD does not draw: it asks for the size again and takes
// the tool's next commands for answers. Text that is no number goes on to the
// conversion error box, as it always has.
bool TfrmMain::AcceptShapeSize() {
    double size = 0;
    if (!platform::TryStrToFloat(edtNumber1.Text(), size)) {
        return true;
    }
    cadlink::DrawableCheck check;
    if (check.Size(Label1.Caption(), size).Passed()) {
        return true;
    }
    App().MessageBox(check.Message());
    edtNumber1.SetFocus();
    return false;
}

void TfrmMain::SendByKind(const NetworkRun& network) {
    if (PlotKind == 1) {
        Set_Send_Tanten();
        Label1.SetVisible(false);
        Label1.SetColor(ui::clBtnFace);
    } else if (PlotKind >= 2 && PlotKind <= 5) {
        double size = platform::StrToFloat(edtNumber1.Text());
        int k = FindTypedStation(SurveyList, edtNumber2.Text());
        if (butSelect3.Checked()) {
            PlotKind = chkName.Checked() ? 3 : 2;
        } else if (butSelect4.Checked()) {
            PlotKind = chkName.Checked() ? 5 : 4;
        }
        if (k == 0 || k > SurveyList.Count()) {
            edtNumber2.SetText(u"");
            edtNumber2.SetFocus();
        } else {
            if (PlotKind <= 3) {
                Set_Send_Circle(size, k);
            } else {
                Set_Send_Rectang(size, k);
            }
            edtNumber2.SetText(u"");
            edtNumber1.SetFocus();
        }
    } else if (PlotKind == 6 || PlotKind == 7) {
        if (butSelect3.Checked()) {
            PlotKind = 6;
        } else if (butSelect4.Checked()) {
            PlotKind = 7;
        }
        cadlink::MakePlotLayer(cad_, Context());
        PlotStationChain();
        edtNumber1.SetText(u"");
        edtNumber2.SetText(u"");
    } else if (PlotKind == 8) {
        WarikomiSend();
    } else if (PlotKind == 9) {
        AutoWarikomiSend(network);
    } else if (PlotKind == 10) {
        KoutenSend();
    }
}

void TfrmMain::RestoreSettings() {
    if (PlotKind == 1 || PlotKind == 8 || PlotKind == 9 || PlotKind == 10) {
        cadlink::SetCurrentColor(cad_, SavedColor);
    }
    cadlink::MakeLayer(cad_, SavedLayer);
}

long long TfrmMain::RestoreWaitMs() {
    cadlink::CommandPlan trial(cad_);
    RestoreSettings();
    trial.Close();
    return trial.WaitMs();
}

// The plot of every station is written down first, without sending, to know the
// minutes of its waits, the closing steps' included, before anything goes out.
bool TfrmMain::AcceptStationsPlot() {
    const PointLabels labels{chkName.Checked(), chkJiban.Checked()};
    if (const std::u16string problem = StationLabelsProblem(SurveyList, labels); !problem.empty()) {
        App().MessageBox(problem);
        return false;
    }
    cadlink::CommandPlan plan(cad_);
    PlotStations(cad_, Context(), SurveyList, labels);
    plan.Closing();
    RestoreSettings();
    plan.Close();
    return AcceptLongAction(u"測点 " + platform::FromUtf8(std::to_string(PresentStations(SurveyList))) + u" 点をプロットします",
                            plan.WaitMs());
}

// While the points go out the window shows that it is busy; the items that the
// first plot of a file unlocks are enabled at the end.
void TfrmMain::Set_Send_Tanten() {
    Label1.SetCaption(u"単点プロット中");
    Label1.SetColor(ui::clRed);
    Label1.SetFontColor(ui::clWhite);
    Label1.SetFontSize(9);
    Label1.SetTop(10);
    Label1.SetLeft(cmdSend.Left());
    Label1.SetVisible(true);
    Label1.Repaint();
    cadlink::Progress progress(App().Services().clock, PresentStations(SurveyList), [this](const std::u16string& text) {
        Label1.SetCaption(u"単点プロット中 " + text);
        Label1.Repaint();
    });
    progress.Watch(cad_);
    PlotStations(cad_, Context(), SurveyList, {chkName.Checked(), chkJiban.Checked()}, &progress);
    if (progress.Stopped()) {
        endMessage_ = progress.StopMessage();
    } else {
        progress.Finish();
    }
    SetToolItemsEnabled(true);
}

void TfrmMain::Set_Send_Circle(double diameter, int k) {
    PlotCircle(cad_, Context(), SurveyList[k], diameter);
}

void TfrmMain::Set_Send_Rectang(double side, int k) {
    PlotSquare(cad_, Context(), SurveyList[k], side);
}

void TfrmMain::PlotStationChain() {
    PlotChain(cad_, Context(), SurveyList, Selection);
}

}  // namespace fieldplot
