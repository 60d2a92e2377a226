// The marks of an interpolation in the host CAD: one coloured cross per level,
// with the level written beside the whole-metre ones, on layer "Warikomi".
#pragma once
#include "cadlink/connection.h"
#include "cadlink/labels.h"
#include "cadlink/long_action.h"
#include "fieldplot/levels/interpolation.h"

namespace fieldplot {

// The fixed wait of one mark: the host takes its colour before the cross is drawn.
inline constexpr int kLevelMarkWaitMs = 80;

// Every point in order. The context's PlotKind (8 for one pair, 9 for the network)
// chooses the layer, made current before each mark; each mark waits 80 ms for its
// colour (yellow half levels, green even and cyan odd whole levels).
// With a progress, each mark is one of its units; false when the user stopped it.
bool DrawInterpolationMarks(cadlink::CadLink& cad,
                            const cadlink::PlotContext& context,
                            const InterpolationResults& results,
                            cadlink::Progress* progress = nullptr);

}  // namespace fieldplot
