// The drawing commands with the answers in the order the tools send them.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/cadhost/host_fixture.h"

namespace cadhost::test {
namespace {

using namespace core;

// One answer carries x, y and z, and the first object made gets number 1.
TEST(DrawingCommandsTest, PointTakesThreeCoordinates) {
    Host host;
    host.Send(u"_POINT\r1234.5,678,0\r");
    ASSERT_EQ(host.Drawing().Entities().size(), 1u);
    EXPECT_EQ(std::get<PointShape>(host.Last().shape).at, (Vec3{1234.5, 678, 0}));
    EXPECT_EQ(host.Last().number, 1);
}

// Two LINE commands in one send, each ended by an empty answer, make a cross of arm length 1
// around (10,20). The numbers follow creation order.
TEST(DrawingCommandsTest, CrossIsTwoLinesInOneSend) {
    Host host;
    host.Send(u"_LINE\r11,20\r9,20\r\r_LINE\r10,21\r10,19\r\r");
    const auto& all = host.Drawing().Entities();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(std::get<LineShape>(all[0].shape).from, (Vec3{11, 20, 0}));
    EXPECT_EQ(std::get<LineShape>(all[1].shape).to, (Vec3{10, 19, 0}));
    EXPECT_EQ(all[1].number, 2);
}

// Segments (0,0)→(10,0), (10,0)→(10,10) and then the C-closing (10,10)→(0,0): three lines. C also
// ends the command.
TEST(DrawingCommandsTest, LineChainMakesOneLinePerSegmentAndCloses) {
    Host host;
    host.Send(u"_Line\r0,0\r10,0\r10,10\rC\r");
    EXPECT_EQ(host.Drawing().Entities().size(), 3u);
    EXPECT_EQ(std::get<LineShape>(host.Last().shape).to, (Vec3{0, 0, 0}));
    EXPECT_TRUE(host.cad.IsIdle());
}

// U removes segment 2, (10,0)→(10,10), and the chain continues from (10,0). The next segment gets
// number 3, and 2 stays unused, so two objects are live.
TEST(DrawingCommandsTest, UndoInsideLineTakesTheLastSegmentBack) {
    Host host;
    host.Send(u"_LINE\r0,0\r10,0\r10,10\rU\r20,20\r\r");
    EXPECT_EQ(host.Drawing().LiveCount(), 2u);
    EXPECT_EQ(host.Drawing().FindEntity(2), nullptr);
    EXPECT_EQ(std::get<LineShape>(host.Drawing().FindEntity(3)->shape).to, (Vec3{20, 20, 0}));
}

// One vertex followed by an empty answer ends the command without drawing. The second command in
// the same send is then read as a new command.
TEST(DrawingCommandsTest, SingleVertexLineOrPolylineMakesNothing) {
    Host host;
    host.Send(u"_Line\r5,5\r\r_PLine\r5,5\r\r");
    EXPECT_TRUE(host.Drawing().Entities().empty());
    EXPECT_TRUE(host.cad.IsIdle());
}

// Opposite corners (0,0) and (20,10) expand to four vertices, starting at the first corner and
// stepping along x first. The closed flag is set.
TEST(DrawingCommandsTest, RectangleIsAClosedPolylineThroughTheCorners) {
    Host host;
    host.Send(u"_rectang\r0,0\r20,10\r");
    const auto& p = std::get<PolylineShape>(host.Last().shape);
    EXPECT_TRUE(p.closed);
    EXPECT_EQ(p.vertices, (std::vector<Vec2>{{0, 0}, {20, 0}, {20, 10}, {0, 10}}));
}

// The polyline's state outlives each Input call. Nothing is added until the empty answer ends it,
// and five vertices then make one open polyline.
TEST(DrawingCommandsTest, PolylineContinuesAcrossSends) {
    Host host;
    host.Send(u"_PLine\r0,0\r1,0\r");
    host.Send(u"1,1\r0,1\r");
    EXPECT_TRUE(host.Drawing().Entities().empty());
    host.Send(u"0,2\r\r");
    ASSERT_EQ(host.Drawing().Entities().size(), 1u);
    const auto& p = std::get<PolylineShape>(host.Last().shape);
    EXPECT_EQ(p.vertices.size(), 5u);
    EXPECT_FALSE(p.closed);
}

// One circle send with the centre and radius it must produce.
struct CircleCase {
    const char16_t* send;
    Vec2 center;
    double radius;
};

class CircleTest : public ::testing::TestWithParam<CircleCase> {};

TEST_P(CircleTest, MakesTheCircle) {
    Host host;
    host.Send(GetParam().send);
    ASSERT_EQ(host.Drawing().Entities().size(), 1u) << U8(GetParam().send);
    const auto& c = std::get<CircleShape>(host.Last().shape);
    EXPECT_EQ(c.center, GetParam().center);
    EXPECT_NEAR(c.radius, GetParam().radius, 1e-9);
    EXPECT_TRUE(host.cad.IsIdle());
}

// D takes a diameter (50 gives 25), T and a bare number take a radius, and a point answer gives
// the distance as radius ((3,4) gives 5). 2P uses the ends of a diameter, centred at (5,0). 3P
// fits the circle through three points, here the unit circle.
INSTANTIATE_TEST_SUITE_P(Forms,
                         CircleTest,
                         ::testing::Values(CircleCase{u"_CIRCLE\r100,200\rD\r50\r", {100, 200}, 25},
                                           // the triangle tool's number circle: "T" and its radius
                                           CircleCase{u"_CIRCLE\r10,20\rT\r500\r", {10, 20}, 500},
                                           CircleCase{u"_CIRCLE\r0,0\r7.5\r", {0, 0}, 7.5},
                                           CircleCase{u"_CIRCLE\r0,0\r3,4\r", {0, 0}, 5},
                                           CircleCase{u"_CIRCLE\r2P\r0,0\r10,0\r", {5, 0}, 5},
                                           CircleCase{u"_CIRCLE\r3P\r1,0\r0,1\r-1,0\r", {0, 0}, 1}));

// A zero diameter is refused with a message in the history and the same question asked again. The
// next answer, 4, then completes the circle.
TEST(DrawingCommandsTest, CircleRefusesAZeroRadiusAndAsksAgain) {
    Host host;
    host.Send(u"_CIRCLE\r0,0\rD\r0\r");
    EXPECT_TRUE(host.Drawing().Entities().empty());
    EXPECT_NE(host.History().find(u"値は正で 0 以外でなければなりません。"), std::u16string::npos);
    host.Send(u"4\r");
    EXPECT_EQ(host.Drawing().Entities().size(), 1u);
}

// The first arc goes from 0° to 180° through 90°. The second starts at 180° and passes 90° before
// ending at 0°, yet both store start 0 and end 180, so the arc is always stored counter-clockwise.
TEST(DrawingCommandsTest, ArcThroughThreePointsRunsCounterClockwise) {
    Host host;
    host.Send(u"_arc\r10,0\r0,10\r-10,0\r");  // upper half, drawn left-turning
    const auto& a = std::get<ArcShape>(host.Last().shape);
    EXPECT_NEAR(a.center.x, 0, 1e-9);
    EXPECT_NEAR(a.center.y, 0, 1e-9);
    EXPECT_NEAR(a.radius, 10, 1e-9);
    EXPECT_NEAR(a.startDeg, 0, 1e-9);
    EXPECT_NEAR(a.endDeg, 180, 1e-9);
    host.Send(u"_arc\r-10,0\r0,10\r10,0\r");  // the same half drawn right-turning
    const auto& b = std::get<ArcShape>(host.Last().shape);
    EXPECT_NEAR(b.startDeg, 0, 1e-9);
    EXPECT_NEAR(b.endDeg, 180, 1e-9);
}

// Three collinear points define no circle. The end point is asked again, shown by the prompt left
// on the command line, and a point off the line then makes the arc.
TEST(DrawingCommandsTest, ArcOnALineIsRefusedAndTheEndAskedAgain) {
    Host host;
    host.Send(u"_arc\r0,0\r1,1\r2,2\r");
    EXPECT_TRUE(host.Drawing().Entities().empty());
    EXPECT_EQ(host.cad.CommandLineText(), u"円弧の終点の位置を指定: ");
    host.Send(u"2,0\r");
    EXPECT_EQ(host.Drawing().Entities().size(), 1u);
}

struct TextCase {
    const char16_t* send;
    Justify justify;
    Vec2 at;
    double height;
    double angle;
    const char16_t* text;
};

class TextTest : public ::testing::TestWithParam<TextCase> {};

// Every field of the text is compared exactly with the case.
TEST_P(TextTest, MakesTheText) {
    const TextCase& c = GetParam();
    Host host;
    host.Send(c.send);
    ASSERT_EQ(host.Drawing().Entities().size(), 1u) << U8(c.send);
    const auto& t = std::get<TextShape>(host.Last().shape);
    EXPECT_EQ(t.justify, c.justify);
    EXPECT_EQ(t.at, c.at);
    EXPECT_EQ(t.height, c.height);
    EXPECT_EQ(t.angleDeg, c.angle);
    EXPECT_EQ(t.text, c.text);
    EXPECT_TRUE(host.cad.IsIdle());
}

// The cases cover several rules. Without J the justification is Left, and the J code is read in
// any case ("bl"). An empty height gives 2.5 and an empty angle gives 0. The text answer is kept
// as typed, commas and outer blanks included. TEXT without the dash works the same, and a negative
// angle is kept.
INSTANTIATE_TEST_SUITE_P(
    Forms,
    TextTest,
    ::testing::Values(
        // ground height: no justification, empty angle
        TextCase{u"-TEXT\r100.1,200.1\r0.2\r\r12.300\r", Justify::Left, {100.1, 200.1}, 0.2, 0, u"12.300"},
        TextCase{u"-TEXT\rJ\rBL\r10,20\r100\r\rNo.1\r", Justify::BL, {10, 20}, 100, 0, u"No.1"},
        TextCase{u"-TEXT\rJ\rBC\r0,0\r500\r45\r12.34\r", Justify::BC, {0, 0}, 500, 45, u"12.34"},
        TextCase{u"-TEXT\rJ\rMC\r5,5\r500\r0\r番号\r", Justify::MC, {5, 5}, 500, 0, u"番号"},
        TextCase{u"-TEXT\rJ\rMR\r5,5\r500\r0\r1,234.56\r", Justify::MR, {5, 5}, 500, 0, u"1,234.56"},
        TextCase{u"-TEXT\rJ\rL\r11500,21000\r250\r0\r高圧引込線\r",
                 Justify::Left,
                 {11500, 21000},
                 250,
                 0,
                 u"高圧引込線"},
        TextCase{u"-TEXT\rJ\rbl\r1,1\r\r\rdefault height\r", Justify::BL, {1, 1}, 2.5, 0, u"default height"},
        TextCase{u"TEXT\r0,0\r1\r-30\r  blanks kept \r", Justify::Left, {0, 0}, 1, -30, u"  blanks kept "}));

// "m" makes the layer and makes it current, and the empty answer ends -LAYER. The text then takes
// that layer, which stays current and is in the layer table.
TEST(DrawingCommandsTest, StationNameSendPutsTheTextOnItsLayer) {
    Host host;
    host.Send(u"_-layer\rm\r点名\r\r-TEXT\rJ\rBL\r1000.1,1999.75\r0.2\r\rP-1\r");
    ASSERT_EQ(host.Drawing().Entities().size(), 1u);
    EXPECT_EQ(host.Last().props.layer, u"点名");
    EXPECT_EQ(host.Drawing().Current().layer, u"点名");
    ASSERT_NE(host.Drawing().FindLayer(u"点名"), nullptr);
}

// An empty text answer ends the command and creates nothing.
TEST(DrawingCommandsTest, EmptyTextMakesNothing) {
    Host host;
    host.Send(u"-TEXT\r0,0\r1\r0\r\r");
    EXPECT_TRUE(host.Drawing().Entities().empty());
    EXPECT_TRUE(host.cad.IsIdle());
}

struct DimCase {
    const char16_t* send;
    bool vertical;
    double measurement;
    const char16_t* text;
    Vec2 lineAt;
};

class DimLinearTest : public ::testing::TestWithParam<DimCase> {};

TEST_P(DimLinearTest, MakesTheDimension) {
    const DimCase& c = GetParam();
    Host host;
    host.Send(c.send);
    ASSERT_EQ(host.Drawing().Entities().size(), 1u) << U8(c.send);
    const auto& d = std::get<DimensionShape>(host.Last().shape);
    EXPECT_EQ(d.vertical, c.vertical);
    EXPECT_DOUBLE_EQ(d.measurement, c.measurement);
    EXPECT_EQ(d.text, c.text);
    EXPECT_EQ(d.lineAt, c.lineAt);
    EXPECT_TRUE(host.cad.IsIdle());
}

INSTANTIATE_TEST_SUITE_P(
    Forms,
    DimLinearTest,
    ::testing::Values(
        // pile length, not capped: vertical, line 3000 to the left of the first origin
        DimCase{u"DIMLINEAR\r-1000,0\r-750,-12000\rV\r-3000\r", true, 12000, u"12000", {-4000, 0}},
        // capped: the drawn 18000 labelled with the full length
        DimCase{u"DIMLINEAR\r-1000,0\r-750,-18000\rV\rT\r25000\r-3000\r", true, 18000, u"25000", {-4000, 0}},
        DimCase{u"DIMLINEAR\r1000,0\r750,-12000\rV\r3000\r", true, 12000, u"12000", {4000, 0}},
        // pile diameter with the prefix set
        DimCase{u"DIMPOST\rΦ<>\rDIMLINEAR\r-750,-12000\r750,-12000\rH\r2000\r", false, 1500, u"Φ1500", {-750, -10000}},
        DimCase{u"DIMPOST\rΦ<>\rDIMPOST\r<>\rDIMLINEAR\r0,0\r12.5,0\rH\r5\r", false, 12.5, u"12.5", {0, 5}},
        DimCase{u"DIMPOST\rmm\rDIMLINEAR\r0,0\r10,3\r5,8\r", false, 10, u"10mm", {5, 8}},
        DimCase{u"DIMLINEAR\r0,0\r3,10\r8,5\r", true, 10, u"10", {8, 5}}));

// Each object copies the settings current when it is made. The line keeps layer, linetype, scale,
// weight and Yellow (stored as Aci(2)) after the reset send, while the point made afterwards gets
// the reset values.
TEST(DrawingCommandsTest, ObjectsTakeTheSettingsCurrentWhenMade) {
    Host host;
    host.Send(u"_-layer\rm\r三斜求積\r\r");
    host.Send(u"CELTYPE\rDASHED2\r");
    host.Send(u"CELTSCALE\r300\r");
    host.Send(u"CELWEIGHT\r13\r");
    host.Send(u"-COLOR\rYellow\r");
    host.Send(u"_LINE\r0,0\r1,1\r\r");
    host.Send(u"CELTYPE\rByLayer\rCELWEIGHT\r-1\r-COLOR\rByLayer\r-LAYER\rm\r0\r\r");
    host.Send(u"_POINT\r0,0,0\r");
    const Entity& line = host.Drawing().Entities()[0];
    EXPECT_EQ(line.props.layer, u"三斜求積");
    EXPECT_EQ(line.props.linetype, u"DASHED2");
    EXPECT_EQ(line.props.linetypeScale, 300);
    EXPECT_EQ(line.props.lineweight, 13);
    EXPECT_EQ(line.props.color, Color::Aci(2));
    const Entity& point = host.Drawing().Entities()[1];
    EXPECT_EQ(point.props.layer, u"0");
    EXPECT_EQ(point.props.linetype, u"ByLayer");
    EXPECT_EQ(point.props.lineweight, -1);
    EXPECT_EQ(point.props.color, Color::ByLayer());
}

// @5,0 from (10,10) gives (15,10). @5<90 from there gives (15,15), compared with a tolerance
// because the polar conversion is done in floating point.
TEST(DrawingCommandsTest, RelativeAndPolarPointsStartFromTheLastPoint) {
    Host host;
    host.Send(u"_LINE\r10,10\r@5,0\r@5<90\r\r");
    const auto& all = host.Drawing().Entities();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(std::get<LineShape>(all[0].shape).to, (Vec3{15, 10, 0}));
    const auto& second = std::get<LineShape>(all[1].shape);
    EXPECT_NEAR(second.to.x, 15, 1e-9);
    EXPECT_NEAR(second.to.y, 15, 1e-9);
}

// Exponent forms with either sign are read as numbers, so 2.5E+3 becomes 2500.
TEST(DrawingCommandsTest, ExponentFormNumbersAreRead) {
    Host host;
    host.Send(u"_POINT\r1E-6,-2.5E+3,0\r");
    EXPECT_EQ(std::get<PointShape>(host.Last().shape).at, (Vec3{1e-6, -2500, 0}));
}

}  // namespace
}  // namespace cadhost::test
