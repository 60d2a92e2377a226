// Windows icon files (.ico): several sizes of one picture, each stored as a
// 32-bit BGRA bitmap with its 1-bit mask, as resource compilers take them.
#pragma once
#include <string>
#include <vector>

#include "delivery/icons/canvas.h"

namespace delivery::icons {

// The whole file: header, one directory entry per picture, then the pictures in
// the order given. Pictures are square, 1 … 256 pixels.
[[nodiscard]] std::string EncodeIco(const std::vector<Canvas>& pictures);

}  // namespace delivery::icons
