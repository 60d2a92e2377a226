// TfrmMain: the calculations of the action button. "２点間での割込計算" marks the
// half-metre levels between two stations; "交点計算" adds the station where a
// surveyed line crosses the base line and draws it at once.
#include "cadlink/drawable.h"
#include "cadlink/geometry.h"
#include "cadlink/primitives.h"
#include "fieldplot/levels/intersection.h"
#include "fieldplot/levels/level_marks.h"
#include "fieldplot/levels/mark_run.h"
#include "fieldplot/main/main_form.h"
#include "ui/application.h"

namespace fieldplot {

namespace {

// The new station shows a moment after its colour, and its name after the point.
constexpr int kKoutenPauseMs = 50;

// The boxes of a pair, emptied for the next one.
void ReadyForNextPair(ui::Edit& first, ui::Edit& second) {
    first.SetText(u"");
    second.SetText(u"");
    first.SetFocus();
}

}  // namespace

bool TfrmMain::TakeStations(std::initializer_list<ui::Edit*> boxes, std::vector<int>& indices) {
    const std::pair<ui::Edit*, ui::Label*> labelOf[] = {
        {&edtNumber1, &Label1}, {&edtNumber2, &Label2}, {&edtNumber3, &Label3}, {&edtNumber4, &Label4}};
    for (ui::Edit* box : boxes) {
        if (box->Text().empty()) {
            for (auto [b, label] : labelOf) {
                if (b == box) {
                    App().MessageBox(u"「" + label->Caption() + u"」に測点名を入力して下さい。");
                }
            }
            box->SetFocus();
            return false;
        }
    }
    indices.clear();
    for (ui::Edit* box : boxes) {
        std::u16string name = box->Text();
        int k = FindTypedStation(SurveyList, name);
        if (RejectUnknown(k, *box, name)) {
            return false;
        }
        indices.push_back(k);
    }
    return true;
}

// A line through two stations on one spot has no direction; the crossing would be
// taken with a made-up north line and its height divided by a length of zero.
bool TfrmMain::RejectSameSpot(int a, int b, ui::Edit& first, ui::Edit& second) {
    if (!SameSpot(SurveyList[a], SurveyList[b])) {
        return false;
    }
    const ui::Label& l1 = &first == &edtNumber1 ? Label1 : Label3;
    const ui::Label& l2 = &second == &edtNumber2 ? Label2 : Label4;
    App().MessageBox(u"「" + l1.Caption() + u"」と「" + l2.Caption() + u"」が同じ座標値です。やり直してください。");
    first.SetText(u"");
    second.SetText(u"");
    first.SetFocus();
    return true;
}

// Both calculations take their stations from the boxes as they stand when the
// button is pressed, so what is calculated is what the window shows.
bool TfrmMain::CalcInputsReady() {
    std::vector<int> k;
    if (PlotKind == 8) {
        // "0" ends the input of the chain modes; here it names no second station.
        if (edtNumber2.Text() == u"0") {
            edtNumber2.SetText(u"");
        }
        if (!TakeStations({&edtNumber1, &edtNumber2}, k)) {
            return false;
        }
        Selection = k;
    } else if (PlotKind == 10) {
        if (!TakeStations({&edtNumber1, &edtNumber2, &edtNumber3, &edtNumber4}, k)) {
            return false;
        }
        BaseLine1 = k[0];
        BaseLine2 = k[1];
        CrossStation1 = k[2];
        CrossStation2 = k[3];
        if (RejectSameSpot(BaseLine1, BaseLine2, edtNumber1, edtNumber2) ||
            RejectSameSpot(CrossStation1, CrossStation2, edtNumber3, edtNumber4)) {
            return false;
        }
    }
    return true;
}

// A station whose file gives no height has Z 0 only as a stand-in: levels from it
// would be invented. The network never takes such a station; a typed pair says why.
// A typed pair's marks are counted before any is drawn (the network counts all of
// its edges before it starts).
bool TfrmMain::Warikomi_Chk(int number1, int number2) {
    for (int k : {number1, number2}) {
        if (!SurveyList[k].HasHeight()) {
            if (PlotKind == 8) {
                App().MessageBox(u"測点「" + SurveyList[k].Name + u"」には地盤高が無いため、割込計算に使えません。\r\n" +
                                 u"地盤高の有る測点を入力して下さい。");
            }
            edtNumber1.SetText(u"");
            edtNumber2.SetText(u"");
            return false;
        }
    }
    if (SameSpot(SurveyList[number1], SurveyList[number2])) {
        if (PlotKind == 8) {
            App().MessageBox(u"同じ座標値です。やり直してください。");
        }
        edtNumber1.SetText(u"");
        edtNumber2.SetText(u"");
        return false;
    }
    if (PlotKind == 8 && !AcceptMarkRun(PairLevelCount(SurveyList[number1], SurveyList[number2]))) {
        return false;
    }
    return InterpolatePair(SurveyList[number1], SurveyList[number2], Interpolation);
}

// The one place that decides, from the number of marks, whether a run of the
// interpolation starts: at once, after the user agreed to the minutes of waits, or
// not at all.
bool TfrmMain::AcceptLongAction(const std::u16string& what, long long fixedWaitMs) {
    const long long waitMs = cad_.ExpectedMs(fixedWaitMs);
    return !cadlink::TakesLong(waitMs) ||
           App().MessageBox(cadlink::LongActionQuestion(what, waitMs), u"確認", platform::MessageButtons::YesNo,
                            platform::MessageIcon::Question) == platform::MessageAnswer::Yes;
}

// Paced to the CAD, the minutes asked are those of the CAD's pace.
bool TfrmMain::AcceptMarkRun(std::optional<std::int64_t> marks) {
    if (JudgeMarkRun(marks, kLevelMarkWaitMs) == MarkRunVerdict::Refuse) {
        App().MessageBox(MarkRunRefusal(marks));
        return false;
    }
    const long long waitMs = cad_.ExpectedMs(MarkRunWaitMs(*marks, kLevelMarkWaitMs, RestoreWaitMs()));
    return !cadlink::TakesLong(waitMs) ||
           App().MessageBox(MarkRunQuestion(*marks, waitMs), u"確認", platform::MessageButtons::YesNo,
                            platform::MessageIcon::Question) == platform::MessageAnswer::Yes;
}

// The pair is the last two stations typed.
bool TfrmMain::AcceptPair() {
    if (Warikomi_Chk(Selection[Selection.size() - 2], Selection.back())) {
        return true;
    }
    ReadyForNextPair(edtNumber1, edtNumber2);
    return false;
}

void TfrmMain::Warikomi_PointToPoint() {
    bool shown = false;
    cadlink::Progress progress(App().Services().clock, Interpolation.Count(), [&](const std::u16string& text) {
        ShowNetworkProgress(u"割込計算中： マーク " + text);
        shown = true;
    });
    progress.Watch(cad_);
    if (DrawInterpolationMarks(cad_, Context(), Interpolation, &progress)) {
        progress.Finish();
    } else {
        endMessage_ = progress.StopMessage();
    }
    if (shown) {
        ShowNetworkProgress(u"");
    }
}

// The boxes are ready for the next pair.
void TfrmMain::WarikomiSend() {
    Warikomi_PointToPoint();
    ReadyForNextPair(edtNumber1, edtNumber2);
}

// The crossing's height follows the surveyed line's two stations: those are what the
// message names.
bool TfrmMain::AcceptKouten() {
    const std::optional<KoutenPoint> at = Danmen_Kouten(SurveyList[BaseLine1], SurveyList[BaseLine2],
                                                        SurveyList[CrossStation1], SurveyList[CrossStation2]);
    if (!at || !at->HasHeight) {
        return true;
    }
    const std::u16string stations =
        u"測点「" + SurveyList[CrossStation1].Name + u"」「" + SurveyList[CrossStation2].Name + u"」の地盤高";
    cadlink::DrawableCheck check;
    if (check.Label(stations, at->Z, cadlink::kGroundHeightDecimals).Passed()) {
        return true;
    }
    App().MessageBox(check.Message());
    edtNumber3.SetText(u"");
    edtNumber4.SetText(u"");
    edtNumber3.SetFocus();
    return false;
}

// The new station goes on "2DPoint" as a yellow point with its name and height, like
// the stations of the file; one without a height gets no height label.
void TfrmMain::Get_Danmen_Kouten() {
    std::optional<KoutenPoint> at = Danmen_Kouten(SurveyList[BaseLine1], SurveyList[BaseLine2],
                                                  SurveyList[CrossStation1], SurveyList[CrossStation2]);
    if (!at) {
        return;
    }
    std::u16string name = NextKoutenName(SurveyList);
    AppendKoutenStation(SurveyList, name, *at);

    cadlink::PointXY p = cadlink::ToDrawingUnits(UnitMode, at->X, at->Y);
    PlotKind = 1;
    cadlink::MakePlotLayer(cad_, Context());
    PlotKind = 10;
    cadlink::SetCurrentColor(cad_, u"Yellow");
    cad_.Clock().Sleep(kKoutenPauseMs);
    cadlink::DrawPoint(cad_, p.x, p.y, 0);
    cad_.Clock().Sleep(kKoutenPauseMs);
    cadlink::DrawStationName(cad_, Context(), name, p.x, p.y);
    if (at->HasHeight) {
        cadlink::DrawGroundHeight(cad_, Context(), p.x, p.y, at->Z);
    }
}

// Also parallel lines count as an action that asks for saving on closing. The base
// line stays for the next surveyed line.
void TfrmMain::KoutenSend() {
    Get_Danmen_Kouten();
    SurveyList.Modified = true;
    edtNumber3.SetText(u"");
    edtNumber4.SetText(u"");
    edtNumber3.SetFocus();
}

}  // namespace fieldplot
