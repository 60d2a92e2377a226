// The drawing as a DXF 2010 file (AC1024) to open in any CAD: UTF-8 text as
// DXF 2007 and later store it, the layer table, the linetypes in use, every
// object with its layer, colour, linetype, linetype scale and lineweight, and
// dimensions with their drawn block.
#pragma once
#include <string>

#include "cadhost/core/drawing.h"

namespace cadhost::exporting {

[[nodiscard]] std::string WriteDxf(const core::Drawing& drawing);

}  // namespace cadhost::exporting
