/*
 * Checks the exact command text that each drawing and setting primitive sends to the CAD host
 * through CadLink. Each test runs on a headless platform whose transcript records every send and
 * wait, with a FakeCad window on its desktop. PrimitivesTest builds that setup, and Sent() turns
 * the transcript into one string per send or per "<wait N>" step. The parameterised cases compare
 * whole step lists. The other tests cover handing the foreground back, a closed CAD window,
 * polylines split at 255 characters, out-of-range vertex indices, and the text and layer helpers.
 */
#include "cadlink/primitives.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "cadlink/command_text.h"
#include "fake_cad.h"
#include "platform/headless/services.h"

namespace cadlink {
namespace {

using platform::headless::HeadlessPlatform;
using testing::FakeCad;
using testing::SendsAndWaits;
using testing::TempRoot;
using Steps = std::vector<std::u16string>;

class PrimitivesTest : public ::testing::Test {
  protected:
    // Members are built in declaration order: the temp root exists before the platform that lives
    // under it, and the platform exists before the link and the FakeCad that use its services and
    // desktop.
    TempRoot root;
    HeadlessPlatform platform{root.Path()};
    CadLink cad{platform.services(), u"Kandoria2025"};
    FakeCad ijcad{platform.desktop};

    // Gives one entry per recorded send and one "<wait N>" entry per wait, in order, so a case can
    // assert both what was sent and where the link paused.
    Steps Sent() const { return SendsAndWaits(platform.transcript); }
};

// name becomes the generated test name, draw runs against the fixture's link, and steps is the
// full list Sent() must equal afterwards.
struct PrimitiveCase {
    const char* name;
    std::function<void(CadLink&)> draw;
    Steps steps;
};

class PrimitiveStringsTest : public PrimitivesTest, public ::testing::WithParamInterface<PrimitiveCase> {};

TEST_P(PrimitiveStringsTest, SendsExactlyAndWaits) {
    GetParam().draw(cad);
    EXPECT_EQ(Sent(), GetParam().steps);
}

// Only the layer, colour and linetype settings add a "<wait 80>" after their sends; drawings and
// the lineweight do not. A cross of size 5 at 10,20 is two lines, 15,20 to 5,20 and 10,25 to
// 10,15. An empty angle sends a bare Enter. CR, LF and the like in a text become blanks, so
// "A\r_ERASE\rALL\r\n" cannot end -TEXT early.
INSTANTIATE_TEST_SUITE_P(
    Operations,
    PrimitiveStringsTest,
    ::testing::Values(
        PrimitiveCase{"Point", [](CadLink& c) { DrawPoint(c, 1234.5, 678, 0); }, {u"_POINT\r1234.5,678,0\r"}},
        PrimitiveCase{"Line", [](CadLink& c) { DrawLine(c, 1, 2, -3.25, 4); }, {u"_LINE\r1,2\r-3.25,4\r\r"}},
        PrimitiveCase{"Cross",
                      [](CadLink& c) { DrawCross(c, 10, 20, 5); },
                      {u"_LINE\r15,20\r5,20\r\r_LINE\r10,25\r10,15\r\r"}},
        PrimitiveCase{"CrossOfNoSize",
                      [](CadLink& c) { DrawCross(c, 10, 20, 0); },
                      {u"_LINE\r10,20\r10,20\r\r_LINE\r10,20\r10,20\r\r"}},
        PrimitiveCase{"Rectangle",
                      [](CadLink& c) { DrawRectangle(c, 0, 0, 100, 50.5); },
                      {u"_rectang\r0,0\r100,50.5\r"}},
        PrimitiveCase{"Circle", [](CadLink& c) { DrawCircle(c, 1, 2, 3.5); }, {u"_CIRCLE\r1,2\rD\r3.5\r"}},
        PrimitiveCase{"NumberCircle",
                      [](CadLink& c) { DrawNumberCircle(c, 1, 2, u"500"); },
                      {u"_CIRCLE\r1,2\rT\r500\r"}},
        PrimitiveCase{"Arc", [](CadLink& c) { DrawArc(c, 0, 0, 1, 1, 2, 0); }, {u"_arc\r0,0\r1,1\r2,0\r"}},
        PrimitiveCase{"Text",
                      [](CadLink& c) { DrawText(c, u"BL", u"100", u"0", 1.5, -2, u"No.1"); },
                      {u"-TEXT\rJ\rBL\r1.5,-2\r100\r0\rNo.1\r"}},
        PrimitiveCase{"TextWithDefaultAngle",
                      [](CadLink& c) { DrawText(c, u"L", u"2.5", u"", 0, 0, u"鉄塔"); },
                      {u"-TEXT\rJ\rL\r0,0\r2.5\r\r鉄塔\r"}},
        PrimitiveCase{"TextCannotEndTheCommand",
                      [](CadLink& c) { DrawText(c, u"MC", u"500", u"0", 0, 0, u"A\r_ERASE\rALL\r\n"); },
                      {u"-TEXT\rJ\rMC\r0,0\r500\r0\rA _ERASE ALL  \r"}},
        PrimitiveCase{"Layer", [](CadLink& c) { MakeLayer(c, u"0"); }, {u"-LAYER\rm\r0\r\r", u"<wait 80>"}},
        PrimitiveCase{"Color",
                      [](CadLink& c) { SetCurrentColor(c, u"BYLAYER"); },
                      {u"-COLOR\rBYLAYER\r", u"<wait 80>"}},
        PrimitiveCase{"Linetype",
                      [](CadLink& c) { SetCurrentLinetype(c, u"DASHED", u"300"); },
                      {u"CELTYPE\rDASHED\r", u"<wait 80>", u"CELTSCALE\r300\r", u"<wait 80>"}},
        PrimitiveCase{"Lineweight", [](CadLink& c) { SetCurrentLineweight(c, u"-1"); }, {u"CELWEIGHT\r-1\r"}},
        PrimitiveCase{"ZoomAll", [](CadLink& c) { ZoomAll(c); }, {u"_Z\r_A\r"}},
        PrimitiveCase{"OsnapCoord", [](CadLink& c) { SetOsnapCoord(c); }, {u"_OSNAPCOORD\r2\r"}},
        PrimitiveCase{"PolylineOfOneVertex",
                      [](CadLink& c) {
                          // The last argument is the index of the last vertex to send, so 0 sends
                          // a single vertex followed by the Enter that ends the command.
                          const double xs[] = {1};
                          const double ys[] = {2};
                          DrawPolyline(c, xs, ys, 0);
                      },
                      {u"_PLine\r1,2\r\r"}},
        PrimitiveCase{"LinePlotCommand",
                      [](CadLink& c) {
                          // The optional last argument replaces the _PLine command word, so the
                          // same vertex list is sent as a _Line command.
                          const double xs[] = {1, 3};
                          const double ys[] = {2, 4};
                          DrawPolyline(c, xs, ys, 1, u"_Line");
                      },
                      {u"_Line\r1,2\r3,4\r\r"}}),
    [](const ::testing::TestParamInfo<PrimitiveCase>& info) { return std::string(info.param.name); });

// A plain DrawLine leaves the foreground at kNoWindow, and AfterSend::ActivateCad brings the CAD
// main window forward. After a reset, DrawNumberCircle brings it forward with no flag at all.
TEST_F(PrimitivesTest, TriangleToolVariantsHandTheForegroundBack) {
    DrawLine(cad, 0, 0, 1, 1);
    EXPECT_EQ(platform.desktop.Foreground(), platform::kNoWindow);
    DrawLine(cad, 0, 0, 1, 1, AfterSend::ActivateCad);
    EXPECT_EQ(platform.desktop.Foreground(), ijcad.main);
    platform.desktop.SetForegroundWindow(platform::kNoWindow);
    DrawNumberCircle(cad, 0, 0, u"500");
    EXPECT_EQ(platform.desktop.Foreground(), ijcad.main);
}

// With the CAD window closed, no command text is recorded, but MakeLayer's 80 ms wait still
// appears.
TEST_F(PrimitivesTest, NothingIsSentWithoutCad) {
    ijcad.Close();
    DrawPoint(cad, 1, 2, 3);
    MakeLayer(cad, u"0");
    EXPECT_EQ(Sent(), Steps{u"<wait 80>"});
}

// 40 vertices, each coordinate written with 12 characters: "100000.12345,200000.54321\r" is 26.
TEST_F(PrimitivesTest, LongPolylineIsSplitAt255Characters) {
    std::vector<double> xs;
    std::vector<double> ys;
    std::u16string all = u"_PLine\r";
    for (int i = 0; i < 40; ++i) {
        xs.push_back(100000.12345 + i);
        ys.push_back(200000.54321 + i);
        all += PointText(xs.back(), ys.back());
    }
    ASSERT_EQ(PointText(xs[0], ys[0]).size(), 26u);
    DrawPolyline(cad, xs, ys, 39);

    Steps pieces = platform.transcript.Texts("send");
    ASSERT_EQ(pieces.size(), 5u);
    std::vector<size_t> sizes;
    std::u16string joined;
    for (const auto& p : pieces) {
        sizes.push_back(p.size());
        joined += p;
    }
    // After the 7-character "_PLine\r", nine 26-character vertices make 241 and a tenth would make
    // 267. So the 40 vertices go as 9, 9, 9, 9 and 4, and the last piece also carries the closing
    // Enter (4 * 26 + 1 = 105).
    EXPECT_EQ(sizes, (std::vector<size_t>{7 + 9 * 26, 9 * 26, 9 * 26, 9 * 26, 4 * 26 + 1}));
    EXPECT_EQ(joined, all + u"\r");
    EXPECT_EQ(pieces.front().substr(0, 7), u"_PLine\r");
    // Only the pieces before the last are held to 255 characters and must not end in a double
    // Enter, since that would end the polyline early.
    for (size_t i = 0; i + 1 < pieces.size(); ++i) {
        EXPECT_LE(pieces[i].size(), 255u);
        EXPECT_NE(pieces[i].substr(pieces[i].size() - 2), u"\r\r") << "piece " << i;
    }
    EXPECT_EQ(pieces.back().substr(pieces.back().size() - 2), u"\r\r");
}

TEST_F(PrimitivesTest, PolylinePieceOfExactly255StaysWhole) {
    // "_PLine\r" (7) and 31 vertices of 8 characters make 255.
    std::vector<double> xs(32, 12);
    std::vector<double> ys(32, 4567);
    // Index 30 means 31 vertices: 7 + 31 * 8 = 255, and the closing Enter makes the single send
    // 256, so the closing Enter alone does not cause a split.
    DrawPolyline(cad, xs, ys, 30);
    ASSERT_EQ(platform.transcript.Texts("send").size(), 1u);
    EXPECT_EQ(platform.transcript.Texts("send")[0].size(), 256u);

    platform.transcript.Clear();
    // Index 31 means 32 vertices, or 263 characters. The first piece stops at 255 with 31
    // vertices, and the second piece holds the last vertex and the closing Enter.
    DrawPolyline(cad, xs, ys, 31);
    Steps pieces = platform.transcript.Texts("send");
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].size(), 255u);
    EXPECT_EQ(pieces[1], u"12,4567\r\r");
}

