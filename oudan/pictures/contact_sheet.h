// A contact sheet of the 56 button pictures, to look at them: the wire buttons in
// the window's arrangement and the house buttons, normal and selected, enlarged
// four times with the 24-pixel middle a button shows framed, and at their own size.
#pragma once
#include <string>

namespace oudan::pictures {

// An SVG document (UTF-8).
[[nodiscard]] std::string ContactSheetSvg();

}  // namespace oudan::pictures
