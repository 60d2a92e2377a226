// TfrmMain: "全体自動割込計算". The network over the stations is built and its
// marks counted before anything is sent, then drawn edge by edge in the order the
// edges were added: the check line when asked for, then the level marks of the
// pair. A real field draws for minutes (every mark waits for its colour), so the
// window tells how far it has come after every edge.
#include <string>

#include "cadlink/geometry.h"
#include "cadlink/primitives.h"
#include "fieldplot/levels/intersection.h"
#include "fieldplot/levels/level_marks.h"
#include "fieldplot/levels/mark_run.h"
#include "fieldplot/levels/network.h"
#include "fieldplot/levels/network_exclusion.h"
#include "fieldplot/main/main_form.h"
#include "ui/application.h"

namespace fieldplot {

namespace {

constexpr char16_t kNoExclusions[] = u"除外する項目の頭文字をカンマで区切って入力して下さい";
constexpr char16_t kNoNeighbours[] =
    u"0.7mを超え25m未満の距離に隣の測点がある測点が無いため、割込計算の網を作れません。\r\n"
    u"測点の座標と、除外する測点の指定を確かめて下さい。";
constexpr char16_t kFinished[] = u"割込計算終了";

// The layer of the check lines (PlotKind 100 stands for "Temp").
constexpr int kCheckLineKind = 100;

std::u16string Number(size_t n) {
    std::string digits = std::to_string(n);
    return {digits.begin(), digits.end()};
}

}  // namespace

// Before the first send: the exclusions, the build (a moment even for large files)
// and the marks of the whole network, counted and asked for. A network without an
// edge has nothing to draw: the user is told, and nothing is sent.
bool TfrmMain::AcceptNetwork(NetworkRun& network) {
    for (int i = 0; i < SurveyList.Capacity(); ++i) {
        SurveyList[i].Excluded = false;
    }
    if (chkName.Checked()) {
        if (edtNumber1.Text().empty()) {
            App().MessageBox(kNoExclusions);
            return false;
        }
        Get_edtNumber1_Text(SurveyList, edtNumber1.Text());
    }
    ShowNetworkProgress(u"割込計算の網を作成中…");
    network.edges = BuildNetwork(SurveyList);
    if (network.edges.empty()) {
        App().MessageBox(kNoNeighbours);
        ShowNetworkEnd(0, 0);
        App().MessageBox(kFinished);
        return false;
    }
    std::optional<std::int64_t> total = 0;
    for (const TTri& edge : network.edges) {
        total = AddMarks(total, EdgeMarks(edge.VertS, edge.VertE));
    }
    if (!AcceptMarkRun(total)) {
        ShowNetworkProgress(u"");
        return false;
    }
    network.marks = *total;
    return true;
}

void TfrmMain::AutoWarikomiSend(const NetworkRun& network) {
    const std::vector<TTri>& edges = network.edges;
    size_t marks = 0;
    size_t edge = 0;
    cadlink::Progress progress(App().Services().clock, network.marks, [&](const std::u16string& text) {
        ShowNetworkProgress(u"割込計算中： 辺 " + Number(edge) + u" / " + Number(edges.size()) + u" 本、マーク " + text);
    });
    progress.Watch(cad_);
    for (size_t k = 0; k < edges.size() && progress.Continue(); ++k) {
        edge = k + 1;
        ShowNetworkProgress(u"割込計算中： 辺 " + Number(k + 1) + u" / " + Number(edges.size()) + u" 本、マーク " +
                            Number(marks) + u" 個");
        marks += DrawNetworkEdge(edges[k].VertS, edges[k].VertE, progress);
    }
    if (progress.Stopped()) {
        ShowNetworkProgress(u"割込計算中止： 辺 " + Number(edge) + u" 本目、マーク " + Number(marks) + u" 個");
        endMessage_ = progress.StopMessage();
        return;
    }
    progress.Finish();
    ShowNetworkEnd(edges.size(), marks);
    endMessage_ = kFinished;
}

void TfrmMain::ShowNetworkEnd(size_t edges, size_t marks) {
    ShowNetworkProgress(u"割込計算終了： 辺 " + Number(edges) + u" 本、マーク " + Number(marks) + u" 個");
}

// What DrawNetworkEdge will draw: no marks for a pair on one spot or without a height.
std::optional<std::int64_t> TfrmMain::EdgeMarks(int start, int end) const {
    const SurveyPoint& a = SurveyList[start];
    const SurveyPoint& b = SurveyList[end];
    if (!a.HasHeight() || !b.HasHeight() || SameSpot(a, b)) {
        return 0;
    }
    return PairLevelCount(a, b);
}

// The check line goes to "Temp", the marks to "Warikomi". A pair on one spot has
// no direction and gets no marks. Returns the number of marks drawn.
size_t TfrmMain::DrawNetworkEdge(int start, int end, cadlink::Progress& progress) {
    if (chkJiban.Checked()) {
        const int kind = PlotKind;
        PlotKind = kCheckLineKind;
        cadlink::MakePlotLayer(cad_, Context());
        cadlink::PointXY a = cadlink::ToDrawingUnits(UnitMode, SurveyList[start].X, SurveyList[start].Y);
        cadlink::PointXY b = cadlink::ToDrawingUnits(UnitMode, SurveyList[end].X, SurveyList[end].Y);
        cadlink::DrawLine(cad_, a.x, a.y, b.x, b.y);
        PlotKind = kind;
    }
    if (!Warikomi_Chk(start, end)) {
        return 0;
    }
    const size_t before = static_cast<size_t>(progress.Done());
    DrawInterpolationMarks(cad_, Context(), Interpolation, &progress);
    return static_cast<size_t>(progress.Done()) - before;
}

// Under the option group, in blue; painted at once, since the window gets no other
// chance to paint until the run ends.
void TfrmMain::ShowNetworkProgress(const std::u16string& text) {
    Label3.SetCaption(text);
    Label3.SetFontColor(ui::clBlue);
    Label3.SetFontSize(9);
    Label3.SetVisible(true);
    Label3.Repaint();
}

}  // namespace fieldplot
