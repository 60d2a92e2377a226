// The plot run of the foundation window: the geometry of the four legs, the
// insertion point picked in the host CAD, the drawing quantities at the scale, and
// the view of the chosen kind, between the capture and the restore of the CAD's
// current layer, linetype and lineweight.
//
//   FoundationDrawing  what every view draws from
//   SectionViews       the section drawings (diagonal and face section)
//   PlotFoundation     one press of "プロット"
#pragma once
#include <array>
#include <functional>
#include <string>

#include "cadlink/connection.h"
#include "cadlink/long_action.h"
#include "fieldplot/foundation/drawing_quantities.h"
#include "fieldplot/foundation/foundation_input.h"
#include "fieldplot/foundation/leg_geometry.h"

namespace fieldplot {

struct FoundationDrawing {
    cadlink::CadLink& cad;
    const FoundationInput& input;
    double IX = 0;  // the tower centre at level 0
    double IY = 0;
    std::array<LegGeometry, kLegCount + 1> Geometry{};          // legs 1 … 4
    std::array<DrawingQuantities, kLegCount + 1> Quantities{};  // legs 1 … 4
    int LeftLeg = 0;                                            // sections: the legs of SectionChoice
    int RightLeg = 0;
    std::u16string SavedLinetype;  // a view that changes the linetype returns to it
};

using FoundationView = std::function<void(const FoundationDrawing&)>;

// The sections, in the order the run calls them: the stub lines of both legs, then
// the foundation of the type (pad 1–4, deep shaft 5 and 6, single pile 7).
struct SectionViews {
    FoundationView StubLines;
    FoundationView Pad;
    FoundationView Deep;
    FoundationView Pile;
    [[nodiscard]] bool Complete() const { return StubLines && Pad && Deep && Pile; }
};

// The insertion point survives the run: a pick that finds no CAD leaves it as the
// previous run left it.
struct InsertionPoint {
    double X = 0;
    double Y = 0;
};

// Expects input checked by the window (tower values, every leg's rows, Scale ≠ 0,
// no LegGeometryProblem, CheckDrawable). A cancelled pick raises
// platform::ConversionError before anything is drawn. ViewKind 2 and 3 need complete
// `sections`. False when, at the picked point, the drawing holds a number the CAD
// cannot take: then nothing was drawn and the CAD's settings are as they were.
// `window` asks before a long drawing and shows its progress by commands; where the
// user stopped it, `stopMessage` gets what to tell him (after the settings came back).
bool PlotFoundation(cadlink::CadLink& cad,
                    const FoundationInput& input,
                    InsertionPoint& point,
                    const SectionViews& sections,
                    const cadlink::LongActionWindow& window = {},
                    std::u16string* stopMessage = nullptr);

}  // namespace fieldplot
