// TfrmDanmen: プロット draws the section from a picked start point, scaled by its
// kind; after a monorail profile the button becomes 表作成 and draws its table.
// The host's layer, linetype and lineweight are left as the last command of the
// whole drawing sets them, also where the user stopped it.
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "cadlink/command_plan.h"
#include "cadlink/history.h"
#include "cadlink/long_action.h"
#include "cadlink/primitives.h"
#include "fieldplot/section/danmen_form.h"
#include "fieldplot/section/section_range.h"
#include "fieldplot/section/section_table.h"
#include "platform/clock.h"
#include "platform/conversion.h"
#include "platform/whole_number.h"
#include "ui/application.h"

namespace fieldplot::section {

namespace {

constexpr double kGridStep = 50000;  // 50 m of height in millimetres at scale 1

// Drawing units per metre, horizontal and vertical, of each kind.
struct Factors {
    double horizontal;
    double vertical;
};

Factors FactorsOf(int kind, double u, double r, double q) {
    switch (kind) {
        case 1:
            return {u, q};
        case 3:
            return {q, q};
        default:
            return {r, r};
    }
}

// The host takes no coordinate beyond this.
constexpr double kHostLimit = 1e12;

std::optional<int> WholeMetres(double z) {
    return platform::TruncatedWhole<int>(z + 0.000008);
}

bool WithinHost(const std::vector<double>& values) {
    for (double v : values) {
        if (!std::isfinite(v) || std::fabs(v) > kHostLimit) {
            return false;
        }
    }
    return true;
}

std::u16string Whole(int v) {
    std::string s = std::to_string(v);
    return std::u16string(s.begin(), s.end());
}

// The heights the monorail grid is laid out from: the first row's, and the whole
// metres of the first, the highest and the lowest row.
struct GridSpan {
    double z1;
    int start;
    int top;
    int bottom;
};

// None when the section has no rows, or a height has no whole metres an int holds:
// then no grid is drawn.
std::optional<GridSpan> GridOf(const SectionRows& rows, const SectionResults& results) {
    if (rows.RowCount() == 0) {
        return std::nullopt;
    }
    const std::vector<double> heights = SectionHeights(rows, results);
    const std::optional<int> start = WholeMetres(heights[0]);
    const std::optional<int> top = WholeMetres(heights[static_cast<size_t>(Maximum_Z(heights))]);
    const std::optional<int> bottom = WholeMetres(heights[static_cast<size_t>(Minimum_Z(heights))]);
    if (!start || !top || !bottom) {
        return std::nullopt;
    }
    return GridSpan{heights[0], *start, *top, *bottom};
}

}  // namespace

void TfrmDanmen::cmdPlotClick() {
    const int remembered = session_.PlotKind;
    if (session_.SectionKind == 5) {
        DrawTable();
        session_.PlotKind = remembered;
        return;
    }

    // The calculation depends on nothing the pick changes: it runs first, so that a
    // section no drawing can hold is refused before anything is sent.
    LeftDirection = CheckBox1.Checked();
    LHKeisan();
    if (RangeRefused()) {
        return;
    }
    const int S = platform::StrToInt(edtScale.Text());
    const int n = Rows.RowCount();
    const std::u16string what = u"断面図の " + Whole(n) + u" 行を作図します";
    if (S > 0 && !Agreed(what, [this, S](cadlink::CommandPlan& trial) {
            const SectionResults steps = Results;
            (void)WriteSectionPlot(trial, 0, 0, S, false);
            Results = steps;
        })) {
        session_.PlotKind = remembered;
        Show();
        return;
    }
    double x0 = 0;
    double y0 = 0;
    PickStartPoint(x0, y0);
    if (S <= 0) {
        App().MessageBox(u"縮尺を入力して下さい");
    } else {
        // Written down in full first: the drawing is checked before the first point
        // goes out, and Esc stops it between rows.
        cadlink::CommandPlan plan(cad_);
        if (!WriteSectionPlot(plan, x0, y0, S, true)) {
            plan.Close();
            App().MessageBox(u"この縮尺では作図位置が CAD の扱える範囲を超えます。\r\n縮尺の分母を大きくして下さい。");
            session_.PlotKind = remembered;
            Show();
            return;
        }
        // Stopped or not, the window goes on as after the whole profile: its table is
        // drawn from the calculation, not from what reached the drawing.
        (void)PlayDrawing(plan, what);
        if (Kind() == 4) {
            cmdPlot.SetCaption(u"表作成");
            session_.SectionKind = 5;
        }
    }
    session_.PlotKind = remembered;
    Show();
}

// 表作成. A table stopped by Esc may be drawn again: the button stays 表作成 until
// one is drawn whole.
void TfrmDanmen::DrawTable() {
    constexpr char16_t kWhat[] = u"断面図の表を作図します";
    if (!Agreed(kWhat, [this](cadlink::CommandPlan& trial) { TablePlot(trial, Context(), Results, 0, 0); })) {
        return;
    }
    double x = 0;
    double y = 0;
    PickStartPoint(x, y);
    cadlink::CommandPlan plan(cad_);
    TablePlot(plan, Context(), Results, x, y);
    if (!PlayDrawing(plan, kWhat)) {
        session_.SectionKind = 4;
        cmdPlot.SetCaption(u"プロット");
    }
}

// Where the profile or its table starts, picked with the CAD's coordinates as typed.
void TfrmDanmen::PickStartPoint(double& x, double& y) {
    cad_.Clock().Sleep(120);
    cadlink::SetOsnapCoord(cad_);
    cadlink::PickPoint(cad_, x, y);
}

// Plays a drawing with its progress in the caption; the stop message shows after
// the drawing's last step. A profile puts back none of the CAD's settings: stopped
// between two rows, the plan leaves the ones the whole profile would have left.
bool TfrmDanmen::PlayDrawing(cadlink::CommandPlan& plan, const std::u16string& what) {
    const std::u16string caption = Caption();
    const cadlink::LongPlay played = cadlink::PlayLong(plan, what, LongActionWindow(caption));
    SetCaption(caption);
    if (played.stopped) {
        App().MessageBox(played.stopMessage);
    }
    return played.stopped;
}

// The section from (x0, y0) at scale 1:S, written into the open plan: the steps of
// the results become positions. False, with nothing written, when a position is
// beyond what the host takes. `tell` says whether a height grid that cannot be drawn
// is told to the user (not while the drawing is only being timed).
bool TfrmDanmen::WriteSectionPlot(cadlink::CommandPlan& plan, double x0, double y0, int S, bool tell) {
    const int n = Rows.RowCount();
    const double u = session_.UnitMode == 1 ? 1 : (session_.UnitMode == 2 ? 1000 : 0);
    const double r = u / S;
    const double q = u / S * 2000;
    const Factors f = FactorsOf(Kind(), u, r, q);
    std::vector<double>& xs = Results.StepL;
    std::vector<double>& ys = Results.StepH;
    xs[0] = x0;
    ys[0] = y0;
    for (size_t i = 1; i <= static_cast<size_t>(n); ++i) {
        xs[i] = xs[i - 1] + f.horizontal * xs[i];
        ys[i] = ys[i - 1] + f.vertical * ys[i];
    }
    if (!WithinHost(xs) || !WithinHost(ys)) {
        return false;
    }
    const int remembered = session_.PlotKind;
    for (int i = 1; i <= n; ++i) {
        const size_t k = static_cast<size_t>(i);
        plan.Unit();
        cad_.Clock().Sleep(40);
        session_.PlotKind = 1;
        cadlink::MakePlotLayer(cad_, Context());
        cad_.Clock().Sleep(40);
        cadlink::SetCurrentLinetype(cad_, u"ByLayer", u"1");
        cadlink::DrawPoint(cad_, xs[k], ys[k], 0);
        cadlink::DrawStationName(cad_, Context(), Rows[i].Name, xs[k], ys[k]);
    }
    if (!CheckBox2.Checked()) {
        cad_.Clock().Sleep(50);
        session_.PlotKind = 10;
        cadlink::MakePlotLayer(cad_, Context());
        cad_.Clock().Sleep(50);
        cadlink::SetCurrentLineweight(cad_, u"-1");
        cadlink::DrawPolyline(cad_, xs, ys, n);
        if (Kind() == 4) {
            HeightGrid(y0, r, tell);
        }
    }
    session_.PlotKind = remembered;
    return true;
}

// A long drawing is asked for before anything is sent (the pick included).
bool TfrmDanmen::Agreed(const std::u16string& what, const std::function<void(cadlink::CommandPlan&)>& write) {
    return cadlink::AgreedBeforeStart(cad_, what, write, [this](const std::u16string& question) {
        return App().MessageBox(question, u"確認", platform::MessageButtons::YesNo, platform::MessageIcon::Question) ==
               platform::MessageAnswer::Yes;
    });
}

// The progress of a long drawing in the caption (asked for before the pick).
cadlink::LongActionWindow TfrmDanmen::LongActionWindow(const std::u16string& caption) {
    cadlink::LongActionWindow window;
    window.show = [this, caption](const std::u16string& text) {
        SetCaption(caption + u"　作図中 " + text);
        Repaint();
    };
    return window;
}

// The message naming the first row beyond what a drawing holds; true when refused.
bool TfrmDanmen::RangeRefused() {
    const std::u16string error = SectionRangeError(Rows, Results);
    if (error.empty()) {
        return false;
    }
    App().MessageBox(error);
    return true;
}

// Dashed level lines every 50 m of height around the profile, labelled at the left,
// from a datum at the multiple of 50 below the start height. A section without rows
// has no profile to frame and gets no grid.
void TfrmDanmen::HeightGrid(double y0, double r, bool tell) {
    const int n = Rows.RowCount();
    if (n == 0) {
        return;
    }
    const std::optional<GridSpan> grid = GridOf(Rows, Results);
    if (!grid) {
        if (!tell) {
            return;
        }
        App().MessageBox(u"地盤高が大きすぎるため、高さの目盛線を作図できません。\r\n地盤高を確かめて下さい。");
        return;
    }
    const double z1 = grid->z1;
    const int b = grid->start / 50 * 50;
    const int nUp = (grid->top - b) / 50 + 1;
    const int nDown = (b - grid->bottom) / 50 + 1;
    const double yd = y0 - (z1 - b) * r;
    const double x1 = Results.StepL[1];
    const double xa = x1 - 80000;
    const double xb = Results.StepL[static_cast<size_t>(n)] + 100000;
    const double xc = x1 - 97000;

    cadlink::SetCurrentLineweight(cad_, u"9");
    cadlink::SetCurrentLinetype(cad_, u"DASHED", u"200");
    cadlink::DrawLine(cad_, xa, yd, xb, yd);
    cadlink::SetCurrentLinetype(cad_, u"ByLayer", u"1");
    cadlink::SetCurrentLineweight(cad_, u"15");
    cadlink::DrawText(cad_, u"BL", u"4500", u"0", xc + 2500, yd - 300, Whole(b));
    auto level = [&](double y, double labelY, int label) {
        cadlink::SetCurrentLinetype(cad_, u"DASHED", u"200");
        cad_.Clock().Sleep(40);
        cadlink::SetCurrentLineweight(cad_, u"9");
        cadlink::DrawLine(cad_, xa, y, xb, y);
        cad_.Clock().Sleep(40);
        cadlink::SetCurrentLinetype(cad_, u"ByLayer", u"1");
        cadlink::SetCurrentLineweight(cad_, u"15");
        cadlink::DrawText(cad_, u"BL", u"4500", u"0", xc + 2500, labelY, Whole(label));
    };
    for (int j = 1; j <= nUp; ++j) {
        level(yd + kGridStep * j, yd + kGridStep * j - 300, b + 50 * j);
    }
    for (int k = 1; k <= nDown; ++k) {
        level(yd - kGridStep * k, yd - kGridStep * k + 300, b - 50 * k);
    }
    cadlink::SetCurrentLinetype(cad_, u"ByLayer", u"1");
    cad_.Clock().Sleep(40);
    cadlink::SetCurrentLineweight(cad_, u"15");
    cadlink::DrawLine(cad_, xa, yd, xc, yd);
    for (int j = 1; j <= nUp; ++j) {
        cadlink::DrawLine(cad_, xa, yd + kGridStep * j, xc, yd + kGridStep * j);
    }
    for (int k = 1; k <= nDown; ++k) {
        cadlink::DrawLine(cad_, xa, yd - kGridStep * k, xc, yd - kGridStep * k);
    }
}

}  // namespace fieldplot::section
