// Which object lies under a clicked point: for selecting objects with the mouse.
#pragma once
#include "cadhost/core/drawing.h"

namespace cadhost::core {

// The distance from p to the drawn shape of the object (its outline; a text
// counts as the box around it, 0 inside).
[[nodiscard]] double DistanceTo(const Entity& entity, Vec2 p);

// The creation number of the newest visible object within `tolerance` of p, or 0.
[[nodiscard]] int FindEntityAt(const Drawing& drawing, Vec2 p, double tolerance);

}  // namespace cadhost::core
