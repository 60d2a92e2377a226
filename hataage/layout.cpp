#include "hataage/layout.h"

#include <array>
#include <cmath>

#include "platform/whole_number.h"

namespace hataage {

namespace {

constexpr std::array<PaletteRow, 10> kRows{{
    {1, 16, 0.02, 0.02},
    {17, 31, 0.08, 0.022},
    {32, 42, 0.135, 0.024},
    {43, 57, 0.21, 0.021},
    {58, 66, 0.27, 0.021},
    {67, 79, 0.34, 0.021},
    {80, 90, 0.40, 0.023},
    {91, 100, 0.46, 0.0235},
    {101, 115, 0.52, 0.0235},
    {116, 122, 0.60, 0.0235},
}};

}  // namespace

// A fraction of a window size is a pixel of that window: it always fits an int.
int Scaled(int total, double fraction) {
    return platform::RoundedWhole<int>(total * fraction).value_or(0);
}

std::span<const PaletteRow> PaletteRows() {
    return kRows;
}

}  // namespace hataage
