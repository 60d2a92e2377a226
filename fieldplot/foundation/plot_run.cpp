#include "fieldplot/foundation/plot_run.h"

#include <stdexcept>

#include "cadlink/command_plan.h"
#include "cadlink/history.h"
#include "cadlink/primitives.h"
#include "fieldplot/foundation/plan_view.h"
#include "fieldplot/foundation/send_batch.h"

namespace fieldplot {

namespace {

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
    FoundationDrawing drawing{cad, input, 0, 0, {}, {}, 0, 0, {}};
    for (int leg = 1; leg <= kLegCount; ++leg) {
        drawing.Geometry[static_cast<size_t>(leg)] = ComputeLegGeometry(input, leg);
    }

    cad.ActivateCad();
    cadlink::SetOsnapCoord(cad);
    const std::u16string layer = cadlink::GetCurrentSetting(cad, u"-LAYER");
    drawing.SavedLinetype = cadlink::GetCurrentSetting(cad, u"-LINETYPE");
    // With no CAD nothing is captured, and nothing will be restored either.
    const std::u16string lineweight = cadlink::GetCurrentSetting(cad, u"-LWEIGHT");
    const std::u16string celweight = lineweight.empty() ? std::u16string() : cadlink::LineweightToCelweight(lineweight);

    cadlink::PickPoint(cad, point.X, point.Y);
    drawing.IX = point.X;
    drawing.IY = point.Y;
    for (int leg = 1; leg <= kLegCount; ++leg) {
        const auto i = static_cast<size_t>(leg);
        drawing.Quantities[i] = ComputeDrawingQuantities(input, leg, drawing.Geometry[i]);
    }

    cadlink::CommandPlan plan(cad);
    cadlink::DrawPoint(cad, drawing.IX, drawing.IY, 0);
    cad.Clock().Sleep(kFoundationPauseMs);
    if (input.ViewKind == 1) {
        PlotPlan(drawing);
    } else {
        const SectionPair pair = SectionLegs(input.SectionChoice);
        drawing.LeftLeg = pair.left;
        drawing.RightLeg = pair.right;
        PlotSection(drawing, sections);
    }
    plan.Close();
    if (!plan.Drawable()) {
        return false;
    }
    const cadlink::LongPlay played = cadlink::PlayLong(plan, u"基礎図を作図します", window);
    if (played.stopped && stopMessage != nullptr) {
        *stopMessage = played.stopMessage;
    }

    cadlink::MakeLayer(cad, layer);
    cadlink::SetCurrentLinetype(cad, drawing.SavedLinetype, u"1");
    if (!celweight.empty()) {
        cadlink::SetCurrentLineweight(cad, celweight);
    }
    return true;
}

}  // namespace fieldplot
