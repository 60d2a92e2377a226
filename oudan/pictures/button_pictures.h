// The 56 button pictures of the crossing-objects tool, drawn from the same symbol
// shapes the tool types into the CAD: each wire arrangement with its pole, each
// house shape. A selected picture shows the symbol light on a dark square.
//
// They are made at build time into bitmap files and the program's resources
// (generate_pictures.cpp), and on demand in-process under the same names.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "oudan/pictures/raster.h"

namespace oudan::pictures {

inline constexpr int kPictureSize = 32;

struct ButtonPicture {
    std::u16string name;
    Raster raster{kPictureSize, kPictureSize, kSilver};
    // 4 (16 colours) for all but the pair of arrangement 23, which is kept in 24 bits.
    int bitsPerPixel = 4;
};

[[nodiscard]] ButtonPicture WirePicture(int pattern, bool selected);
[[nodiscard]] ButtonPicture HousePicture(int pattern, bool selected);
// By resource name ("5_1", "H02_2"); nullopt for a name that is none of the 56.
[[nodiscard]] std::optional<ButtonPicture> FindButtonPicture(std::u16string_view name);

}  // namespace oudan::pictures
