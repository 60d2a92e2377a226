/*
 * Checks the command text the label helpers send to the CAD for a given PlotContext. It covers the
 * layer each plot kind selects, how station names, ground heights and level marks are placed and
 * sized in metre (UnitMode 1) and millimetre (UnitMode 2) drawings, and how carriage returns in a
 * name are kept from running commands. Each test compares the full ordered list of sends and waits
 * that SendsAndWaits takes from the transcript.
 */
#include "cadlink/labels.h"

#include <gtest/gtest.h>

#include "fake_cad.h"
#include "platform/headless/services.h"

namespace cadlink {
namespace {

using platform::headless::HeadlessPlatform;
using testing::FakeCad;
using testing::SendsAndWaits;
using testing::TempRoot;
using Steps = std::vector<std::u16string>;

// Member order matters: platform needs root's path, and cad and ijcad need platform.
class LabelsTest : public ::testing::Test {
  protected:
    TempRoot root;
    HeadlessPlatform platform{root.Path()};
    CadLink cad{platform.services(), u"Kandoria2025"};
    FakeCad ijcad{platform.desktop};

    Steps Sent() const { return SendsAndWaits(platform.transcript); }
};

struct LayerCase {
    int plotKind;
    const char16_t* savedLayer;
    const char16_t* layer;
};

class PlotLayerTest : public LabelsTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(PlotLayerTest, LayerOfThePlotKind) {
    PlotContext context;
    context.PlotKind = GetParam().plotKind;
    context.SavedLayer = GetParam().savedLayer;
    MakePlotLayer(cad, context);
    EXPECT_EQ(Sent(), Steps{u"-layer\rm\r" + std::u16string(GetParam().layer) + u"\r\r"});
}

// Kind 0 uses SavedLayer when it is set and otherwise Temp. Kind 100 with a saved layer still gets
// Temp, so only kind 0 reads it. 2, 5 and 7 share one layer, 8 and 9 share another, and unlisted
// kinds such as 13, 100 and -1 fall back to Temp.
INSTANTIATE_TEST_SUITE_P(Kinds,
                         PlotLayerTest,
                         ::testing::Values(LayerCase{0, u"", u"Temp"},
                                           LayerCase{0, u"基準", u"基準"},
                                           LayerCase{1, u"基準", u"2DPoint"},
                                           LayerCase{2, u"", u"平面"},
                                           LayerCase{5, u"", u"平面"},
                                           LayerCase{7, u"", u"平面"},
                                           LayerCase{8, u"", u"Warikomi"},
                                           LayerCase{9, u"", u"Warikomi"},
                                           LayerCase{10, u"", u"断面"},
                                           LayerCase{11, u"", u"WAKU"},
                                           LayerCase{12, u"", u"Table"},
                                           LayerCase{13, u"", u"Temp"},
                                           LayerCase{100, u"基準", u"Temp"},
                                           LayerCase{-1, u"", u"Temp"}));

struct NameCase {
    int unitMode;
    int sectionKind;
    double x;
    double y;
    const char16_t* text;
};

class StationNameTest : public LabelsTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(StationNameTest, NameOnItsLayerInOneSend) {
    PlotContext context;
    context.UnitMode = GetParam().unitMode;
    context.SectionKind = GetParam().sectionKind;
    DrawStationName(cad, context, u"No.1", GetParam().x, GetParam().y);
    EXPECT_EQ(Sent(), Steps{GetParam().text});
}

// The text's base point is (x + 0.1, y − 0.25) in metres or (x + 100, y − 250) in millimetres. The
// height depends on the section kind: 0.2, 0.8 or 0.25 in metres and 100, 800 or 2500 in
// millimetres. Kind 0 gives 100, not 200, so millimetre heights are not simply the metre ones
// times 1000.
INSTANTIATE_TEST_SUITE_P(
    Sizes,
    StationNameTest,
    ::testing::Values(NameCase{1, 0, 10, 20, u"_-layer\rm\r点名\r\r-TEXT\rJ\rBL\r10.1,19.75\r0.2\r\rNo.1\r"},
                      NameCase{1, 1, 10, 20, u"_-layer\rm\r点名\r\r-TEXT\rJ\rBL\r10.1,19.75\r0.8\r\rNo.1\r"},
                      NameCase{1, 3, 10, 20, u"_-layer\rm\r点名\r\r-TEXT\rJ\rBL\r10.1,19.75\r0.8\r\rNo.1\r"},
                      NameCase{1, 4, 10, 20, u"_-layer\rm\r点名\r\r-TEXT\rJ\rBL\r10.1,19.75\r0.25\r\rNo.1\r"},
                      NameCase{1, 2, 10, 20, u"_-layer\rm\r点名\r\r-TEXT\rJ\rBL\r10.1,19.75\r0.2\r\rNo.1\r"},
                      NameCase{2, 0, 1000, 2000, u"_-layer\rm\r点名\r\r-TEXT\rJ\rBL\r1100,1750\r100\r\rNo.1\r"},
                      NameCase{2, 1, 1000, 2000, u"_-layer\rm\r点名\r\r-TEXT\rJ\rBL\r1100,1750\r800\r\rNo.1\r"},
                      NameCase{2, 4, 1000, 2000, u"_-layer\rm\r点名\r\r-TEXT\rJ\rBL\r1100,1750\r2500\r\rNo.1\r"},
                      NameCase{2, 5, 1000, 2000, u"_-layer\rm\r点名\r\r-TEXT\rJ\rBL\r1100,1750\r100\r\rNo.1\r"}));

TEST_F(LabelsTest, StationNameFromAFileCannotRunCommands) {
    PlotContext context;
    DrawStationName(cad, context, u"P1\r_ERASE\r", 0, 0);
    // Each carriage return in the name becomes a space, so "_ERASE" ends up as text. A default
    // context gives the metre offsets and height 0.2.
    EXPECT_EQ(Sent(), Steps{u"_-layer\rm\r点名\r\r-TEXT\rJ\rBL\r0.1,-0.25\r0.2\r\rP1 _ERASE \r"});
}

TEST_F(LabelsTest, GroundHeightWithThreeDecimals) {
    PlotContext metres;
    metres.UnitMode = 1;
    DrawGroundHeight(cad, metres, 10, 20, 12.3);
    PlotContext millimetres;
    millimetres.UnitMode = 2;
    DrawGroundHeight(cad, millimetres, 1000, 2000, 5);
    // The layer is H. The text sits at (x + 0.1, y + 0.1) in metres or (x + 100, y + 100) in
    // millimetres, with height 0.2 or 100, and the value is shown with three decimals.
    EXPECT_EQ(Sent(), (Steps{u"_-layer\rm\rH\r\r-TEXT\r10.1,20.1\r0.2\r\r12.300\r",
                             u"_-layer\rm\rH\r\r-TEXT\r1100,2100\r100\r\r5.000\r"}));
}

struct LevelCase {
    int unitMode;
    double level;
    Steps steps;
};

class LevelMarkTest : public LabelsTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelMarkTest, ColourCrossAndText) {
    PlotContext context;
    context.UnitMode = GetParam().unitMode;
    // Millimetre drawings get coordinates 100 times larger, so the expected offsets stay readable.
    DrawLevelMark(cad, context, GetParam().unitMode == 2 ? 1000 : 10, GetParam().unitMode == 2 ? 2000 : 20,
                  GetParam().level);
    EXPECT_EQ(Sent(), GetParam().steps);
}

// Each row expects a colour command, an 80 wait and a cross of two lines reaching 0.1 (or 100)
// either side of the point. Then comes a text at the cross's upper right with height 0.15 (or
// 150), showing the level without padding. The 12.5 row expects yellow and no text. UnitMode 0
// gives a zero-size cross and an empty height.
INSTANTIATE_TEST_SUITE_P(
    Levels,
    LevelMarkTest,
    ::testing::Values(
        LevelCase{
            2,
            12.5,
            {u"-COLOR\rYellow\r", u"<wait 80>", u"_LINE\r1100,2000\r900,2000\r\r_LINE\r1000,2100\r1000,1900\r\r"}},
        LevelCase{2,
                  13,
                  {u"-COLOR\rCyan\r", u"<wait 80>", u"_LINE\r1100,2000\r900,2000\r\r_LINE\r1000,2100\r1000,1900\r\r",
                   u"-TEXT\r1100,2100\r150\r\r13\r"}},
        LevelCase{2,
                  14,
                  {u"-COLOR\rGreen\r", u"<wait 80>", u"_LINE\r1100,2000\r900,2000\r\r_LINE\r1000,2100\r1000,1900\r\r",
                   u"-TEXT\r1100,2100\r150\r\r14\r"}},
        LevelCase{1,
                  14,
                  {u"-COLOR\rGreen\r", u"<wait 80>", u"_LINE\r10.1,20\r9.9,20\r\r_LINE\r10,20.1\r10,19.9\r\r",
                   u"-TEXT\r10.1,20.1\r0.15\r\r14\r"}},
        LevelCase{1,
                  12.25,
                  {u"-COLOR\rCyan\r", u"<wait 80>", u"_LINE\r10.1,20\r9.9,20\r\r_LINE\r10,20.1\r10,19.9\r\r",
                   u"-TEXT\r10.1,20.1\r0.15\r\r12.25\r"}},
        LevelCase{0,
                  3,
                  {u"-COLOR\rCyan\r", u"<wait 80>", u"_LINE\r10,20\r10,20\r\r_LINE\r10,20\r10,20\r\r",
                   u"-TEXT\r10,20\r\r\r3\r"}}));

}  // namespace
}  // namespace cadlink
