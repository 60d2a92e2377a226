// The interpolation network as its rules are written: every candidate search scans
// all stations, every new edge scans all earlier edges. Slow and plain; the fast
// build of the program must give the very same edges in the same order.
#pragma once
#include <ostream>
#include <vector>

#include "fieldplot/levels/network.h"

namespace fieldplot {

// How the tests print an edge: start-end (side-1 vertex, side-2 vertex).
inline void PrintTo(const TTri& t, std::ostream* os) {
    *os << t.VertS << "-" << t.VertE << " (" << t.VertT1 << ", " << t.VertT2 << ")";
}

}  // namespace fieldplot

namespace fieldplot_test {

[[nodiscard]] std::vector<fieldplot::TTri> ReferenceNetwork(const fieldplot::SurveyList& list);

}  // namespace fieldplot_test
