// The drawing as an SVG picture to look at: y axis up as in the CAD, a viewBox
// fitted to the drawing, colours of the palette (colour 7 in black on the white
// background), dashed linetypes, lineweights, texts with their justification
// and rotation in a Japanese-capable font.
#pragma once
#include <string>

#include "cadhost/core/drawing.h"

namespace cadhost::exporting {

struct SvgOptions {
    double maxPixels = 1600;  // the longer side of the picture
};

// UTF-8 SVG text.
[[nodiscard]] std::string WriteSvg(const core::Drawing& drawing, const SvgOptions& options = {});

}  // namespace cadhost::exporting
