// The plan of every foundation type: the exact sends around a tower picked at
// (1000, 2000), legs a … d alike.
#include "fieldplot/foundation/plan_view.h"

#include <gtest/gtest.h>

#include "foundation_fixture.h"

namespace {

using Trace = std::vector<std::u16string>;

// Bend 4, root opening 8, height 20; R1 0.4, R2 0.6, L1 3, L2 1.2, H1 0.5, H2 2,
// H3 1; scale 1. Anchor (slab centre) 4350 out along each axis, pillar bottom
// 100 and pillar top 350 inward of it: leg a's slab centre (5350, -2350), pillar
// bottom (5250, -2250), pillar top (5000, -2000).
fieldplot::FoundationInput Tower(int type, int shape = 1) {
    fieldplot::FoundationInput in;
    in.FoundationType = type;
    in.BendWidth = 4;
    in.RootOpening = 8;
    in.TowerHeight = 20;
    in.PillarShape = shape;
    for (int leg = 1; leg <= 4; ++leg) {
        auto& g = in.Legs[static_cast<size_t>(leg)];
        g.R1 = 0.4;
        g.R2 = 0.6;
        g.L1 = 3;
        g.L2 = 1.2;
        g.H = {0, 0.5, 2, 1, 1.5, 1, 2, 0};
    }
    return in;
}

Trace Concat(std::initializer_list<Trace> parts) {
    Trace out;
    for (const Trace& p : parts) {
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

// Layer, linetype and lineweight captured, the insertion point picked and marked.
const Trace kStart{u"_OSNAPCOORD\r2\r", u"-LAYER\r\r",   u"COPYHIST\r", u"-LINETYPE\r\r",          u"COPYHIST\r",
                   u"-LWEIGHT\r\r",     u"COPYHIST\r",   u"ID\r",       u"COPYHIST\r",             u"_POINT\r1000,2000,0\r",
                   u"<wait 80>"};
// The captured settings sent back as the stand-in host reported them.
const Trace kRestore{u"-LAYER\rm\r0\r\n\r\r", u"<wait 80>", u"CELTYPE\rByLayer\r", u"<wait 80>",
                     u"CELTSCALE\r1\r",       u"<wait 80>", u"CELWEIGHT\r-1\r"};

const Trace kRoundPillars{
    u"<wait 80>", u"_CIRCLE\r5250,-2250\rD\r600\r",  u"<wait 80>", u"_CIRCLE\r5000,-2000\rD\r400\r",
    u"<wait 80>", u"_CIRCLE\r-3250,-2250\rD\r600\r", u"<wait 80>", u"_CIRCLE\r-3000,-2000\rD\r400\r",
    u"<wait 80>", u"_CIRCLE\r-3250,6250\rD\r600\r",  u"<wait 80>", u"_CIRCLE\r-3000,6000\rD\r400\r",
    u"<wait 80>", u"_CIRCLE\r5250,6250\rD\r600\r",   u"<wait 80>", u"_CIRCLE\r5000,6000\rD\r400\r"};

const Trace kSquareSlabs{u"<wait 80>", u"_RECTANG\r3850,-850\r6850,-3850\r",  u"<wait 80>",
                         u"_RECTANG\r-4850,-850\r-1850,-3850\r", u"<wait 80>", u"_RECTANG\r-4850,7850\r-1850,4850\r",
                         u"<wait 80>", u"_RECTANG\r3850,7850\r6850,4850\r"};

const Trace kRoundSlabs{u"<wait 80>", u"_CIRCLE\r5350,-2350\rD\r3000\r",  u"<wait 80>",
                        u"_CIRCLE\r-3350,-2350\rD\r3000\r", u"<wait 80>", u"_CIRCLE\r-3350,6350\rD\r3000\r",
                        u"<wait 80>", u"_CIRCLE\r5350,6350\rD\r3000\r"};

struct PlanCase {
    int type;
    Trace slabs;
};

class PlanPerType : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PlanPerType, PillarsThenSlabsBetweenCaptureAndRestore) {
    foundation_test::RunFixture f;
    f.Plot(Tower(GetParam().type), 1000, 2000);
    EXPECT_EQ(f.Trace(), Concat({kStart, kRoundPillars, GetParam().slabs, kRestore}));
}

INSTANTIATE_TEST_SUITE_P(
    Types,
    PlanPerType,
    ::testing::Values(
        PlanCase{1, kSquareSlabs}, PlanCase{2, kRoundSlabs}, PlanCase{5, kRoundSlabs}, PlanCase{6, kRoundSlabs},
        // The cone: the slab and its top (L2) as two concentric circles.
        PlanCase{4,
                 {u"<wait 80>", u"_CIRCLE\r5350,-2350\rD\r3000\r_CIRCLE\r5350,-2350\rD\r1200\r", u"<wait 80>",
                  u"_CIRCLE\r-3350,-2350\rD\r3000\r_CIRCLE\r-3350,-2350\rD\r1200\r", u"<wait 80>",
                  u"_CIRCLE\r-3350,6350\rD\r3000\r_CIRCLE\r-3350,6350\rD\r1200\r", u"<wait 80>",
                  u"_CIRCLE\r5350,6350\rD\r3000\r_CIRCLE\r5350,6350\rD\r1200\r"}},
        // The frustum: v = (3 - 1.2) / 2 = 0.9; outer and inner square, then the corner
        // lines upper left, upper right, lower left, lower right.
        PlanCase{3,
                 {u"<wait 80>",
                  u"_RECTANG\r3850,-850\r6850,-3850\r_RECTANG\r4750,-1750\r5950,-2950\r"
                  u"_Line\r3850,-850\r4750,-1750\r\r_Line\r6850,-850\r5950,-1750\r\r"
                  u"_Line\r3850,-3850\r4750,-2950\r\r_Line\r6850,-3850\r5950,-2950\r\r",
                  u"<wait 80>",
                  u"_RECTANG\r-4850,-850\r-1850,-3850\r_RECTANG\r-3950,-1750\r-2750,-2950\r"
                  u"_Line\r-4850,-850\r-3950,-1750\r\r_Line\r-1850,-850\r-2750,-1750\r\r"
                  u"_Line\r-4850,-3850\r-3950,-2950\r\r_Line\r-1850,-3850\r-2750,-2950\r\r",
                  u"<wait 80>",
                  u"_RECTANG\r-4850,7850\r-1850,4850\r_RECTANG\r-3950,6950\r-2750,5750\r"
                  u"_Line\r-4850,7850\r-3950,6950\r\r_Line\r-1850,7850\r-2750,6950\r\r"
                  u"_Line\r-4850,4850\r-3950,5750\r\r_Line\r-1850,4850\r-2750,5750\r\r",
                  u"<wait 80>",
                  u"_RECTANG\r3850,7850\r6850,4850\r_RECTANG\r4750,6950\r5950,5750\r"
                  u"_Line\r3850,7850\r4750,6950\r\r_Line\r6850,7850\r5950,6950\r\r"
                  u"_Line\r3850,4850\r4750,5750\r\r_Line\r6850,4850\r5950,5750\r\r"}},
        // The footing and its pile (L2) dashed, back to the saved linetype at scale 1.
        PlanCase{7, [] {
                     const Trace dashed{u"CELTYPE\rDASHED\r", u"<wait 80>", u"CELTSCALE\r20\r", u"<wait 80>"};
                     const Trace back{u"CELTYPE\rByLayer\r", u"<wait 80>", u"CELTSCALE\r1\r", u"<wait 80>"};
                     return Concat({{u"<wait 80>", u"_RECTANG\r3850,-850\r6850,-3850\r"}, dashed,
                                    {u"<wait 80>", u"_CIRCLE\r5350,-2350\rD\r1200\r"}, back,
                                    {u"<wait 80>", u"_RECTANG\r-4850,-850\r-1850,-3850\r"}, dashed,
                                    {u"<wait 80>", u"_CIRCLE\r-3350,-2350\rD\r1200\r"}, back,
                                    {u"<wait 80>", u"_RECTANG\r-4850,7850\r-1850,4850\r"}, dashed,
                                    {u"<wait 80>", u"_CIRCLE\r-3350,6350\rD\r1200\r"}, back,
                                    {u"<wait 80>", u"_RECTANG\r3850,7850\r6850,4850\r"}, dashed,
                                    {u"<wait 80>", u"_CIRCLE\r5350,6350\rD\r1200\r"}, back});
                 }()}),
    [](const ::testing::TestParamInfo<PlanCase>& info) { return "Type" + std::to_string(info.param.type); });

// Square pillars: sides w and r1 around the pillar bottom and top; legs a and c
// from the upper left corner, b and d from the upper right.
TEST(Plan, SquarePillars) {
    foundation_test::RunFixture f;
    f.Plot(Tower(2, 2), 1000, 2000);
    const Trace pillars{
        u"<wait 80>", u"_RECTANG\r4950,-1950\r5550,-2550\r",   u"<wait 80>", u"_RECTANG\r4800,-1800\r5200,-2200\r",
        u"<wait 80>", u"_RECTANG\r-2950,-1950\r-3550,-2550\r", u"<wait 80>", u"_RECTANG\r-2800,-1800\r-3200,-2200\r",
        u"<wait 80>", u"_RECTANG\r-3550,6550\r-2950,5950\r",   u"<wait 80>", u"_RECTANG\r-3200,6200\r-2800,5800\r",
        u"<wait 80>", u"_RECTANG\r5550,6550\r4950,5950\r",     u"<wait 80>", u"_RECTANG\r5200,6200\r4800,5800\r"};
    EXPECT_EQ(f.Trace(), Concat({kStart, pillars, kRoundSlabs, kRestore}));
}

// The worked case of a pad foundation around (0, 0): s = 3000, a = 4350.
TEST(Plan, PadAroundTheOrigin) {
    foundation_test::RunFixture f;
    f.Plot(Tower(1), 0, 0);
    const Trace sends = f.Trace();
    EXPECT_NE(std::find(sends.begin(), sends.end(), u"_RECTANG\r2850,-2850\r5850,-5850\r"), sends.end());
    EXPECT_NE(std::find(sends.begin(), sends.end(), u"_RECTANG\r-5850,5850\r-2850,2850\r"), sends.end());
}

// A pillar top on the leg line right above the anchor is concentric with the slab.
TEST(Plan, PillarTopOverTheAnchorIsConcentric) {
    fieldplot::FoundationInput in = Tower(2);
    in.BendWidth = 8;  // vertical leg lines
    foundation_test::RunFixture f;
    f.Plot(in, 0, 0);
    const Trace sends = f.Trace();
    EXPECT_NE(std::find(sends.begin(), sends.end(), u"_CIRCLE\r4000,-4000\rD\r400\r"), sends.end());
    EXPECT_NE(std::find(sends.begin(), sends.end(), u"_CIRCLE\r4000,-4000\rD\r3000\r"), sends.end());
}

// The stand-in host holds what a surveyor would see: per leg two pillar circles and
// the slab; the pile dashed.
TEST(Plan, TheDrawingHoldsThePile) {
    foundation_test::RunFixture f;
    f.Plot(Tower(7), 1000, 2000);
    int dashed = 0;
    int circles = 0;
    for (const auto& e : f.cad.Cad().GetDrawing().Entities()) {
        if (std::holds_alternative<cadhost::core::CircleShape>(e.shape)) {
            ++circles;
            dashed += e.props.linetype == u"DASHED" ? 1 : 0;
        }
    }
    EXPECT_EQ(circles, 12);
    EXPECT_EQ(dashed, 4);
}

}  // namespace
