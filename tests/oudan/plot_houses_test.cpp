// Houses, as the CAD receives them: two picks, a point at the origin, the shape in
// one send, the antenna in two.
#include <gtest/gtest.h>

#include <variant>

#include "oudan_fixture.h"

namespace oudan::testing {
namespace {

using cadhost::core::ArcShape;
using cadhost::core::PolylineShape;

struct HouseCase {
    const char* name;
    PlotInput in;
    double x1, y1, x2, y2;
    std::vector<std::u16string> drawn;
};

void PrintTo(const HouseCase& c, std::ostream* os) {
    *os << c.name;
}

class HouseShapeTest : public OudanTest, public ::testing::WithParamInterface<HouseCase> {};

TEST_P(HouseShapeTest, SendsAfterThePicks) {
    const HouseCase& c = GetParam();
    PlotHouse(c.in, c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(DrawingSends(), c.drawn);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(Errors().empty());
}

// At 1:200 (u = 10000) a height of 5 m puts the ridge 50000 above the first foot.
// The roof's rise follows the half width g: ratio 0.25 above 12000, 0.3 above 7000,
// else 0.4, times g / 1000 metres, times u.
INSTANTIATE_TEST_SUITE_P(
    Shapes, HouseShapeTest,
    ::testing::Values(
        HouseCase{"gable_ratio_025_feet_30000_apart", {u"200", u"5", 1}, 0, 0, 30000, 0,
                  {u"_POINT\r0,0,0\r", u"_PLine\r0,0\r0,12500\r15000,50000\r30000,12500\r30000,0\r0,0\r\r"}},
        HouseCase{"gable_ratio_03_feet_20000_apart", {u"200", u"5", 1}, 0, 0, 20000, 0,
                  {u"_POINT\r0,0,0\r", u"_PLine\r0,0\r0,20000\r10000,50000\r20000,20000\r20000,0\r0,0\r\r"}},
        HouseCase{"gable_ratio_04_feet_10000_apart", {u"200", u"5", 1}, 0, 0, 10000, 0,
                  {u"_POINT\r0,0,0\r", u"_PLine\r0,0\r0,30000\r5000,50000\r10000,30000\r10000,0\r0,0\r\r"}},
        HouseCase{"gable_ratio_04_at_exactly_14000", {u"200", u"5", 1}, 0, 0, 14000, 0,
                  {u"_POINT\r0,0,0\r", u"_PLine\r0,0\r0,22000\r7000,50000\r14000,22000\r14000,0\r0,0\r\r"}},
        HouseCase{"gable_picked_right_to_left", {u"200", u"5", 1}, 10000, 0, 0, 0,
                  {u"_POINT\r0,0,0\r", u"_PLine\r10000,0\r10000,30000\r5000,50000\r0,30000\r0,0\r10000,0\r\r"}},
        HouseCase{"gable_on_sloping_ground_ridge_from_first_foot", {u"200", u"5", 1}, 0, 100, 10000, 300,
                  {u"_POINT\r0,0,0\r",
                   u"_PLine\r0,100\r0,30100\r5000,50100\r10000,30300\r10000,300\r0,100\r\r"}},
        HouseCase{"flat_roof", {u"200", u"5", 2}, 0, 0, 10000, 0,
                  {u"_POINT\r0,0,0\r", u"_PLine\r0,0\r0,50000\r10000,50000\r10000,0\r0,0\r\r"}},
        HouseCase{"arched_roof", {u"200", u"6", 3}, 0, 0, 8000, 0,
                  {u"_POINT\r0,0,0\r", u"_PLine\r0,58000\r0,0\r8000,0\r8000,58000\r\r_arc\r0,58000\r4000,60000\r8000,58000\r"}},
        HouseCase{"shed_roof_high_over_first_foot", {u"200", u"5", 4}, 0, 0, 10000, 0,
                  {u"_POINT\r0,0,0\r", u"_PLine\r0,0\r0,50000\r10000,30000\r10000,0\r0,0\r\r"}},
        HouseCase{"scale_400", {u"400", u"5", 2}, 0, 0, 10000, 0,
                  {u"_POINT\r0,0,0\r", u"_PLine\r0,0\r0,25000\r10000,25000\r10000,0\r0,0\r\r"}},
        HouseCase{"negative_height_builds_downward", {u"200", u"-5", 1}, 0, 0, 10000, 0,
                  {u"_POINT\r0,0,0\r", u"_PLine\r0,0\r0,-70000\r5000,-50000\r10000,-70000\r10000,0\r0,0\r\r"}},
        HouseCase{"nothing_selected_draws_the_point_only", {u"200", u"5", 0}, 0, 0, 10000, 0, {u"_POINT\r0,0,0\r"}},
        // The antenna of 8 m stands 3 m (30000) above a 5 m ridge: a mast from the roof,
        // a crossbar 0.6u wide and four elements 0.2u high.
        HouseCase{"antenna_over_the_middle", {u"200", u"5", 1, true, true, u"8"}, 0, 0, 10000, 0,
                  {u"_POINT\r0,0,0\r", u"_PLine\r0,0\r0,30000\r5000,50000\r10000,30000\r10000,0\r0,0\r\r",
                   u"_Line\r2000,81000\r2000,79000\r\r_Line\r3500,81000\r3500,79000\r\r_Line\r6500,81000\r6500,79000\r\r",
                   u"_Line\r8000,81000\r8000,79000\r\r_Line\r2000,80000\r8000,80000\r\r_Line\r5000,80000\r5000,50000\r\r"}},
        HouseCase{"antenna_over_the_first_foot_for_shed_roof", {u"200", u"5", 4, true, true, u"8"}, 0, 0, 10000, 0,
                  {u"_POINT\r0,0,0\r", u"_PLine\r0,0\r0,50000\r10000,30000\r10000,0\r0,0\r\r",
                   u"_Line\r-3000,81000\r-3000,79000\r\r_Line\r-1500,81000\r-1500,79000\r\r_Line\r1500,81000\r1500,79000\r\r",
                   u"_Line\r3000,81000\r3000,79000\r\r_Line\r-3000,80000\r3000,80000\r\r_Line\r0,80000\r0,50000\r\r"}},
        HouseCase{"antenna_without_a_shape", {u"200", u"5", 0, true, true, u"8"}, 0, 0, 10000, 0,
                  {u"_POINT\r0,0,0\r",
                   u"_Line\r2000,81000\r2000,79000\r\r_Line\r3500,81000\r3500,79000\r\r_Line\r6500,81000\r6500,79000\r\r",
                   u"_Line\r8000,81000\r8000,79000\r\r_Line\r2000,80000\r8000,80000\r\r_Line\r5000,80000\r5000,50000\r\r"}},
        // Below ground the offset turns with the ridge: (3 − (−5)) × 10000 = 80000 further down.
        HouseCase{"antenna_below_ground", {u"200", u"-5", 2, true, true, u"3"}, 0, 0, 10000, 0,
                  {u"_POINT\r0,0,0\r", u"_PLine\r0,0\r0,-50000\r10000,-50000\r10000,0\r0,0\r\r",
                   u"_Line\r2000,-129000\r2000,-131000\r\r_Line\r3500,-129000\r3500,-131000\r\r"
                   u"_Line\r6500,-129000\r6500,-131000\r\r",
                   u"_Line\r8000,-129000\r8000,-131000\r\r_Line\r2000,-130000\r8000,-130000\r\r"
                   u"_Line\r5000,-130000\r5000,-50000\r\r"}}),
    [](const ::testing::TestParamInfo<HouseCase>& info) { return std::string(info.param.name); });

// The CAD keeps the arched roof as an open outline and an arc over the middle.
TEST_F(OudanTest, ArchedRoofInTheDrawing) {
    PlotHouse({u"200", u"6", 3}, 0, 0, 8000, 0);
    const auto& entities = Entities();
    ASSERT_EQ(entities.size(), 3u);  // point, outline, arc
    const auto* outline = std::get_if<PolylineShape>(&entities[1].shape);
    ASSERT_NE(outline, nullptr);
    EXPECT_FALSE(outline->closed);
    EXPECT_EQ(outline->vertices.size(), 4u);
    const auto* arc = std::get_if<ArcShape>(&entities[2].shape);
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(arc->center.x, 4000, 1e-6);
    EXPECT_NEAR(arc->center.y + arc->radius, 60000, 1e-6);  // its top at the ridge
}

TEST_F(OudanTest, HousePicksTwice) {
    PlotHouse({u"200", u"5", 2}, 0, 0, 10000, 0);
    std::vector<std::u16string> ids;
    for (const auto& s : Sends()) {
        if (s == u"ID\r") {
            ids.push_back(s);
        }
    }
    EXPECT_EQ(ids.size(), 2u);
}

struct ArchFeetCase {
    const char* name;
    double x1, y1, x2, y2;
};

class ArchOnOneLineTest : public OudanTest, public ::testing::WithParamInterface<ArchFeetCase> {};

// Feet that put the arch's three points on one line: the CAD would ask for the arc's
// end again, take the rest of the plot for wrong answers, and the next pick would
// wait for ever. The house is refused once picked, before anything is drawn, and the
// next プロット with other feet is drawn whole.
TEST_P(ArchOnOneLineTest, IsRefusedAndTheNextPlotIsDrawn) {
    const ArchFeetCase& c = GetParam();
    PlotHouse({u"200", u"6", 3}, c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(Messages(), (std::vector<std::u16string>{
                              u"この 2 つの足元では屋根の円弧を作図できません（円弧の 3 点が一直線上に並びます）。"
                              u"足元の位置を変えて、もう一度プロットして下さい。"}));
    EXPECT_TRUE(DrawingSends().empty());
    EXPECT_TRUE(Entities().empty());
    Pick(0, 0);
    Pick(8000, 0);
    Click(u"butPlot");
    EXPECT_EQ(DrawingSends(),
              (std::vector<std::u16string>{
                  u"_POINT\r0,0,0\r",
                  u"_PLine\r0,58000\r0,0\r8000,0\r8000,58000\r\r_arc\r0,58000\r4000,60000\r8000,58000\r"}));
    EXPECT_EQ(Entities().size(), 3u);
}

// Half the feet's distance is the arch's rise over its walls: a second foot that
// much higher lines the walls' tops up with the ridge.
INSTANTIATE_TEST_SUITE_P(Feet,
                         ArchOnOneLineTest,
                         ::testing::Values(ArchFeetCase{"one_above_the_other", 5000, 0, 5000, 3000},
                                           ArchFeetCase{"in_one_place", 5000, 0, 5000, 0},
                                           ArchFeetCase{"rising_as_the_arch", 0, 0, 8000, 4000},
                                           ArchFeetCase{"rising_as_the_arch_right_to_left", 8000, 0, 0, 4000}),
                         [](const ::testing::TestParamInfo<ArchFeetCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace oudan::testing
