// Recognition, the capture of the selected figure through LIST, and the drawing of
// the triangulation and of each measured triangle.
#include <algorithm>
#include <optional>
#include <vector>

#include "cadlink/cad_number.h"
#include "cadlink/command_plan.h"
#include "cadlink/command_text.h"
#include "cadlink/drawable.h"
#include "cadlink/geometry.h"
#include "cadlink/history.h"
#include "cadlink/primitives.h"
#include "platform/conversion.h"
#include "sansya/classify.h"
#include "sansya/figure_check.h"
#include "sansya/frm_sansya.h"
#include "sansya/listing.h"
#include "sansya/measure.h"
#include "sansya/rounding.h"
#include "ui/application.h"

namespace sansya {

namespace {

// The CAD needs a moment after a settings command, and before each label.
constexpr int kPauseMs = 80;
constexpr double kMetresPerUnit = 1000;

PointXY Middle(PointXY a, PointXY b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

std::u16string IntText(long long n) {
    std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
}

StartSide SideOf(int sn) {
    switch (sn) {
        case 1:
            return StartSide::Up;
        case 2:
            return StartSide::Right;
        case 3:
            return StartSide::Left;
        default:
            return StartSide::None;
    }
}

}  // namespace

// Prepares the CAD: coordinates typed by the tool go through object snaps
// unchanged, the current linetype and lineweight are kept for restoring after
// drawing, and everything the tool draws lands on its own layer.
void TfrmSansya::Button1Click() {
    if (!cad_.CheckCadRunning()) {
        return;
    }
    platform::Clock& clock = App().Services().clock;
    cadlink::SetOsnapCoord(cad_);
    clock.Sleep(kPauseMs);
    savedLinetype_ = cadlink::GetCurrentSetting(cad_, u"-LINETYPE", cadlink::KnownSettings::LineSettingsOnly);
    clock.Sleep(kPauseMs);
    savedLineweight_ = cadlink::GetCurrentSetting(cad_, u"-LWEIGHT", cadlink::KnownSettings::LineSettingsOnly);
    clock.Sleep(kPauseMs);
    cad_.SendCadCommand(cadlink::SelectLayerCommand(kLayerName));
    butKeisan.SetEnabled(true);
    butTablePlot.SetEnabled(true);
}

void TfrmSansya::Set_polyXY_Initialization() {
    poly_.Set_polyXY_Initialization();
}

// The user selects in the CAD; the listing is read back from its history and the
// text window that LIST opened is closed again.
void TfrmSansya::butKeisanClick() {
    cadlink::CaptureList(cad_);
    App().Services().clock.Sleep(kPauseMs);
    std::u16string listing = cadlink::ReadHistoryAfter(cad_, u"コマンド: LIST");
    if (cad_.Windows().TextWindow != platform::kNoWindow) {
        cad_.Desktop().PostMessage(cad_.Windows().TextWindow, platform::PostedMessage::Close);
    }
    if (listing.empty()) {
        App().MessageBox(kMsgNothingSelected);
        butTablePlot.SetEnabled(true);
        return;
    }
    Tokens tokens = SplitCommaText(listing);
    int count = Get_FigureCount(tokens);
    Selection selection = ClassifySelection(GetListedKinds(tokens), count);
    if (std::u16string_view message = SelectionMessage(selection); !message.empty()) {
        App().MessageBox(std::u16string(message));
    } else if (rdoAuto.Checked()) {
        Set_polyXY_Initialization();
        Get_Poly_XYZahyou(tokens, poly_);
        if (poly_.Count() < 3) {
            App().MessageBox(kMsgTooFewVertices);
        } else {
            Set_Poly_Direction(poly_, SideOf(Get_SN()));
            SetTriangle();
        }
    } else if (rdo2hen.Checked()) {
        if (selection == Selection::Lines && count == 2) {
            Tokens ends = SplitCommaText(Get_XYZahyou2(tokens));
            double q[8] = {};
            if (ends.size() >= 8) {
                for (size_t i = 0; i < 8; ++i) {
                    q[i] = platform::StrToFloat(ends[i]);
                }
            }
            GetTriangle(q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7]);
        } else {
            App().MessageBox(kMsgTwoLines);
        }
    }
    butTablePlot.SetEnabled(true);
}

// The whole cut is planned first and then drawn step by step: the diagonals with
// the base line settings, each triangle measured and labelled by GetTriangle.
// A figure that cannot be cut to the end keeps what was drawn and says so; one
// whose sides cross or that has no area is refused before anything is drawn.
void TfrmSansya::SetTriangle() {
    std::vector<PointXY> vertices{{}};
    for (int i = poly_.First; i <= poly_.Last; ++i) {
        vertices.push_back({poly_.At(i).x, poly_.At(i).y});
    }
    FigureFault fault = CheckFigure(std::vector<PointXY>(vertices.begin() + 1, vertices.end()));
    if (fault != FigureFault::None) {
        App().MessageBox(fault == FigureFault::SidesCross ? kMsgSidesCross : kMsgNoArea);
        return;
    }
    Triangulation plan = sansya::SetTriangle(Outline(std::move(vertices)));
    // Every triangle is checked before the first diagonal is drawn; one that cannot
    // be measured, or settings still missing, are GetTriangle's to say as before.
    if (!SettingsMissing()) {
        for (const TriangulationStep& step : plan.steps) {
            if (step.kind == TriangulationStep::Kind::Diagonal) {
                cadlink::DrawableCheck ends;
                if (!ends.Point(u"図形の座標", step.a1.x, step.a1.y)
                         .Point(u"図形の座標", step.a2.x, step.a2.y)
                         .Passed()) {
                    App().MessageBox(ends.Message());
                    return;
                }
                continue;
            }
            std::optional<TriangleMeasure> m = MeasureTriangle(step.a1, step.a2, step.b1, step.b2);
            if (std::u16string problem = m ? TriangleProblem(*m) : u""; !problem.empty()) {
                App().MessageBox(problem);
                return;
            }
        }
    }
    const bool allMeasured = std::all_of(plan.steps.begin(), plan.steps.end(), [](const TriangulationStep& step) {
        return step.kind == TriangulationStep::Kind::Diagonal ||
               MeasureTriangle(step.a1, step.a2, step.b1, step.b2).has_value();
    });
    if (SettingsMissing() || !allMeasured) {
        // Each triangle says what is missing or wrong, as when it is measured alone.
        for (const TriangulationStep& step : plan.steps) {
            if (step.kind == TriangulationStep::Kind::Diagonal) {
                DiagonalLineSettings();
                cadlink::DrawLine(cad_, step.a1.x, step.a1.y, step.a2.x, step.a2.y, cadlink::AfterSend::ActivateCad);
            } else {
                GetTriangle(step.a1.x, step.a1.y, step.a2.x, step.a2.y, step.b1.x, step.b1.y, step.b2.x, step.b2.y);
            }
        }
    } else if (!DrawCut(plan)) {
        return;
    }
    if (plan.stalled) {
        App().MessageBox(kMsgCannotSplit);
    }
}

// The cut written down in full first: the minutes of its waits are known before the
// first line goes out. Its units are the triangles the question names, each with the
// diagonals drawn for it (those after the last triangle of a cut that stalls go with
// that one), and Esc stops it between them. Every triangle ends with the saved
// linetype current and the line width of the diagonals and heights, as the whole cut
// ends: what a stop leaves is what the finished cut leaves, and the cut has no closing
// steps. Only the triangles drawn are kept and numbered. False when the user declined
// or stopped it.
bool TfrmSansya::DrawCut(const Triangulation& cut) {
    struct Drawn {
        TriangleMeasure triangle;
        int no = 0;
    };
    std::vector<Drawn> drawn;
    const auto lastTriangle = std::find_if(cut.steps.rbegin(), cut.steps.rend(), [](const TriangulationStep& step) {
        return step.kind == TriangulationStep::Kind::Triangle;
    });
    const size_t trianglesEnd = static_cast<size_t>(cut.steps.rend() - lastTriangle);
    cadlink::CommandPlan drawing(cad_);
    int no = platform::StrToInt(edtNo.Text());
    bool unitBegun = false;
    for (size_t i = 0; i < cut.steps.size(); ++i) {
        const TriangulationStep& step = cut.steps[i];
        if (!unitBegun && (i == 0 || i < trianglesEnd)) {
            drawing.Unit();
            unitBegun = true;
        }
        if (step.kind == TriangulationStep::Kind::Diagonal) {
            DiagonalLineSettings();
            cadlink::DrawLine(cad_, step.a1.x, step.a1.y, step.a2.x, step.a2.y, cadlink::AfterSend::ActivateCad);
            continue;
        }
        // Every triangle of the cut measures (checked above).
        const TriangleMeasure m = *MeasureTriangle(step.a1, step.a2, step.b1, step.b2);
        // The first number as the user typed it, as when each triangle is measured alone.
        DrawTriangle(m, drawn.empty() ? edtNo.Text() : IntText(no));
        drawn.push_back({m, no});
        ++no;
        unitBegun = false;
    }
    const std::u16string caption = Caption();
    const cadlink::LongPlay played = cadlink::PlayLong(
        drawing, u"図形を三角形 " + IntText(static_cast<long long>(drawn.size())) + u" 個に分けて作図します",
        LongActionWindow(caption));
    SetCaption(caption);
    for (size_t i = 0; i < drawn.size() && static_cast<long long>(i) < played.done; ++i) {
        KeepTriangle(drawn[i].triangle, drawn[i].no);
    }
    if (played.stopped) {
        App().MessageBox(played.stopMessage);
    }
    return !played.declined && !played.stopped;
}

// "ByLayer" and "ByBlock" are sent as they stand, a width in millimetres as
// hundredths ("0.13" → 13).
std::u16string TfrmSansya::LineWidthValue() const {
    const std::u16string& w = ComboBox3.Text();
    if (w == u"ByLayer" || w == u"ByBlock") {
        return w;
    }
    return cadlink::CadNumber(platform::StrToFloat(w) * 100);
}

void TfrmSansya::DiagonalLineSettings() {
    cadlink::SetCurrentLinetype(cad_, ComboBox1.Text(), EditTeihen.Text());
    cadlink::SetCurrentLineweight(cad_, LineWidthValue());
}

namespace {

struct TriangleLabels {
    double heightAngle = 0;
    PointXY heightAt;
    double baseAngle = 0;
    PointXY baseAt;
    PointXY numberAt;
};

// Where the labels of a measured triangle go: the values stand `dist` beside their
// lines, turned to read upright; the number in a circle inside the triangle,
// between the apex, V and the foot.
TriangleLabels TriangleLabelsOf(const TriangleMeasure& m, double dist) {
    TriangleLabels l;
    l.heightAngle = cadlink::UprightTextAngle(m.thetaU + 90);
    PointXY mid = Middle(m.foot, m.apex);
    l.heightAt = cadlink::PolarPoint(mid.x, mid.y, dist, l.heightAngle + 90);
    l.baseAngle = cadlink::UprightTextAngle(m.thetaU);
    mid = Middle(m.baseStart, m.baseEnd);
    l.baseAt = cadlink::PolarPoint(mid.x, mid.y, dist, l.baseAngle + 90);
    l.numberAt = cadlink::TriangleLabelPoint(m.apex, m.V, m.foot);
    return l;
}

}  // namespace

// Empty, or the message that names the setting whose value the CAD cannot take in
// this triangle's lines and labels.
std::u16string TfrmSansya::TriangleProblem(const TriangleMeasure& m) const {
    const double dist = platform::StrToFloat(edtDist.Text());
    const TriangleLabels l = TriangleLabelsOf(m, dist);
    cadlink::DrawableCheck check;
    check.Point(u"図形の座標", m.apex.x, m.apex.y).Point(u"図形の座標", m.foot.x, m.foot.y);
    check.Value(u"線との離隔", dist).Point(u"線との離隔", l.heightAt.x, l.heightAt.y);
    check.Point(u"線との離隔", l.baseAt.x, l.baseAt.y).Point(u"図形の座標", l.numberAt.x, l.numberAt.y);
    using cadlink::TypedKind;
    check.Typed(u"文字高", edtMojiH.Text(), TypedKind::Size)
        .Typed(u"番号字高", edtNoMojiH.Text(), TypedKind::Size)
        .Typed(u"番号半径", edtNoArc.Text(), TypedKind::Size);
    check.Typed(u"底辺線種の尺度", EditTeihen.Text(), TypedKind::Size)
        .Typed(u"垂線線種の尺度", EditSuisen.Text(), TypedKind::Size);
    // The labels are worked out only from decimals a drawn number can mean.
    if (check.Decimals(DecimalsBox(grpLength), edtL.Text()).Passed()) {
        const LengthLabels labels = LengthLabelsOf(m);
        check.Label(u"図形の座標", labels.base, labels.decimals).Label(u"図形の座標", labels.height, labels.decimals);
    }
    return check.Passed() ? std::u16string() : check.Message();
}

std::u16string TfrmSansya::DecimalsBox(const ui::GroupBox& group) {
    return group.Caption() + u"の桁数";
}

// Base and height in metres, rounded as the length settings say.
TfrmSansya::LengthLabels TfrmSansya::LengthLabelsOf(const TriangleMeasure& m) const {
    const int r = platform::StrToInt(edtL.Text());
    const int mode = Get_LL();
    return {RoundByMode(m.Tr_Base / kMetresPerUnit, r, mode), RoundByMode(m.Tr_H / kMetresPerUnit, r, mode), r};
}

bool TfrmSansya::SettingsMissing() const {
    for (const ui::Edit* e : {&edtMojiH, &edtNoMojiH, &edtL, &edtNoArc, &edtDist}) {
        if (e->Text().empty()) {
            return true;
        }
    }
    return false;
}

void TfrmSansya::GetTriangle(double ax1,
                             double ay1,
                             double ax2,
                             double ay2,
                             double bx1,
                             double by1,
                             double bx2,
                             double by2) {
    std::optional<TriangleMeasure> m = MeasureTriangle({ax1, ay1}, {ax2, ay2}, {bx1, by1}, {bx2, by2});
    if (!m) {
        App().MessageBox(kMsgNotClosed);
        return;
    }
    if (SettingsMissing()) {
        App().MessageBox(kMsgSettingsMissing);
        return;
    }
    if (std::u16string problem = TriangleProblem(*m); !problem.empty()) {
        App().MessageBox(problem);
        return;
    }
    const int no = platform::StrToInt(edtNo.Text());
    DrawTriangle(*m, edtNo.Text());
    KeepTriangle(*m, no);
}

void TfrmSansya::DrawTriangle(const TriangleMeasure& m, const std::u16string& number) {
    const LengthLabels labels = LengthLabelsOf(m);
    const std::u16string baseText = FormatDecimals(labels.base, labels.decimals);
    const std::u16string heightText = FormatDecimals(labels.height, labels.decimals);

    platform::Clock& clock = cad_.Clock();
    clock.Sleep(kPauseMs);
    cadlink::SetCurrentLinetype(cad_, ComboBox2.Text(), EditSuisen.Text());
    cadlink::SetCurrentLineweight(cad_, LineWidthValue());
    cadlink::DrawLine(cad_, m.apex.x, m.apex.y, m.foot.x, m.foot.y, cadlink::AfterSend::ActivateCad);
    cadlink::SetCurrentLinetype(cad_, savedLinetype_, u"1");

    const TriangleLabels l = TriangleLabelsOf(m, platform::StrToFloat(edtDist.Text()));
    clock.Sleep(kPauseMs);
    cad_.SendCadCommand(cadlink::TextCommand(u"BC", edtMojiH.Text(), cadlink::CadNumber(l.heightAngle), l.heightAt.x,
                                             l.heightAt.y, heightText));
    cad_.ActivateCad();

    clock.Sleep(kPauseMs);
    cad_.SendCadCommand(cadlink::TextCommand(u"BC", edtMojiH.Text(), cadlink::CadNumber(l.baseAngle), l.baseAt.x,
                                             l.baseAt.y, baseText));
    cad_.ActivateCad();

    clock.Sleep(kPauseMs);
    cad_.SendCadCommand(cadlink::TextCommand(u"MC", edtNoMojiH.Text(), u"0", l.numberAt.x, l.numberAt.y, number));
    cad_.ActivateCad();
    cadlink::DrawNumberCircle(cad_, l.numberAt.x, l.numberAt.y, edtNoArc.Text());
}

void TfrmSansya::KeepTriangle(const TriangleMeasure& m, int no) {
    triangles_.Set(no, {m.Tr_A, 0, m.Tr_Base, m.Tr_H});
    if (no > numberedCount_) {
        ++numberedCount_;
    }
    if (!startNumberSet_) {
        edtStartNo.SetText(IntText(no));
        startNumberSet_ = true;
    }
    edtEndNo.SetText(IntText(no));
    edtNo.SetText(IntText(no + 1));
}

}  // namespace sansya
