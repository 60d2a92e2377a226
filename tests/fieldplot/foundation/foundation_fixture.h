// The plot run against the in-process stand-in host, without the window: a link to
// the CAD, its drawing and the record of every send and wait.
#pragma once
#include <string>
#include <vector>

#include "cadhost/headless/headless_cad.h"
#include "cadlink/connection.h"
#include "fieldplot/foundation/plot_run.h"
#include "platform/headless/services.h"
#include "tests/support/temp_folder.h"
#include "tests/support/trace.h"

namespace foundation_test {

class RunFixture {
public:
    RunFixture() : root("kndr-foundation-"), hp(root.Path()), cad(hp.desktop), link(hp.services(), u"Kandoria2025") {}

    kndr_test::TempFolder root;
    platform::headless::HeadlessPlatform hp;
    cadhost::headless::HeadlessCad cad;
    cadlink::CadLink link;
    fieldplot::InsertionPoint point;

    [[nodiscard]] std::vector<std::u16string> Trace() const { return kndr_test::SendsAndWaits(hp.transcript); }
    // One run with the insertion point picked at (x, y); the record starts empty.
    void Plot(const fieldplot::FoundationInput& input,
              double x,
              double y,
              const fieldplot::SectionViews& sections = {}) {
        hp.transcript.Clear();
        cad.Picks().QueuePoint(x, y);
        fieldplot::PlotFoundation(link, input, point, sections);
    }
};

}  // namespace foundation_test
