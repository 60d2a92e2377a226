// Delta debugging over the actions of a session: the smallest list (by removing
// chunks, then single actions) that still shows the same finding. The first action
// (which tool) always stays.
#pragma once
#include <functional>
#include <vector>

#include "scenario/scenario.h"

namespace monkey {

// `shows` replays a candidate and tells whether it still shows the finding; at most
// `budget` replays are spent.
[[nodiscard]] std::vector<scenario::Action> Shrink(
    std::vector<scenario::Action> actions,
    const std::function<bool(const std::vector<scenario::Action>&)>& shows,
    int budget);

}  // namespace monkey
