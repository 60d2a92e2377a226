// The names of the button pictures, as the program's bitmap resources are named:
// wire arrangement n is "n_1" (normal) and "n_2" (selected), house shape n is
// "H0n_1" and "H0n_2".
#pragma once
#include <string>
#include <vector>

namespace oudan {

[[nodiscard]] std::u16string WirePictureName(int pattern, bool selected);
[[nodiscard]] std::u16string HousePictureName(int pattern, bool selected);
// All 56, wires 1 … 24 then houses 1 … 4, each normal before selected.
[[nodiscard]] std::vector<std::u16string> ButtonPictureNames();

}  // namespace oudan
