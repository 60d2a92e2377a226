// A tool of one window for the watch's tests: a long drawing of points in red that
// may mishandle a stop or a No in one chosen way, a send that leaves a polyline open
// and one that ends its line.
//
//   cmdDraw    20 points, 20 s apart (so it asks first): the colour red for them,
//              put back in its closing steps; a stop shows the stop message
//   cmdOpen    "_PLINE" with two points and no end
//   cmdClosed  "_LINE" with two points, ended
//   cmdFile    an open dialog; the chosen path shows in edtFile
//   edtDraw    Enter in it draws as cmdDraw does
#pragma once
#include <string>

#include "play/registry.h"

namespace monkey_test {

enum class Flaw {
    None,
    KeepsColourAfterStop,  // puts the colour back only when the drawing was not stopped
    DisablesItselfAfterStop,
    SendsAfterNo,  // puts the colour back also when the question was answered No
};

struct LongDrawingWindow {
    std::u16string name = u"frmLong";
    std::u16string drawCaption = u"作図";
    Flaw flaw = Flaw::None;
};

// The tool "LongDrawing" with that window.
[[nodiscard]] play::ToolRegistry LongDrawingTool(const LongDrawingWindow& window);

}  // namespace monkey_test
