// Paints the drawing with GDI, as the view shows it: the CAD's dark background,
// each object in its resolved colour, linetype and lineweight, texts in a
// Japanese font, the objects of a running selection highlighted.
#pragma once
#include <set>

#include "cadhost/app/view.h"
#include "cadhost/core/drawing.h"
#include "platform/win32/win.h"

namespace cadhost::app {

void PaintDrawing(HDC dc, int width, int height, const core::Drawing& drawing, const ViewTransform& view,
                  const std::set<int>& selection);

}  // namespace cadhost::app
