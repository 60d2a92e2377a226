// What the foundation window collects and the plot run draws from: the tower
// conditions, the dimensions of each of the four legs a … d, and the drawing kind
// and scale. Lengths in metres.
#pragma once
#include <array>

namespace fieldplot {

// Legs are numbered 1 … 4 (a … d); entry 0 of the per-leg arrays stays unused.
inline constexpr int kLegCount = 4;

// One leg's foundation. H[1] … H[7] are the heights H1 … H7 (H[0] unused); their
// meaning per foundation type is fixed by the drawings.
struct LegInput {
    double Katatsugi = 0;  // 片継: the whole leg stands this much lower
    double PostTsugi = 0;  // ポスト継: the pillar is this much longer downwards
    double R1 = 0;         // pillar width at its top (diameter or side)
    double R2 = 0;         // pillar width at its bottom
    double L1 = 0;         // slab, shaft or footing width
    double L2 = 0;         // sloped slab top (3, 4), EPS block (6), pile diameter (7)
    double L3 = 0;         // shaft edge to EPS block (6)
    std::array<double, 8> H{};
};

struct FoundationInput {
    int FoundationType = 1;  // 1 M, 2 MR, 3 L, 4 MRK, 5 and 6 deep shaft, 7 single pile
    double BendWidth = 0;    // L1（ベンド）
    double RootOpening = 0;  // L2（根開き）
    double TowerHeight = 0;  // H between the two reference levels
    bool RootOpeningAtFL = false;
    double FL = 0;  // ground line above the insertion point's level 0
    std::array<LegInput, kLegCount + 1> Legs{};
    int PillarShape = 1;  // 1 circular, 2 square
    double Scale = 1;     // drawing at 1 / Scale
    int ViewKind = 1;     // 1 plan, 2 diagonal section, 3 face section
    int SectionChoice = 1;
};

}  // namespace fieldplot