// ys has one element while index 1 asks for two vertices, so the call throws std::out_of_range
// before any text is sent.
TEST_F(PrimitivesTest, PolylineIndexBeyondTheCoordinatesIsRefused) {
    const double xs[] = {1, 2};
    const double ys[] = {1};
    EXPECT_THROW(DrawPolyline(cad, xs, ys, 1), std::out_of_range);
    EXPECT_TRUE(platform.transcript.Texts("send").empty());
}

struct SafeCase {
    const char16_t* text;
    const char16_t* safe;
};

class CommandSafeTextTest : public ::testing::TestWithParam<SafeCase> {};

// Each control character (CR, LF, tab, 0x1f) becomes one blank, so the length is unchanged; other
// characters, Japanese included, pass through as they are.
TEST_P(CommandSafeTextTest, ControlCharactersBecomeBlanks) {
    EXPECT_EQ(CommandSafeText(GetParam().text), GetParam().safe);
}

INSTANTIATE_TEST_SUITE_P(Texts,
                         CommandSafeTextTest,
                         ::testing::Values(SafeCase{u"No.1", u"No.1"},
                                           SafeCase{u"", u""},
                                           SafeCase{u"a\rb\nc\td\x1f", u"a b c d "},
                                           SafeCase{u"鉄塔 No.12 (東)", u"鉄塔 No.12 (東)"}));

TEST(CommandTextTest, SelectLayerCommand) {
    // The layer command uses "_-layer" with the m option and two Enters. PointText writes a small
    // value in exponent form with a capital E and ends with an Enter.
    EXPECT_EQ(SelectLayerCommand(u"三斜求積"), u"_-layer\rm\r三斜求積\r\r");
    EXPECT_EQ(PointText(-0.5, 1e-7), u"-0.5,1E-7\r");
}

}  // namespace
}  // namespace cadlink
