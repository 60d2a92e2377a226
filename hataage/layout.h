// Where the flag-label window puts its controls: fractions of the window's outer
// width Wf and height Hf, each rounded to the nearest pixel.
#pragma once
#include <span>

namespace hataage {

// total · fraction, rounded to the nearest integer.
[[nodiscard]] int Scaled(int total, double fraction);

// One palette row: its labels first … last, its top (of Hf) and the gap between
// neighbours (of Wf). Every row starts at Wf · kRowLeft.
struct PaletteRow {
    int first;
    int last;
    double top;
    double gap;
};

inline constexpr double kRowLeft = 0.01;
// The registered words are chained with this fixed gap after each registration.
inline constexpr int kRegisteredWordGap = 10;

// Rows 1 … 10 from top to bottom; row 10 holds the registered words.
[[nodiscard]] std::span<const PaletteRow> PaletteRows();

// The separators Label11, Label12, Label13 (of Hf); they span Wf · kSeparatorWidth from x = 0.
inline constexpr double kSeparatorTops[3] = {0.17, 0.305, 0.56};
inline constexpr double kSeparatorWidth = 0.98;

// A control's bounds as fractions: left and width of Wf, top and height of Hf.
struct FractionBounds {
    double left;
    double top;
    double width;
    double height;
};

}  // namespace hataage
