// The section views through the whole plot run against the stand-in host: a tower
// of small readable dimensions, every leg alike, and the sends between the
// insertion point's mark and the restore of the captured settings.
#pragma once
#include <string>
#include <vector>

#include "fieldplot/foundation/foundation_input.h"
#include "foundation_fixture.h"

namespace foundation_test {

using Trace = std::vector<std::u16string>;

struct SectionCase {
    const char* name;
    int type;
    Trace sends;  // what follows the anchor and stub lines
};

// Bend 4, root opening 8, height 20, FL 0; every leg K = P = 0, R1 = R2 = 1,
// L1 = 3, H1 0.5, H2 2, H3 1 (anchor 4.35 out and 3 down, pillar top 0.5 up),
// and per type: H4 0.5 (pads, pile), L2 2 (sloped tops), the deep shaft H4 2,
// H5 3; the EPS block L2 1, L3 0.5, H4 2, H5 1.5, H6 1, H7 1.5; the pile L2 1,
// H5 0.1, H6 12. Scale 1: drawing units are millimetres.
[[nodiscard]] fieldplot::FoundationInput SectionTower(int type, int viewKind, int sectionChoice);

// The sends and waits of the section itself: after the insertion point's mark and
// its pause, before the captured layer is made current again.
[[nodiscard]] Trace SectionSends(const Trace& run);

// One run of SectionTower around the insertion point (0, 0): its section's sends.
[[nodiscard]] Trace PlotSectionOf(int type, int viewKind, int sectionChoice);

[[nodiscard]] Trace Joined(const Trace& first, const Trace& then);

}  // namespace foundation_test
