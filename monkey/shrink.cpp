/*
 * Shrinks a failing list of actions by delta debugging while the first action stays fixed. The
 * rest is cut into n chunks, and each candidate drops one chunk. The first candidate that still
 * shows the finding replaces the rest and n falls by one, but never below 2. When no candidate
 * shows it, n doubles, down to single actions. Each call to shows costs one unit of budget.
 */
#include "monkey/shrink.h"

#include <algorithm>

namespace monkey {

using scenario::Action;

std::vector<Action> Shrink(std::vector<Action> actions,
                           const std::function<bool(const std::vector<Action>&)>& shows,
                           int budget) {
    // With fewer than two actions, only the pinned first one could be removed, so the list comes
    // back unchanged.
    if (actions.size() < 2) {
        return actions;
    }
    const Action first = actions.front();
    std::vector<Action> rest(actions.begin() + 1, actions.end());
    auto whole = [&first](const std::vector<Action>& part) {
        std::vector<Action> all{first};
        all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    size_t n = 2;
    while (rest.size() >= 1 && budget > 0) {
        n = std::min(n, rest.size());
        // Ceiling division: 10 actions with n = 2 give chunks of 5, and with n = 4 they give
        // chunks of 3, 3, 3 and 1.
        const size_t chunk = (rest.size() + n - 1) / n;
        bool reduced = false;
        for (size_t start = 0; start < rest.size() && budget > 0; start += chunk) {
            // The candidate is rest with [start, start + chunk) cut out. The last chunk may be
            // shorter.
            std::vector<Action> candidate(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(start));
            candidate.insert(candidate.end(),
                             rest.begin() + static_cast<std::ptrdiff_t>(std::min(start + chunk, rest.size())),
                             rest.end());
            --budget;
            if (shows(whole(candidate))) {
                rest = std::move(candidate);
                n = std::max<size_t>(n - 1, 2);
                reduced = true;
                break;
            }
        }
        if (!reduced) {
            // n at least the size means single actions were tried and none could go, so the list
            // cannot shrink further.
            if (n >= rest.size()) {
                break;
            }
            n = std::min(n * 2, rest.size());
        }
    }
    // If every later action was removed, the result is just the first action.
    return whole(rest);
}

}  // namespace monkey
