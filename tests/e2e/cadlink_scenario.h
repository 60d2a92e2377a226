// The CAD-link calls of the end-to-end test, written once and run twice: against
// the stand-in host as a Windows program (under Wine) and against the same host
// headless. Whatever the link reads back must be the same in both runs.
#pragma once
#include <string>

#include "cadlink/connection.h"

namespace e2e {

struct CadlinkResults {
    double pickX = -1;
    double pickY = -1;
    std::u16string lineweight;  // GetCurrentSetting "-LWEIGHT"
    std::u16string linetype;    // "-LINETYPE"
    std::u16string color;       // "-COLOR"
    std::u16string layer;       // "-LAYER"
    std::u16string listing;     // the history after "コマンド: LIST" that CaptureList left
    std::u16string clipboardAtEnd;
};

// Draws a small drawing with every primitive (Japanese text included) under set
// layer, colour, linetype and lineweight; picks one point; reads the four settings;
// lists objects 1 to 7 (the host's answers come from tests/data/e2e/cadlink.scn).
[[nodiscard]] CadlinkResults RunCadlinkScenario(cadlink::CadLink& cad);

// What the test names the settings the scenario sets.
inline constexpr char16_t kScenarioLayer[] = u"送電線";

}  // namespace e2e
