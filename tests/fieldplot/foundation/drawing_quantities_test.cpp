// A leg's lengths in drawing units: the scale, and the √2 of the diagonal section
// for the square parts and the plan distances.
#include "fieldplot/foundation/drawing_quantities.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using fieldplot::DrawingQuantities;
using fieldplot::FoundationInput;

const double kRoot2 = std::sqrt(2.0);

// Bend 4, root opening 8, height 20; R1 0.4, R2 0.6, L1 3, L2 1.2, L3 0.5,
// H1 … H7 0.5, 2, 1, 1.5, 2.5, 3.5, 4.5: anchor offset 4.35 at level -3, pillar
// top 0.35 and bottom 0.1 inward of it.
FoundationInput Input(int type, int viewKind, int shape, double scale) {
    FoundationInput in;
    in.FoundationType = type;
    in.BendWidth = 4;
    in.RootOpening = 8;
    in.TowerHeight = 20;
    in.ViewKind = viewKind;
    in.PillarShape = shape;
    in.Scale = scale;
    auto& leg = in.Legs[1];
    leg.R1 = 0.4;
    leg.R2 = 0.6;
    leg.L1 = 3;
    leg.L2 = 1.2;
    leg.L3 = 0.5;
    leg.H = {0, 0.5, 2, 1, 1.5, 2.5, 3.5, 4.5};
    return in;
}

DrawingQuantities Quantities(const FoundationInput& in) {
    return fieldplot::ComputeDrawingQuantities(in, 1, fieldplot::ComputeLegGeometry(in, 1));
}

struct TypeCase {
    int type;
    int viewKind;
    int shape;
    double s, v, r1, w;  // expected at scale 1
};

class QuantitiesPerType : public ::testing::TestWithParam<TypeCase> {};

TEST_P(QuantitiesPerType, WidthsAndRuns) {
    const TypeCase& c = GetParam();
    const DrawingQuantities q = Quantities(Input(c.type, c.viewKind, c.shape, 1));
    const double diag = c.viewKind == 2 ? kRoot2 : 1;
    EXPECT_NEAR(q.k, 1000, 1e-9);
    EXPECT_NEAR(q.a, 4350 * diag, 1e-6);
    EXPECT_NEAR(q.s, c.s, 1e-6);
    EXPECT_NEAR(q.v, c.v, 1e-6);
    EXPECT_NEAR(q.r1, c.r1, 1e-6);
    EXPECT_NEAR(q.w, c.w, 1e-6);
    EXPECT_NEAR(q.l3, 500, 1e-6);
    // Plan distances scale with the diagonal too; depths never do.
    EXPECT_NEAR(q.o1, 350 * diag, 1e-6);
    EXPECT_NEAR(q.o2, 100 * diag, 1e-6);
    EXPECT_NEAR(q.o4, 350 * 5.5 / 3.5 * diag, 1e-6);
    EXPECT_NEAR(q.n, 780 * diag, 1e-6);
    EXPECT_NEAR(q.b1, 100 * diag, 1e-6);
    EXPECT_NEAR(q.e, 3000, 1e-6);
    EXPECT_NEAR(q.p, 2500, 1e-6);
    EXPECT_NEAR(q.b2, 100, 1e-6);
    EXPECT_NEAR(q.b3, 200, 1e-6);
    EXPECT_NEAR(q.t, 2000, 1e-6);
    for (int i = 3; i <= 7; ++i) {
        EXPECT_NEAR(q.h[static_cast<size_t>(i)], Input(1, 1, 1, 1).Legs[1].H[static_cast<size_t>(i)] * 1000, 1e-6);
    }
}

const double r = kRoot2;
INSTANTIATE_TEST_SUITE_P(
    Types,
    QuantitiesPerType,
    ::testing::Values(
        // Plan and face section: no √2 anywhere.
        TypeCase{1, 1, 1, 3000, 0, 400, 600}, TypeCase{2, 1, 1, 3000, 0, 400, 600},
        TypeCase{3, 1, 1, 3000, 900, 400, 600}, TypeCase{4, 1, 1, 3000, 900, 400, 600},
        TypeCase{5, 1, 1, 3000, 0, 400, 600}, TypeCase{6, 3, 1, 3000, 1200, 400, 600},
        TypeCase{7, 3, 2, 3000, 1200, 400, 600},
        // Diagonal section: square slabs (1, 3, 7) and the sloped run of 3 only.
        TypeCase{1, 2, 1, 3000 * r, 0, 400, 600}, TypeCase{2, 2, 1, 3000, 0, 400, 600},
        TypeCase{3, 2, 1, 3000 * r, 900 * r, 400, 600}, TypeCase{4, 2, 1, 3000, 900, 400, 600},
        TypeCase{5, 2, 1, 3000, 0, 400, 600}, TypeCase{6, 2, 1, 3000, 1200, 400, 600},
        TypeCase{7, 2, 1, 3000 * r, 1200, 400, 600},
        // A square pillar is cut along its diagonal, a circular one is not.
        TypeCase{2, 2, 2, 3000, 0, 400 * r, 600 * r}, TypeCase{5, 3, 2, 3000, 0, 400, 600}));

TEST(Quantities, ScaleDividesEveryLength) {
    const DrawingQuantities q = Quantities(Input(3, 1, 1, 50));
    EXPECT_NEAR(q.k, 20, 1e-12);
    EXPECT_NEAR(q.a, 87, 1e-9);
    EXPECT_NEAR(q.s, 60, 1e-9);
    EXPECT_NEAR(q.v, 18, 1e-9);
    EXPECT_NEAR(q.t, 40, 1e-9);
}

// A negative scale mirrors the drawing through the insertion point.
TEST(Quantities, NegativeScaleTurnsEverySign) {
    const DrawingQuantities q = Quantities(Input(1, 1, 1, -1));
    EXPECT_NEAR(q.a, -4350, 1e-9);
    EXPECT_NEAR(q.s, -3000, 1e-9);
    EXPECT_NEAR(q.e, -3000, 1e-9);
    EXPECT_NEAR(q.w, -600, 1e-9);
}

// An anchor above level 0 is drawn as deep below it as it lies above.
TEST(Quantities, AnchorAboveLevelZeroKeepsItsMagnitude) {
    FoundationInput in = Input(1, 2, 1, 1);
    in.FL = 5;
    EXPECT_NEAR(Quantities(in).e, 2000, 1e-9);
}

}  // namespace
