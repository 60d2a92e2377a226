// The effective look of an object: ByLayer properties taken from its layer.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "cadhost/core/drawing.h"

namespace cadhost::core {

struct Appearance {
    std::uint32_t rgb = 0;       // 0xRRGGBB
    bool paletteWhite = false;   // colour 7: black on a light background
    std::vector<double> dashes;  // scaled pattern; empty for a continuous line
    double lineweightMm = 0.25;
    bool visible = true;  // its layer is on
};

[[nodiscard]] Appearance Resolve(const Drawing& drawing, const Entity& entity);

}  // namespace cadhost::core
