// The marks of an interpolation as the host CAD receives them.
#include "fieldplot/levels/level_marks.h"

#include <gtest/gtest.h>

#include "tests/cadlink/fake_cad.h"

namespace fieldplot {
namespace {

using Steps = std::vector<std::u16string>;

class LevelMarks : public ::testing::Test {
  protected:
    cadlink::testing::TempRoot root;
    platform::headless::HeadlessPlatform platform{root.Path()};
    cadlink::CadLink cad{platform.services(), u"Kandoria2025"};
    cadlink::testing::FakeCad ijcad{platform.desktop};

    Steps Sent() const { return cadlink::testing::SendsAndWaits(platform.transcript); }
};

// In millimetres: east to x, north to y, × 1000; the layer before each mark, the
// colour with its wait, the cross, and the text of a whole level.
TEST_F(LevelMarks, EachPointOnTheInterpolationLayer) {
    InterpolationResults r;
    r.Points = {{10.5, 20.25, 10.5}, {11, 20.25, 11}, {11.5, 20.25, 12}};
    cadlink::PlotContext context{8, 0, 2, u""};
    DrawInterpolationMarks(cad, context, r);
    EXPECT_EQ(Sent(), (Steps{u"-layer\rm\rWarikomi\r\r", u"-COLOR\rYellow\r", u"<wait 80>",
                             u"_LINE\r20350,10500\r20150,10500\r\r_LINE\r20250,10600\r20250,10400\r\r",
                             u"-layer\rm\rWarikomi\r\r", u"-COLOR\rCyan\r", u"<wait 80>",
                             u"_LINE\r20350,11000\r20150,11000\r\r_LINE\r20250,11100\r20250,10900\r\r",
                             u"-TEXT\r20350,11100\r150\r\r11\r", u"-layer\rm\rWarikomi\r\r", u"-COLOR\rGreen\r",
                             u"<wait 80>", u"_LINE\r20350,11500\r20150,11500\r\r_LINE\r20250,11600\r20250,11400\r\r",
                             u"-TEXT\r20350,11600\r150\r\r12\r"}));
}

// The network's marks go to the same layer; in metres the cross is 0.1 wide and
// level 0 is an even whole level.
TEST_F(LevelMarks, NetworkInMetres) {
    InterpolationResults r;
    r.Points = {{1, 2, 0}};
    cadlink::PlotContext context{9, 0, 1, u""};
    DrawInterpolationMarks(cad, context, r);
    EXPECT_EQ(Sent(), (Steps{u"-layer\rm\rWarikomi\r\r", u"-COLOR\rGreen\r", u"<wait 80>",
                             u"_LINE\r2.1,1\r1.9,1\r\r_LINE\r2,1.1\r2,0.9\r\r", u"-TEXT\r2.1,1.1\r0.15\r\r0\r"}));
}

// The time a run of marks takes, told before a long one, is this wait per mark.
TEST_F(LevelMarks, EveryMarkWaitsTheCountedTime) {
    InterpolationResults r;
    r.Points = {{1, 2, 0.5}, {1, 3, 1}};
    DrawInterpolationMarks(cad, cadlink::PlotContext{8, 0, 2, u""}, r);
    Steps waits;
    for (const std::u16string& step : Sent()) {
        if (step.starts_with(u"<wait")) {
            waits.push_back(step);
        }
    }
    const std::string each = "<wait " + std::to_string(kLevelMarkWaitMs) + ">";
    const std::u16string wait(each.begin(), each.end());
    EXPECT_EQ(waits, (Steps{wait, wait}));
}

TEST_F(LevelMarks, NoPointsNoSends) {
    DrawInterpolationMarks(cad, cadlink::PlotContext{8, 0, 2, u""}, InterpolationResults{});
    EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace fieldplot
