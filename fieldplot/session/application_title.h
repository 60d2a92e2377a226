// The application title of Kandoria2025, also the caption of its message boxes and
// the name its windows give their link to the CAD.
#pragma once

namespace fieldplot {

inline constexpr char16_t kApplicationTitle[] = u"Kandoria2025";

}  // namespace fieldplot
