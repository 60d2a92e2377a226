/*
 * Shared helpers for the section tests. SectionTower builds a four-leg tower input for a type.
 * PlotSectionOf plots that input through a fresh RunFixture with the real section views, then uses
 * SectionSends to cut the trace down to the section sends alone. Joined builds expected traces by
 * putting the shared stub lines in front of a type's own sends.
 */
#include "section_run.h"

#include <algorithm>

#include "fieldplot/foundation/section_views.h"

namespace foundation_test {

// Every leg gets R1 = R2 = 1 and L1 = 3. Only the type switch changes L2, L3 or H. Type 7's H[6] =
// 12 is the pile length that PileOf overrides.
fieldplot::FoundationInput SectionTower(int type, int viewKind, int sectionChoice) {
    fieldplot::FoundationInput in;
    in.FoundationType = type;
    in.BendWidth = 4;
    in.RootOpening = 8;
    in.TowerHeight = 20;
    in.ViewKind = viewKind;
    in.SectionChoice = sectionChoice;
    for (int leg = 1; leg <= fieldplot::kLegCount; ++leg) {
        fieldplot::LegInput& g = in.Legs[static_cast<size_t>(leg)];
        g.R1 = 1;
        g.R2 = 1;
        g.L1 = 3;
        g.H = {0, 0.5, 2, 1, 0.5, 0, 0, 0};
        switch (type) {
            case 3:
            case 4:
                g.L2 = 2;
                break;
            case 5:
                g.H = {0, 0.5, 2, 1, 2, 3, 0, 0};
                break;
            case 6:
                g.L2 = 1;
                g.L3 = 0.5;
                g.H = {0, 0.5, 2, 1, 2, 1.5, 1, 1.5};
                break;
            case 7:
                g.L2 = 1;
                g.H = {0, 0.5, 2, 1, 0.5, 0.1, 12, 0};
                break;
            default:
                break;
        }
    }
    return in;
}

// The cut starts two sends past the `_POINT` mark, which skips the mark and the wait after it. It
// ends just before the first `-LAYER\rm\r` send, where the captured settings start being restored.
Trace SectionSends(const Trace& run) {
    auto mark =
        std::find_if(run.begin(), run.end(), [](const std::u16string& s) { return s.starts_with(u"_POINT\r"); });
    auto restore =
        std::find_if(run.begin(), run.end(), [](const std::u16string& s) { return s.starts_with(u"-LAYER\rm\r"); });
    // If either marker is missing, or the restore comes before mark + 2, the result is empty. An
    // expected non-empty trace then fails to match instead of the code reading out of range.
    if (mark == run.end() || restore == run.end() || restore < mark + 2) {
        return {};
    }
    return Trace(mark + 2, restore);
}

// Every call plots at the origin, so expected coordinates are relative to (0, 0).
Trace PlotSectionOf(int type, int viewKind, int sectionChoice) {
    RunFixture f;
    f.Plot(SectionTower(type, viewKind, sectionChoice), 0, 0, fieldplot::FoundationSections());
    return SectionSends(f.Trace());
}

Trace Joined(const Trace& first, const Trace& then) {
    Trace out = first;
    out.insert(out.end(), then.begin(), then.end());
    return out;
}

}  // namespace foundation_test
