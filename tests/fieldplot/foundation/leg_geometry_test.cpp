// The leg geometry: tower conditions and a leg's dimensions → pillar top, pillar
// bottom, anchor and stub, in metres.
#include "fieldplot/foundation/leg_geometry.h"

#include <gtest/gtest.h>

namespace {

using fieldplot::FoundationInput;
using fieldplot::LegGeometry;
using fieldplot::LegInput;

struct GeometryCase {
    const char* name;
    bool atFL;
    double fl;
    double K, P, R1, R2, H1, H2, H3;
    LegGeometry expected;
};

// Bend 4, root opening 8, height 20: the leg line moves out 2 m over 20 m.
FoundationInput Tower(const GeometryCase& c) {
    FoundationInput in;
    in.BendWidth = 4;
    in.RootOpening = 8;
    in.TowerHeight = 20;
    in.RootOpeningAtFL = c.atFL;
    in.FL = c.fl;
    LegInput leg;
    leg.Katatsugi = c.K;
    leg.PostTsugi = c.P;
    leg.R1 = c.R1;
    leg.R2 = c.R2;
    leg.H[1] = c.H1;
    leg.H[2] = c.H2;
    leg.H[3] = c.H3;
    in.Legs[2] = leg;
    return in;
}

class LegGeometryTable : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(LegGeometryTable, PillarTopBottomAnchorAndStub) {
    const GeometryCase& c = GetParam();
    const LegGeometry g = fieldplot::ComputeLegGeometry(Tower(c), 2);
    const LegGeometry& e = c.expected;
    EXPECT_NEAR(g.TopOffset, e.TopOffset, 1e-9);
    EXPECT_NEAR(g.TopLevel, e.TopLevel, 1e-9);
    EXPECT_NEAR(g.BottomOffset, e.BottomOffset, 1e-9);
    EXPECT_NEAR(g.BottomLevel, e.BottomLevel, 1e-9);
    EXPECT_NEAR(g.BottomWidth, e.BottomWidth, 1e-9);
    EXPECT_NEAR(g.AnchorOffset, e.AnchorOffset, 1e-9);
    EXPECT_NEAR(g.AnchorLevel, e.AnchorLevel, 1e-9);
    EXPECT_NEAR(g.StubOffset, e.StubOffset, 1e-9);
}

// Fields: top offset, top level, bottom offset, bottom level, bottom width, anchor
// offset, anchor level, stub offset. The stub offset is the anchor offset plus
// (u + 2) / u times the run from the anchor up to the pillar top.
INSTANTIATE_TEST_SUITE_P(
    Legs,
    LegGeometryTable,
    ::testing::Values(
        // 2 + 2·20/20, 2 + 2·22.5/20, 2 + 2·23.5/20; u = 3.5, run 0.35.
        GeometryCase{"RootOpeningAtPillarTop", false, 0, 0, 0, 0.6, 0.8, 0.5, 2, 1,
                     {4, 0.5, 4.25, -2, 0.8, 4.35, -3, 4.35 + 5.5 / 3.5 * 0.35}},
        // Every depth 0.5 smaller: the root opening holds at FL.
        GeometryCase{"RootOpeningAtFL", true, 0, 0, 0, 0.6, 0.8, 0.5, 2, 1,
                     {3.95, 0.5, 4.2, -2, 0.8, 4.3, -3, 4.3 + 5.5 / 3.5 * 0.35}},
        // FL moves the levels only.
        GeometryCase{"GroundAboveInsertionPoint", false, 1.5, 0, 0, 0.6, 0.8, 0.5, 2, 1,
                     {4, 2, 4.25, -0.5, 0.8, 4.35, -1.5, 4.35 + 5.5 / 3.5 * 0.35}},
        // Katatsugi 1: one metre lower, spread / height (0.1) further out.
        GeometryCase{"LegExtension", false, 0, 1, 0, 0.6, 0.8, 0.5, 2, 1,
                     {4.1, -0.5, 4.35, -3, 0.8, 4.45, -4, 4.45 + 5.5 / 3.5 * 0.35}},
        // PostTsugi 1: the sides through R1 (0.6) at the top and R2 (1.0) at the old
        // bottom go on 1 m down: outer 4.3 → 4.93, inner 3.7 → 3.77; the anchor goes
        // down by 1 and out by 0.1.
        GeometryCase{"PillarExtension", false, 0, 0, 1, 0.6, 1.0, 0.5, 2, 1,
                     {4, 0.5, 4.35, -3, 1.16, 4.45, -4, 4.45 + 6.5 / 4.5 * 0.45}},
        // A narrower bottom narrows further along the same sides.
        GeometryCase{"PillarExtensionNarrowing", false, 0, 0, 0.5, 1.0, 0.8, 0.5, 2, 1,
                     {4, 0.5, 4.0 + 0.25 * 3.0 / 2.5, -2.5, 1.0 - 0.2 * 3.0 / 2.5, 4.4, -3.5,
                      4.4 + 6.0 / 4.0 * 0.4}}),
    [](const ::testing::TestParamInfo<GeometryCase>& info) { return std::string(info.param.name); });

// A vertical leg line (bend = root opening) leaves every offset at half the bend.
TEST(LegGeometry, NoSpread) {
    FoundationInput in;
    in.BendWidth = 8;
    in.RootOpening = 8;
    in.TowerHeight = 20;
    in.Legs[1].H = {0, 0.5, 2, 1};
    const LegGeometry g = fieldplot::ComputeLegGeometry(in, 1);
    EXPECT_DOUBLE_EQ(g.TopOffset, 4);
    EXPECT_DOUBLE_EQ(g.AnchorOffset, 4);
    EXPECT_DOUBLE_EQ(g.StubOffset, 4);
}

TEST(LegGeometry, EachLegReadsItsOwnDimensions) {
    FoundationInput in;
    in.BendWidth = 4;
    in.RootOpening = 8;
    in.TowerHeight = 20;
    for (int leg = 1; leg <= 4; ++leg) {
        in.Legs[static_cast<size_t>(leg)].H = {0, 0.5, 2, 1};
        in.Legs[static_cast<size_t>(leg)].Katatsugi = leg - 1;
    }
    for (int leg = 1; leg <= 4; ++leg) {
        EXPECT_NEAR(fieldplot::ComputeLegGeometry(in, leg).TopLevel, 0.5 - (leg - 1), 1e-12) << leg;
    }
    EXPECT_THROW((void)fieldplot::ComputeLegGeometry(in, 0), std::out_of_range);
    EXPECT_THROW((void)fieldplot::ComputeLegGeometry(in, 5), std::out_of_range);
}

struct ProblemCase {
    double P, H1, H2, H3;
    const char16_t* message;
};

class LegGeometryProblems : public ::testing::TestWithParam<ProblemCase> {};

// Each of these would divide by zero; the message names the leg and its boxes.
TEST_P(LegGeometryProblems, NameTheLegAndBoxes) {
    const ProblemCase& c = GetParam();
    FoundationInput in;
    in.Legs[3].PostTsugi = c.P;
    in.Legs[3].H = {0, c.H1, c.H2, c.H3};
    EXPECT_EQ(fieldplot::LegGeometryProblem(in, 3), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Legs,
    LegGeometryProblems,
    ::testing::Values(
        ProblemCase{0.5, 0, 0, 1,
                    u"c脚：ポスト継が有る時は H1 と H2 の合計を 0 にできません。c脚の H1、H2 を正しく入力して下さい。"},
        ProblemCase{0, 0, 0, 0,
                    u"c脚：H1、H2、H3 とポスト継の合計が 0 です。c脚の H1、H2、H3、ポスト継 を正しく入力して下さい。"},
        ProblemCase{0, 0, 0, 1, u""},    // a stub of 1 m
        ProblemCase{0.5, 0.5, 0, 0, u""},  // a pillar of 0.5 m lengthened
        ProblemCase{0, 0.5, 2, 1, u""}));

TEST(LegPlacement, PlanDirectionsAndSectionPairs) {
    const int dirs[4][2] = {{1, -1}, {-1, -1}, {-1, 1}, {1, 1}};
    for (int leg = 1; leg <= 4; ++leg) {
        EXPECT_EQ(fieldplot::PlanDirection(leg).dx, dirs[leg - 1][0]);
        EXPECT_EQ(fieldplot::PlanDirection(leg).dy, dirs[leg - 1][1]);
    }
    const int pairs[6][2] = {{3, 1}, {2, 4}, {3, 4}, {2, 1}, {2, 3}, {1, 4}};
    for (int choice = 1; choice <= 6; ++choice) {
        EXPECT_EQ(fieldplot::SectionLegs(choice).left, pairs[choice - 1][0]);
        EXPECT_EQ(fieldplot::SectionLegs(choice).right, pairs[choice - 1][1]);
    }
    EXPECT_EQ(fieldplot::LegName(1), u"a脚");
    EXPECT_EQ(fieldplot::LegName(4), u"d脚");
}

}  // namespace
