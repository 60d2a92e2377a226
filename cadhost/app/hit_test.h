// Which object the user clicked: the nearest drawn line of an object within a few
// pixels of the click, or the inside of a text.
#pragma once
#include "cadhost/core/drawing.h"

namespace cadhost::app {

// The creation number of the object nearest to `at` within `tolerance` drawing
// units, or 0. Of equally near objects the newest (drawn on top) wins; erased
// objects and objects on layers that are off cannot be clicked.
[[nodiscard]] int HitEntity(const core::Drawing& drawing, core::Vec2 at, double tolerance);

}  // namespace cadhost::app
