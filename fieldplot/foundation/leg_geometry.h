// Where the leg line of the tower meets each leg's foundation: pillar top, pillar
// bottom and anchor, from the tower conditions and the leg's dimensions.
//
//   ComputeLegGeometry   offsets from the tower centre and levels, metres
//   LegGeometryProblem   the dimensions that leave the geometry undefined
//   PlanDirection        the quadrant of a leg in plan
//   SectionLegs          the legs drawn left and right in a section
#pragma once
#include <string>

#include "fieldplot/foundation/foundation_input.h"

namespace fieldplot {

// Offsets are horizontal distances from the tower centre along one plan axis;
// levels are relative to the insertion point's level 0.
struct LegGeometry {
    double TopOffset = 0;
    double TopLevel = 0;
    double BottomOffset = 0;
    double BottomLevel = 0;
    double BottomWidth = 0;
    double AnchorOffset = 0;
    double AnchorLevel = 0;
    double StubOffset = 0;  // the leg line 2 m above the pillar top
};

// Requires TowerHeight ≠ 0 and LegGeometryProblem(input, leg) empty.
[[nodiscard]] LegGeometry ComputeLegGeometry(const FoundationInput& input, int leg);

// The message that names the leg and its boxes when its dimensions would divide by
// zero (a lengthened pillar of no height, or a stub of no height); empty otherwise.
[[nodiscard]] std::u16string LegGeometryProblem(const FoundationInput& input, int leg);

struct PlanStep {
    int dx;
    int dy;
};
// a (+1, −1), b (−1, −1), c (−1, +1), d (+1, +1).
[[nodiscard]] PlanStep PlanDirection(int leg);

struct SectionPair {
    int left;
    int right;
};
// SectionChoice 1 "c脚 - a脚" … 6 "a脚 - d脚".
[[nodiscard]] SectionPair SectionLegs(int sectionChoice);

// "a脚" … "d脚".
[[nodiscard]] std::u16string LegName(int leg);

}  // namespace fieldplot
