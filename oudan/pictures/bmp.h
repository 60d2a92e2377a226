// Button pictures as Windows bitmap files: 4 bits per pixel with the 16-colour
// palette, or 24 bits per pixel; rows bottom-up, each padded to four bytes.
#pragma once
#include <string>

#include "oudan/pictures/button_pictures.h"

namespace oudan::pictures {

// The whole .bmp file: file header, info header, palette (4-bit only), pixels.
[[nodiscard]] std::string EncodeBmp(const ButtonPicture& picture);

}  // namespace oudan::pictures
