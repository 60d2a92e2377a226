#include "fieldplot/foundation/plot_run.h"

#include <stdexcept>

#include "cadlink/command_plan.h"
#include "cadlink/history.h"
#include "cadlink/primitives.h"
#include "fieldplot/foundation/plan_view.h"
#include "fieldplot/foundation/send_batch.h"

namespace fieldplot {

namespace {

constexpr char16_t kFoundationPlotWhat[] = u"基礎図を作図します";

void PlotSection(const FoundationDrawing& drawing, const SectionViews& sections) {
    if (!sections.Complete()) {
        throw std::logic_error("section views are not attached");
    }
    sections.StubLines(drawing);
    const int type = drawing.input.FoundationType;
    if (type >= 1 && type <= 4) {
        sections.Pad(drawing);
    } else if (type == 5 || type == 6) {
        sections.Deep(drawing);
    } else if (type == 7) {
        sections.Pile(drawing);
    }
}

// The drawing from the insertion point, written into the open plan.
void WriteDrawing(FoundationDrawing& drawing, const SectionViews& sections) {
    cadlink::DrawPoint(drawing.cad, drawing.IX, drawing.IY, 0);
    drawing.cad.Clock().Sleep(kFoundationPauseMs);
    if (drawing.input.ViewKind == 1) {
        PlotPlan(drawing);
    } else {
        const SectionPair pair = SectionLegs(drawing.input.SectionChoice);
        drawing.LeftLeg = pair.left;
        drawing.RightLeg = pair.right;
        PlotSection(drawing, sections);
    }
}

FoundationDrawing DrawingOf(cadlink::CadLink& cad, const FoundationInput& input) {
    FoundationDrawing drawing{cad, input, 0, 0, {}, {}, 0, 0, {}};
    for (int leg = 1; leg <= kLegCount; ++leg) {
        const auto i = static_cast<size_t>(leg);
        drawing.Geometry[i] = ComputeLegGeometry(input, leg);
        drawing.Quantities[i] = ComputeDrawingQuantities(input, leg, drawing.Geometry[i]);
    }
    return drawing;
}

// The user's layer, linetype and lineweight come back, also after a stop; the
// linetype scale is left at 1 whatever it was.
struct SavedSettings {
    std::u16string layer;
    std::u16string linetype;
    std::u16string celweight;  // empty: nothing captured, nothing to restore
};

void WriteClosing(cadlink::CommandPlan& plan, const SavedSettings& saved) {
    plan.Closing();
    cadlink::CadLink& cad = plan.Link();
    cadlink::MakeLayer(cad, saved.layer);
    cadlink::SetCurrentLinetype(cad, saved.linetype, u"1");
    if (!saved.celweight.empty()) {
        cadlink::SetCurrentLineweight(cad, saved.celweight);
    }
}

// Timed at the origin and asked for before anything is sent, the captures and the
// pick included.
bool Agreed(cadlink::CadLink& cad,
            const FoundationInput& input,
            const SectionViews& sections,
            const cadlink::LongActionWindow& window) {
    return cadlink::AgreedBeforeStart(
        cad, kFoundationPlotWhat,
        [&](cadlink::CommandPlan& plan) {
            FoundationDrawing trial = DrawingOf(cad, input);
            WriteDrawing(trial, sections);
            WriteClosing(plan, {u"0", u"ByLayer", u"-1"});
        },
        window.ask);
}

}  // namespace

// The foundation goes to the CAD's current layer; nothing sets a layer, colour or
// lineweight for it. The linetype scale is left at 1 whatever it was. The drawing
// is made in full as a plan and checked before its first command goes out.
bool PlotFoundation(cadlink::CadLink& cad,
                    const FoundationInput& input,
                    InsertionPoint& point,
                    const SectionViews& sections,
                    const cadlink::LongActionWindow& window,
                    std::u16string* stopMessage) {
    if (!Agreed(cad, input, sections, window)) {
        return true;
    }
    FoundationDrawing drawing = DrawingOf(cad, input);

    cad.ActivateCad();
    cadlink::SetOsnapCoord(cad);
    SavedSettings saved;
    saved.layer = cadlink::GetCurrentSetting(cad, u"-LAYER");
    drawing.SavedLinetype = cadlink::GetCurrentSetting(cad, u"-LINETYPE");
    saved.linetype = drawing.SavedLinetype;
    // With no CAD nothing is captured, and nothing will be restored either.
    const std::u16string lineweight = cadlink::GetCurrentSetting(cad, u"-LWEIGHT");
    saved.celweight = lineweight.empty() ? std::u16string() : cadlink::LineweightToCelweight(lineweight);

    cadlink::PickPoint(cad, point.X, point.Y);
    drawing.IX = point.X;
    drawing.IY = point.Y;

    cadlink::CommandPlan plan(cad);
    WriteDrawing(drawing, sections);
    WriteClosing(plan, saved);
    plan.Close();
    if (!plan.Drawable()) {
        return false;
    }
    // Asked before the pick already.
    cadlink::LongActionWindow progressOnly = window;
    progressOnly.ask = nullptr;
    const cadlink::LongPlay played = cadlink::PlayLong(plan, kFoundationPlotWhat, progressOnly);
    if (played.stopped && stopMessage != nullptr) {
        *stopMessage = played.stopMessage;
    }
    return true;
}

}  // namespace fieldplot
