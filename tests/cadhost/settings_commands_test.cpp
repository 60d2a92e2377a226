// Layer, colour, linetype, lineweight and the system variables the tools set.
#include <gtest/gtest.h>

#include "tests/cadhost/host_fixture.h"

namespace cadhost::test {
namespace {

using namespace core;

// The m option both creates the layer and makes it current; the final Enter ends -LAYER.
TEST(SettingsCommandsTest, LayerOptionMakesTheLayerAndSetsItCurrent) {
    Host host;
    host.Send(u"-LAYER\rm\r2DPoint\r\r");
    EXPECT_EQ(host.Drawing().Current().layer, u"2DPoint");
    EXPECT_TRUE(host.cad.IsIdle());
    host.Send(u"-layer\rm\r2dpoint\r\r");  // names are case-insensitive: no second layer
    // Two layers means 0 plus 2DPoint: the lower-case name matched the existing layer, and its
    // first spelling was kept.
    EXPECT_EQ(host.Drawing().Layers().size(), 2u);
    EXPECT_EQ(host.Drawing().Current().layer, u"2DPoint");
}

TEST(SettingsCommandsTest, LayerShowsTheCurrentLayerAndTheOptionLine) {
    Host host;
    host.Send(u"-LAYER\rm\r平面\r\r-LAYER\r\r");
    std::u16string h = host.History();
    // The current-layer line must come straight before the options prompt.
    EXPECT_NE(h.find(u"現在の画層: 平面\r\nオプションを入力 ["), std::u16string::npos);
}

TEST(SettingsCommandsTest, LayerSetNewColourLinetypeLineweightAndOnOff) {
    Host host;
    // N makes A and B from one comma list, and S makes B current. C gives A colour 1, L gives B
    // DASHED, and LW 0.5 applies to every layer through *, which layer 0 shows as 50. OFF turns A
    // off, and the last Enter ends the command.
    host.Send(u"-LAYER\rN\rA,B\rS\rB\rC\r1\rA\rL\rDASHED\rB\rLW\r0.5\r*\rOFF\rA\r\r");
    const Drawing& d = host.Drawing();
    ASSERT_NE(d.FindLayer(u"A"), nullptr);
    EXPECT_EQ(d.Current().layer, u"B");
    EXPECT_EQ(d.FindLayer(u"A")->color, Color::Aci(1));
    EXPECT_EQ(d.FindLayer(u"B")->linetype, u"DASHED");
    EXPECT_EQ(d.FindLayer(u"0")->lineweight, 50);
    EXPECT_FALSE(d.FindLayer(u"A")->on);
    EXPECT_TRUE(host.cad.IsIdle());
}

TEST(SettingsCommandsTest, LayerRefusesBadNamesAndUnknownLayers) {
    Host host;
    // Each bad answer is reported and -LAYER keeps asking: a<b, the unknown layer none and the
    // keyword Q all fail without leaving the command, and the final Enter ends it.
    host.Send(u"-LAYER\rm\ra<b\rS\rnone\rQ\r\r");
    std::u16string h = host.History();
    EXPECT_NE(h.find(u"無効な画層名です。"), std::u16string::npos);
    EXPECT_NE(h.find(u"画層 \"none\" が見つかりません。"), std::u16string::npos);
    EXPECT_NE(h.find(u"無効なオプション キーワードです。"), std::u16string::npos);
    EXPECT_EQ(host.Drawing().Current().layer, u"0");
    EXPECT_TRUE(host.cad.IsIdle());
}

// typed is the answer to -COLOR's prompt; color is the current colour expected afterwards.
struct ColorCase {
    const char16_t* typed;
    Color color;
};

class ColorCommandTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ColorCommandTest, SetsTheCurrentColour) {
    Host host;
    host.Send(std::u16string(u"-COLOR\r") + GetParam().typed + u"\r");
    EXPECT_EQ(host.Drawing().Current().color, GetParam().color) << U8(GetParam().typed);
    EXPECT_TRUE(host.cad.IsIdle());
}

// T asks for red, green and blue, packed as 0xRRGGBB, so 10, 20, 30 become 0x0A, 0x14, 0x1E. A
// bare 255,0,0 is taken as a true colour too.
INSTANTIATE_TEST_SUITE_P(Names,
                         ColorCommandTest,
                         ::testing::Values(ColorCase{u"Yellow", Color::Aci(2)},
                                           ColorCase{u"Green", Color::Aci(3)},
                                           ColorCase{u"Cyan", Color::Aci(4)},
                                           ColorCase{u"red", Color::Aci(1)},
                                           ColorCase{u"赤", Color::Aci(1)},
                                           ColorCase{u"141", Color::Aci(141)},
                                           ColorCase{u"BYBLOCK", Color::ByBlock()},
                                           ColorCase{u"ByLayer", Color::ByLayer()},
                                           ColorCase{u"T\r10,20,30", Color::True(0x0A141E)},
                                           ColorCase{u"255,0,0", Color::True(0xFF0000)}));

TEST(SettingsCommandsTest, BadColourIsReportedAndTheCommandEnds) {
    Host host;
    // The refused colour ends -COLOR, so _POINT starts a new command instead of being read as
    // another colour.
    host.Send(u"-COLOR\rpurple\r_POINT\r1,1\r");
    EXPECT_NE(host.History().find(u"無効な色です。"), std::u16string::npos);
    EXPECT_EQ(host.Drawing().Current().color, Color::ByLayer());
    EXPECT_EQ(host.Drawing().Entities().size(), 1u);  // the next command was not swallowed
}

TEST(SettingsCommandsTest, LinetypeLoadsFromTheLibraryOnFirstUse) {
    Host host;
    EXPECT_FALSE(host.Drawing().IsLinetypeLoaded(u"CENTER2"));
    // The lower-case answer is stored as CENTER2, and the linetype is loaded on this first use.
    host.Send(u"CELTYPE\rcenter2\r");
    EXPECT_EQ(host.Drawing().Current().linetype, u"CENTER2");
    EXPECT_TRUE(host.Drawing().IsLinetypeLoaded(u"CENTER2"));
    // An unknown linetype is reported, and the current linetype stays as it was.
    host.Send(u"CELTYPE\rWAVY\r");
    EXPECT_NE(host.History().find(u"線種 \"WAVY\" が見つかりません。"), std::u16string::npos);
    EXPECT_EQ(host.Drawing().Current().linetype, u"CENTER2");
}

TEST(SettingsCommandsTest, LinetypeCommandLoadsAndSets) {
    Host host;
    // L loads both names of the comma list and S sets HIDDEN. The history shows the linetype
    // current before the change as ByLayer.
    host.Send(u"-LINETYPE\rL\rHIDDEN,DOTX2\rS\rHIDDEN\r\r");
    EXPECT_EQ(host.Drawing().Current().linetype, u"HIDDEN");
    EXPECT_TRUE(host.Drawing().IsLinetypeLoaded(u"DOTX2"));
    EXPECT_NE(host.History().find(u"現在の線種: \"ByLayer\""), std::u16string::npos);
    EXPECT_TRUE(host.cad.IsIdle());
}

// send is the whole typed input; lineweight is the current value expected afterwards.
struct WeightCase {
    const char16_t* send;
    int lineweight;
};

class LineweightTest : public ::testing::TestWithParam<WeightCase> {};

TEST_P(LineweightTest, SetsTheCurrentLineweight) {
    Host host;
    host.Send(GetParam().send);
    EXPECT_EQ(host.Drawing().Current().lineweight, GetParam().lineweight) << U8(GetParam().send);
    EXPECT_TRUE(host.cad.IsIdle());
}

// -LWEIGHT takes millimetres (0.35 gives 35), while CELWEIGHT takes the stored number itself. A
// value just off 30 rounds to 30 and 14 goes to 13. Both the refused 300 and the empty -LWEIGHT
// answer leave -1.
INSTANTIATE_TEST_SUITE_P(Values,
                         LineweightTest,
                         ::testing::Values(WeightCase{u"CELWEIGHT\r25\r", 25},
                                           WeightCase{u"CELWEIGHT\r-2\r", -2},
                                           WeightCase{u"CELWEIGHT\r-3\r", -3},
                                           WeightCase{u"CELWEIGHT\r30.000000000000004\r", 30},
                                           WeightCase{u"CELWEIGHT\r14\r", 13},   // the nearest standard weight
                                           WeightCase{u"CELWEIGHT\r300\r", -1},  // refused
                                           WeightCase{u"-LWEIGHT\r0.35\r", 35},
                                           WeightCase{u"-LWEIGHT\rByBlock\r", -2},
                                           WeightCase{u"-LWEIGHT\r\r", -1}));

TEST(SettingsCommandsTest, VariablesShowTheirValueAndKeepItOnEmptyAnswer) {
    Host host;
    // QAFLAGS gets an empty answer and keeps 0, and _OSNAPCOORD shows that the underscore prefix
    // works for variables too. The second CELTSCALE's empty answer keeps 20, which its prompt
    // shows as 20.0000.
    host.Send(u"QAFLAGS\r\r_OSNAPCOORD\r2\rCELTSCALE\r20\rCELTSCALE\r\r");
    EXPECT_EQ(host.Drawing().Current().linetypeScale, 20);
    EXPECT_EQ(host.Drawing().Current().osnapCoord, 2);
    EXPECT_NE(host.History().find(u"QAFLAGS の新しい値を入力 <0>: "), std::u16string::npos);
    EXPECT_NE(host.History().find(u"CELTSCALE の新しい値を入力 <20.0000>: "), std::u16string::npos);
    EXPECT_TRUE(host.cad.IsIdle());
}

TEST(SettingsCommandsTest, BadVariableValuesAreReportedAndTheCommandEnds) {
    Host host;
    // Each bad value ends its command with a message, leaving linetypeScale at 1, and the trailing
    // _POINT still runs.
    host.Send(u"CELTSCALE\r0\rCELTSCALE\rabc\rOSNAPCOORD\r5\r_POINT\r1,1\r");
    std::u16string h = host.History();
    EXPECT_NE(h.find(u"値は正で 0 以外でなければなりません。"), std::u16string::npos);
    EXPECT_NE(h.find(u"数値が必要です。"), std::u16string::npos);
    EXPECT_NE(h.find(u"0 から 2 までの整数を入力してください。"), std::u16string::npos);
    EXPECT_EQ(host.Drawing().Current().linetypeScale, 1);
    EXPECT_EQ(host.Drawing().Entities().size(), 1u);
}

TEST(SettingsCommandsTest, ZoomAllFitsTheDrawing) {
    Host host;
    // Zoom all sets the view to the extent of the one line, from -5,2 to 40,30.
    host.Send(u"_LINE\r-5,2\r40,30\r\r_Z\r_A\r");
    EXPECT_TRUE(host.cad.IsIdle());
    const View& v = host.Drawing().CurrentView();
    ASSERT_TRUE(v.valid);
    EXPECT_EQ(v.box.min, (Vec2{-5, 2}));
    EXPECT_EQ(v.box.max, (Vec2{40, 30}));
    // A window zoom to 0,0–10,10 is followed by P, which brings back the view before it, the one
    // fitted to the line.
    host.Send(u"ZOOM\rW\r0,0\r10,10\rZOOM\rP\r");
    EXPECT_EQ(host.Drawing().CurrentView().box.max, (Vec2{40, 30}));
}

}  // namespace
}  // namespace cadhost::test
