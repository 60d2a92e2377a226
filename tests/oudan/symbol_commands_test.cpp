/*
 * Checks the command text sent to the CAD for each shape. ShapeCommand writes one shape as it
 * would be typed, with each answer ending in a carriage return. GroupCommand joins a group's
 * shapes in order, using the group's LineWord for every line.
 */
#include "oudan/symbol_commands.h"

#include <gtest/gtest.h>

namespace oudan {
namespace {

struct CommandCase {
    const char* name;
    Shape shape;
    // Chooses how the line command is spelled, _LINE or _Line, as the upper and mixed rows show.
    LineWord word;
    std::u16string text;
};

void PrintTo(const CommandCase& c, std::ostream* os) {
    *os << c.name;
}

class ShapeCommandTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(ShapeCommandTest, AsTyped) {
    // Lines and polylines end with one extra empty answer that closes the command; circles and
    // arcs end after their last value.
    EXPECT_EQ(ShapeCommand(GetParam().shape, GetParam().word), GetParam().text);
}

// Numbers are written in their shortest form, so 0.1 + 0.2 prints as 0.3 and 1e-6 as 1E-6.
INSTANTIATE_TEST_SUITE_P(
    Shapes,
    ShapeCommandTest,
    ::testing::Values(
        CommandCase{"line_ends_with_an_empty_answer", Line{{1, 2}, {3.5, -4}}, LineWord::Upper,
                    u"_LINE\r1,2\r3.5,-4\r\r"},
        CommandCase{"antenna_line", Line{{0, 0}, {0, 10}}, LineWord::Mixed, u"_Line\r0,0\r0,10\r\r"},
        CommandCase{"circle_by_radius", Circle{{-750, 100000}, 750}, LineWord::Upper, u"_circle\r-750,100000\r750\r"},
        CommandCase{"polyline", Polyline{{{0, 0}, {0, 5}, {2, 5}}}, LineWord::Upper, u"_PLine\r0,0\r0,5\r2,5\r\r"},
        CommandCase{"arc_through_three_points", Arc{{0, 58000}, {4000, 60000}, {8000, 58000}}, LineWord::Upper,
                    u"_arc\r0,58000\r4000,60000\r8000,58000\r"},
        CommandCase{"numbers_in_the_cad_format", Line{{0.1 + 0.2, 1e-6}, {1234567.25, -0.5}}, LineWord::Upper,
                    u"_LINE\r0.3,1E-6\r1234567.25,-0.5\r\r"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GroupCommandTest, ConcatenatesInOrder) {
    const ShapeGroup group{{Line{{0, 0}, {1, 0}}, Line{{1, 0}, {1, 1}}}, LineWord::Mixed};
    EXPECT_EQ(GroupCommand(group), u"_Line\r0,0\r1,0\r\r_Line\r1,0\r1,1\r\r");
}

}  // namespace
}  // namespace oudan
