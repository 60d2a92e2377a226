// The icons of the four programs, drawn from code so that they can be made again
// (kndr-icons) and stay sharp at every size.
#pragma once
#include <string>
#include <vector>

#include "delivery/icons/canvas.h"

namespace delivery::icons {

// The programs that have an icon: "Kandoria2025", "KndrSansya2025", "KndrOudan2025",
// "KndrHataage2025".
[[nodiscard]] const std::vector<std::string>& IconPrograms();
// The program's icon at `size` pixels; an empty (transparent) picture for a name not listed.
[[nodiscard]] Canvas DrawIcon(const std::string& program, int size);
// The sizes an icon file holds: 16, 32 and 48 pixels.
[[nodiscard]] const std::vector<int>& IconSizes();

}  // namespace delivery::icons
