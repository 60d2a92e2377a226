#include "fieldplot/foundation/leg_geometry.h"

#include <cmath>
#include <stdexcept>

namespace fieldplot {

namespace {

const LegInput& Leg(const FoundationInput& input, int leg) {
    if (leg < 1 || leg > kLegCount) {
        throw std::out_of_range("leg number outside 1 … 4");
    }
    return input.Legs[static_cast<size_t>(leg)];
}

}  // namespace

// The leg line runs from half the bend width at the bend down to half the root
// opening at TowerHeight below it; a depth z below the bend lies at the offset
// half + spread · z / TowerHeight. Katatsugi lowers the whole leg; with the root
// opening measured at FL its reference level lies H1 below the pillar top.
LegGeometry ComputeLegGeometry(const FoundationInput& input, int leg) {
    const LegInput& g = Leg(input, leg);
    const double half = input.BendWidth / 2;
    const double spread = (input.RootOpening - input.BendWidth) / 2;
    auto offsetAt = [&](double depth) { return half + spread * depth / input.TowerHeight; };
    const double K = g.Katatsugi;
    const double P = g.PostTsugi;
    const double H1 = g.H[1];
    const double H2 = g.H[2];
    const double H3 = g.H[3];

    LegGeometry r;
    double z1 = input.TowerHeight + K;
    if (input.RootOpeningAtFL) {
        z1 -= H1;
    }
    r.TopOffset = offsetAt(z1);
    r.TopLevel = input.FL + H1 - K;
    r.BottomOffset = offsetAt(z1 + H1 + H2);
    r.BottomLevel = r.TopLevel - (H1 + H2);
    r.BottomWidth = g.R2;

    // A lengthened pillar continues its two straight sides (through the top width
    // R1 and the bottom width R2) further down by P.
    if (P > 0) {
        const double outer = r.TopOffset + g.R1 / 2;
        const double inner = r.TopOffset - g.R1 / 2;
        const double height = r.TopLevel - r.BottomLevel;
        const double lengthened = height + P;
        const double outerEnd = outer - (outer - (r.BottomOffset + g.R2 / 2)) * lengthened / height;
        const double innerEnd = inner - (inner - (r.BottomOffset - g.R2 / 2)) * lengthened / height;
        r.BottomWidth = std::fabs(outerEnd - innerEnd);
        r.BottomOffset = outerEnd - r.BottomWidth / 2;
        r.BottomLevel = r.TopLevel - lengthened;
    }

    const double z2 = input.RootOpeningAtFL ? input.TowerHeight + K + H2 + H3 + P
                                            : input.TowerHeight + K + H1 + H2 + H3 + P;
    r.AnchorOffset = offsetAt(z2);
    r.AnchorLevel = input.FL - (K + P + H2 + H3);

    const double stubHeight = std::fabs(r.TopLevel - r.AnchorLevel);
    r.StubOffset = (stubHeight + 2) * std::fabs(r.TopOffset - r.AnchorOffset) / stubHeight + r.AnchorOffset;
    return r;
}

std::u16string LegGeometryProblem(const FoundationInput& input, int leg) {
    const LegInput& g = Leg(input, leg);
    const double H1 = g.H[1];
    const double H2 = g.H[2];
    const double H3 = g.H[3];
    const double P = g.PostTsugi;
    const std::u16string name = LegName(leg);
    if (P > 0 && H1 + H2 == 0) {
        return name + u"：ポスト継が有る時は H1 と H2 の合計を 0 にできません。" + name +
               u"の H1、H2 を正しく入力して下さい。";
    }
    if (H1 + H2 + H3 + P == 0) {
        return name + u"：H1、H2、H3 とポスト継の合計が 0 です。" + name +
               u"の H1、H2、H3、ポスト継 を正しく入力して下さい。";
    }
    return {};
}

PlanStep PlanDirection(int leg) {
    switch (leg) {
        case 1:
            return {1, -1};
        case 2:
            return {-1, -1};
        case 3:
            return {-1, 1};
        case 4:
            return {1, 1};
        default:
            throw std::out_of_range("leg number outside 1 … 4");
    }
}

SectionPair SectionLegs(int sectionChoice) {
    static constexpr SectionPair kPairs[] = {{3, 1}, {2, 4}, {3, 4}, {2, 1}, {2, 3}, {1, 4}};
    if (sectionChoice < 1 || sectionChoice > 6) {
        throw std::out_of_range("section choice outside 1 … 6");
    }
    return kPairs[sectionChoice - 1];
}

std::u16string LegName(int leg) {
    static constexpr const char16_t* kNames[] = {u"a脚", u"b脚", u"c脚", u"d脚"};
    if (leg < 1 || leg > kLegCount) {
        throw std::out_of_range("leg number outside 1 … 4");
    }
    return kNames[leg - 1];
}

}  // namespace fieldplot
