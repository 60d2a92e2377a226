// Wires on a pole, as the CAD receives them: after the pick, a point at the origin,
// the pole, then the arrangement.
#include <gtest/gtest.h>

#include <variant>

#include "oudan_fixture.h"

namespace oudan::testing {
namespace {

using cadhost::core::CircleShape;
using cadhost::core::LineShape;

// One row of the arrangement table: a test name, the form input, the point the pick answers with,
// and the sends expected once the pick is done.
struct WireCase {
    const char* name;
    // Scale, height and arrangement number, in that order; a false after the number, as in the
    // no_pole rows, leaves the pole out.
    PlotInput in;
    // The picked point is where the pole starts; for example, 1000,2000 at 1:200 and 10 m gives a
    // pole from 1000,2000 up to 1000,102000.
    double x;
    double y;
    // Expected sends in order, each row starting with the point at the origin. A wire touching the
    // pole is centred one radius from it, so with radius 750 beside a pole at 1000 it lands at
    // 1750. A lower row sits one diameter down, 100000 - 1500 = 98500. Where a circle is centred
    // on the pole top, the pole stops one radius short, 100000 - 750 = 99250.
    std::vector<std::u16string> drawn;
};

// Lets gtest name a failing row by its name instead of dumping the struct's bytes.
void PrintTo(const WireCase& c, std::ostream* os) {
    *os << c.name;
}

class WireArrangementTest : public OudanTest, public ::testing::WithParamInterface<WireCase> {};

// Each row must draw exactly its sends with no message box and no error, so a refused or failed
// plot cannot pass as an empty drawing.
TEST_P(WireArrangementTest, SendsAfterThePick) {
    const WireCase& c = GetParam();
    PlotWires(c.in, c.x, c.y);
    // DrawingSends leaves out the snap setting, ID and COPYHIST that come before the drawing,
    // which the full list below includes, so rows list only the symbol.
    EXPECT_EQ(DrawingSends(), c.drawn);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(Errors().empty());
}

// At 1:200 the vertical unit u is 10000 and the wire radius 750; a height of 10 m
// puts the pole top T 100000 above the picked point.
INSTANTIATE_TEST_SUITE_P(
    Arrangements, WireArrangementTest,
    ::testing::Values(
        WireCase{"two_wires_touching_the_pole", {u"200", u"10", 7}, 1000, 2000,
                 {u"_POINT\r0,0,0\r", u"_LINE\r1000,2000\r1000,102000\r\r", u"_circle\r250,102000\r750\r",
                  u"_circle\r1750,102000\r750\r"}},
        WireCase{"scale_400_radius_600", {u"400", u"10", 7}, 0, 0,
                 {u"_POINT\r0,0,0\r", u"_LINE\r0,0\r0,50000\r\r", u"_circle\r-600,50000\r600\r",
                  u"_circle\r600,50000\r600\r"}},
        WireCase{"scale_300_radius_750", {u"300", u"3", 6}, 0, 0,
                 {u"_POINT\r0,0,0\r", u"_LINE\r0,0\r0,20000\r\r", u"_circle\r750,20000\r750\r"}},
        WireCase{"pole_stops_below_its_circle", {u"200", u"10", 4}, 0, 0,
                 {u"_POINT\r0,0,0\r", u"_LINE\r0,0\r0,99250\r\r", u"_circle\r0,100000\r750\r"}},
        WireCase{"four_to_the_left_in_order", {u"200", u"10", 16}, 0, 0,
                 {u"_POINT\r0,0,0\r", u"_LINE\r0,0\r0,100000\r\r", u"_circle\r-750,100000\r750\r",
                  u"_circle\r-2250,100000\r750\r", u"_circle\r-3750,100000\r750\r",
                  u"_circle\r-5250,100000\r750\r"}},
        WireCase{"three_right_one_left", {u"200", u"10", 17}, 0, 0,
                 {u"_POINT\r0,0,0\r", u"_LINE\r0,0\r0,100000\r\r", u"_circle\r750,100000\r750\r",
                  u"_circle\r2250,100000\r750\r", u"_circle\r3750,100000\r750\r",
                  u"_circle\r-750,100000\r750\r"}},
        WireCase{"lower_row_right", {u"200", u"10", 19}, 0, 0,
                 {u"_POINT\r0,0,0\r", u"_LINE\r0,0\r0,100000\r\r", u"_circle\r750,100000\r750\r",
                  u"_circle\r2250,100000\r750\r", u"_circle\r750,98500\r750\r", u"_circle\r2250,98500\r750\r"}},
        WireCase{"lower_row_left", {u"200", u"10", 20}, 0, 0,
                 {u"_POINT\r0,0,0\r", u"_LINE\r0,0\r0,100000\r\r", u"_circle\r-750,100000\r750\r",
                  u"_circle\r-2250,100000\r750\r", u"_circle\r-750,98500\r750\r",
                  u"_circle\r-2250,98500\r750\r"}},
        WireCase{"lower_row_both_sides", {u"200", u"10", 21}, 0, 0,
                 {u"_POINT\r0,0,0\r", u"_LINE\r0,0\r0,100000\r\r", u"_circle\r-750,100000\r750\r",
                  u"_circle\r750,100000\r750\r", u"_circle\r-750,98500\r750\r", u"_circle\r750,98500\r750\r"}},
        WireCase{"cross_arm_with_hangers", {u"200", u"10", 1}, 0, 0,
                 {u"_POINT\r0,0,0\r", u"_LINE\r0,0\r0,100000\r\r",
                  u"_LINE\r-2000,99000\r2000,99000\r\r_LINE\r-2000,99000\r-2000,100000\r\r"
                  u"_LINE\r2000,99000\r2000,100000\r\r_LINE\r1000,99000\r1000,100000\r\r"}},
        WireCase{"bracket_left", {u"200", u"10", 2}, 0, 0,
                 {u"_POINT\r0,0,0\r", u"_LINE\r0,0\r0,100000\r\r",
                  u"_LINE\r-2000,100000\r-1000,100000\r\r_LINE\r-2000,96000\r-1000,96000\r\r"
                  u"_LINE\r-2000,98000\r0,98000\r\r_LINE\r-1000,100000\r-1000,96000\r\r"}},
        WireCase{"bracket_right", {u"200", u"10", 3}, 0, 0,
                 {u"_POINT\r0,0,0\r", u"_LINE\r0,0\r0,100000\r\r",
                  u"_LINE\r2000,100000\r1000,100000\r\r_LINE\r2000,96000\r1000,96000\r\r"
                  u"_LINE\r2000,98000\r0,98000\r\r_LINE\r1000,100000\r1000,96000\r\r"}},
        WireCase{"bare_cross_arm", {u"200", u"10", 22}, 0, 0,
                 {u"_POINT\r0,0,0\r", u"_LINE\r0,0\r0,100000\r\r", u"_LINE\r-2000,100000\r2000,100000\r\r"}},
        WireCase{"four_hangers_in_two_sends", {u"200", u"10", 23}, 0, 0,
                 {u"_POINT\r0,0,0\r", u"_LINE\r0,0\r0,100000\r\r",
                  u"_LINE\r-2500,99000\r2500,99000\r\r_LINE\r-1875,99000\r-1875,100000\r\r"
                  u"_LINE\r-775,99000\r-775,100000\r\r",
                  u"_LINE\r1875,99000\r1875,100000\r\r_LINE\r775,99000\r775,100000\r\r"}},
        WireCase{"short_arm_with_rungs", {u"200", u"10", 24}, 0, 0,
                 {u"_POINT\r0,0,0\r", u"_LINE\r0,0\r0,100000\r\r",
                  u"_LINE\r1000,100000\r0,100000\r\r_LINE\r1000,98400\r0,98400\r\r"
                  u"_LINE\r1000,99200\r0,99200\r\r"}},
        WireCase{"no_pole", {u"200", u"10", 5, false}, 0, 0,
                 {u"_POINT\r0,0,0\r", u"_circle\r-750,100000\r750\r"}},
        WireCase{"nothing_selected_draws_the_pole_only", {u"200", u"10", 0}, 0, 0,
                 {u"_POINT\r0,0,0\r", u"_LINE\r0,0\r0,100000\r\r"}},
        WireCase{"nothing_selected_no_pole", {u"200", u"10", 0, false}, 0, 0, {u"_POINT\r0,0,0\r"}},
        WireCase{"negative_height_draws_downward", {u"200", u"-5", 6}, 100, 200,
                 {u"_POINT\r0,0,0\r", u"_LINE\r100,200\r100,-49800\r\r", u"_circle\r850,-49800\r750\r"}},
        WireCase{"empty_height_is_zero", {u"200", u"", 22}, 0, 0,
                 {u"_POINT\r0,0,0\r", u"_LINE\r0,0\r0,0\r\r", u"_LINE\r-2000,0\r2000,0\r\r"}},
        WireCase{"decimal_height", {u"500", u"12.5", 6}, 0, 0,
                 {u"_POINT\r0,0,0\r", u"_LINE\r0,0\r0,50000\r\r", u"_circle\r750,50000\r750\r"}}),
    [](const ::testing::TestParamInfo<WireCase>& info) { return std::string(info.param.name); });

// The whole exchange: the snap setting, the pick through ID and the history, then
// the symbol. The tool changes no layer, colour or linetype.
TEST_F(OudanTest, PlotSendsSnapSettingPickAndSymbol) {
    // Arrangement 5 at the origin: one wire to the left, centred at -750, one radius off the pole.
    PlotWires({u"200", u"10", 5}, 0, 0);
    // Sends holds the whole exchange in order: the snap setting, then ID and COPYHIST for the
    // pick, then the point, pole and wire with nothing else between them.
    EXPECT_EQ(Sends(), (std::vector<std::u16string>{u"_OSNAPCOORD\r2\r", u"ID\r", u"COPYHIST\r", u"_POINT\r0,0,0\r",
                                                    u"_LINE\r0,0\r0,100000\r\r", u"_circle\r-750,100000\r750\r"}));
}

// The CAD's drawing: the wires touch each other and the pole.
TEST_F(OudanTest, WiresTouchEachOtherAndThePole) {
    // Arrangement 14 is picked at x 5000 so that offsets from the pole cannot be mistaken for
    // absolute coordinates.
    PlotWires({u"200", u"10", 14}, 5000, 0);
    std::vector<CircleShape> circles;
    const LineShape* pole = nullptr;
    // Sorts the CAD's entities by shape kind; the point at the origin is neither a circle nor a
    // line and is skipped.
    for (const auto& e : Entities()) {
        if (const auto* c = std::get_if<CircleShape>(&e.shape)) {
            circles.push_back(*c);
        } else if (const auto* l = std::get_if<LineShape>(&e.shape)) {
            // pole keeps the last line found; this arrangement draws only the one.
            pole = l;
        }
    }
    // Four circles, kept in the order they were drawn.
    ASSERT_EQ(circles.size(), 4u);
    ASSERT_NE(pole, nullptr);
    // 10 m at 1:200 is 100000 units above the picked y of 0.
    EXPECT_DOUBLE_EQ(pole->to.y, 100000);
    // -1, -3, +1, +3: the pole between the inner two, each at one radius from it.
    EXPECT_DOUBLE_EQ(circles[0].center.x, 5000 - 750);
    EXPECT_DOUBLE_EQ(circles[2].center.x, 5000 + 750);
    // Touching means the distance between centres equals the sum of the radii: 4250 - 2750 = 750 +
    // 750 for the two left wires.
    EXPECT_DOUBLE_EQ(circles[0].center.x - circles[1].center.x, circles[0].radius + circles[1].radius);
    EXPECT_DOUBLE_EQ(circles[3].center.x - circles[2].center.x, circles[2].radius + circles[3].radius);
    // The inner left wire touches the pole: 5000 - 4250 = 750.
    EXPECT_DOUBLE_EQ(pole->from.x - circles[0].center.x, circles[0].radius);
}

// Each plot picks afresh; selections and values stay for the next one.
TEST_F(OudanTest, SecondPlotAtANewPoint) {
    // The first plot draws at the origin; the second reuses the form's scale, height and
    // arrangement 6 without typing them again.
    PlotWires({u"200", u"10", 6}, 0, 0);
    // Each plot asks for its point again, so a fresh pick must be queued before the second click.
    Pick(3000, 0);
    Click(u"butPlot");
    // Only the second plot's drawing is listed here: the pole moves to x 3000 and the wire to 3000
    // + 750 = 3750.
    EXPECT_EQ(DrawingSends(), (std::vector<std::u16string>{u"_POINT\r0,0,0\r", u"_LINE\r3000,0\r3000,100000\r\r",
                                                           u"_circle\r3750,100000\r750\r"}));
    // Entities build up over both plots, three per plot.
    EXPECT_EQ(Entities().size(), 6u);  // a point, a pole and a wire each time
}

}  // namespace
}  // namespace oudan::testing
