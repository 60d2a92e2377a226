// Draws a canvas record of the control model (ui::Canvas) onto a device context:
// what a form painted in OnPaint or OnDrawCell appears in the window.
#pragma once
#include <vector>

#include "ui/canvas.h"
#include "ui/win32/gdi.h"

namespace ui::win32 {

// Every operation shifted by `offset` (the drawing's origin, model pixels) and shown
// at `dpi`: points, pen widths and fonts scaled.
void ReplayCanvas(HDC dc, const std::vector<CanvasOp>& ops, Gdi& gdi, Dpi dpi, POINT offset = {0, 0});

}  // namespace ui::win32
