// "プロット": the messages, the pick and the one -TEXT command, seen by the CAD.
#include <gtest/gtest.h>

#include "hataage_fixture.h"

namespace hataage::testing {
namespace {

using TextList = std::vector<std::u16string>;

class PlotTest : public HataageTest {
  protected:
    void Compose() {
        Click(u"高圧");
        Click(u"引込");
        Click(u"線");
        platform.transcript.Clear();
    }
};

TEST_F(PlotTest, PlacesTheTextRightOfAndAboveThePickedPoint) {
    Compose();
    Plot(u"250", u"0", u"0.5", 10000, 20000);
    EXPECT_EQ(Sends(), (TextList{u"_OSNAPCOORD\r2\r", u"ID\r", u"COPYHIST\r",
                                 u"-TEXT\rJ\rL\r11500,21000\r250\r0\r高圧引込線\r"}));
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(Errors().empty());
    auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, u"高圧引込線");
    EXPECT_EQ(texts[0]->justify, cadhost::core::Justify::Left);
    EXPECT_DOUBLE_EQ(texts[0]->at.x, 11500);
    EXPECT_DOUBLE_EQ(texts[0]->at.y, 21000);
    EXPECT_DOUBLE_EQ(texts[0]->height, 250);
    EXPECT_DOUBLE_EQ(texts[0]->angleDeg, 0);
    EXPECT_EQ(Palette().txtText.Text(), u"高圧引込線");
}

TEST_F(PlotTest, NegativeOffsetPlacesTheTextBelow) {
    Compose();
    Plot(u"250", u"90", u"-1", 10000, 20000);
    EXPECT_EQ(Sends().back(), u"-TEXT\rJ\rL\r11500,18000\r250\r90\r高圧引込線\r");
    auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_DOUBLE_EQ(texts[0]->at.y, 18000);
    EXPECT_DOUBLE_EQ(texts[0]->angleDeg, 90);
}

TEST_F(PlotTest, SameTextCanBePlacedAgain) {
    Compose();
    Plot(u"250", u"0", u"0", 0, 0);
    Pick(5000, 0);
    Click(u"butPlot");
    auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_DOUBLE_EQ(texts[1]->at.x, 6500);
    EXPECT_EQ(texts[1]->text, u"高圧引込線");
}

TEST_F(PlotTest, EmptyTextNeitherPicksNorSends) {
    Palette();
    platform.transcript.Clear();
    Plot(u"250", u"0", u"0.5", 10000, 20000);
    EXPECT_TRUE(Sends().empty());
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(cad.Picks().PendingPicks(), 1u);
}

struct MissingValueCase {
    const char* name;
    std::u16string height;
    std::u16string angle;
    std::u16string offset;
    std::u16string message;
};

class PlotMessageTest : public PlotTest, public ::testing::WithParamInterface<MissingValueCase> {};

TEST_P(PlotMessageTest, MissingValueShowsItsMessageAndSendsNothing) {
    const MissingValueCase& c = GetParam();
    Compose();
    Plot(c.height, c.angle, c.offset, 10000, 20000);
    EXPECT_EQ(Messages(), std::vector<std::u16string>{c.message});
    EXPECT_TRUE(Sends().empty());
    EXPECT_TRUE(Texts().empty());
    const auto& events = platform.transcript.Events();
    ASSERT_FALSE(events.empty());
    EXPECT_NE(events.back().json.find("\"caption\":\"KNDR旗揚げ2023\""), std::string::npos) << events.back().json;
}

INSTANTIATE_TEST_SUITE_P(
    Messages,
    PlotMessageTest,
    ::testing::Values(MissingValueCase{"NoHeight", u"", u"0", u"0.5", u"文字高を入力して下さい。"},
                      MissingValueCase{"NothingAtAll", u"", u"", u"", u"文字高を入力して下さい。"},
                      MissingValueCase{"NoAngle", u"250", u"", u"0.5", u"角度または離隔を入力して下さい。"},
                      MissingValueCase{"NoOffset", u"250", u"0", u"", u"角度または離隔を入力して下さい。"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlotTest, OffsetThatIsNoNumberShowsTheConversionErrorAndSendsNothing) {
    for (const char16_t* offset : {u"-", u"."}) {
        Compose();
        Palette().txtRikaku.Clear();
        Plot(u"250", u"0", offset, 10000, 20000);
        EXPECT_EQ(Errors().size(), 1u);
        EXPECT_TRUE(Sends().empty());
        EXPECT_TRUE(Messages().empty());
        Palette().txtMoji.Clear();
        Palette().txtKakudo.Clear();
    }
    EXPECT_TRUE(Texts().empty());
}

TEST_F(PlotTest, CancelledPickShowsTheConversionErrorAndPlacesNothing) {
    Compose();
    Type(u"txtMoji", u"250");
    Type(u"txtKakudo", u"0");
    Type(u"txtRikaku", u"0.5");
    cad.Picks().QueueCancel();
    Click(u"butPlot");
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Sends(), (TextList{u"_OSNAPCOORD\r2\r", u"ID\r", u"COPYHIST\r"}));
    EXPECT_TRUE(Texts().empty());
}

TEST_F(PlotTest, WithoutTheCadNothingIsSentAndNothingAsked) {
    Compose();
    cad.Stop();
    Plot(u"250", u"0", u"0.5", 10000, 20000);
    EXPECT_TRUE(Sends().empty());
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(Errors().empty());
}

// Design: a line break in the text cannot end the -TEXT dialogue early.
TEST_F(PlotTest, ControlCharactersInTheTextReachTheCadAsBlanks) {
    Palette();
    ui::SetText(Palette().txtText, u"A\r_ERASE\rB");
    platform.transcript.Clear();
    Plot(u"250", u"0", u"0", 0, 0);
    EXPECT_EQ(Sends().back(), u"-TEXT\rJ\rL\r1500,0\r250\r0\rA _ERASE B\r");
    auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, u"A _ERASE B");
}

TEST_F(PlotTest, StartWithoutTheCadAsksToStartIt) {
    cad.Stop();
    Palette();
    EXPECT_EQ(Messages(), std::vector<std::u16string>{u"IJCAD を起動して下さい。"});
    EXPECT_TRUE(Palette().Visible());
}

TEST_F(PlotTest, StartWithTheCadShowsNoMessage) {
    Palette();
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(Sends().empty());
}

}  // namespace
}  // namespace hataage::testing

namespace hataage::testing {
namespace {

struct UndrawableCase {
    const char* name;
    const char16_t* height;
    const char16_t* angle;
    const char16_t* offset;
    double pickY;
    const char16_t* input;                                   // the value the message names
    const char16_t* focus;                                   // the edit that takes the focus
    bool picked;                                             // the point was asked for before the refusal
    const char16_t* beyond = u"座標や寸法が±1兆を超えます";  // what the message says is too large
};

// More digits than a double holds: no number for the tool, infinity for the CAD.
const std::u16string kManyNines(400, u'9');

class UndrawableTest : public HataageTest, public ::testing::WithParamInterface<UndrawableCase> {};

// A number the CAD cannot take (beyond ±1e12 drawing units) is never sent: the
// placement stops before its first send (or, where only the picked point takes the
// text beyond, before the text) with a message naming the value to correct.
TEST_P(UndrawableTest, NothingIsPlacedAndTheValueIsNamed) {
    const UndrawableCase& c = GetParam();
    Click(u"高圧");
    platform.transcript.Clear();
    Plot(c.height, c.angle, c.offset, 10000, c.pickY);
    const std::u16string input = c.input;
    EXPECT_EQ(Messages(), (TextList{input + u"の値では作図できません（" + c.beyond + u"）。" + input +
                                    u"を正しく入力して下さい。"}));
    const TextList pickOnly{u"_OSNAPCOORD\r2\r", u"ID\r", u"COPYHIST\r"};
    EXPECT_EQ(Sends(), c.picked ? pickOnly : TextList{});
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(FocusedName(), c.focus);
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    UndrawableTest,
    ::testing::Values(
        UndrawableCase{"Offset3e9", u"250", u"0", u"3000000000", 20000, u"離隔", u"txtRikaku", false},
        UndrawableCase{"Offset1e12", u"250", u"0", u"1000000000000", 20000, u"離隔", u"txtRikaku", false},
        UndrawableCase{"NegativeOffset", u"250", u"0", u"-600000000", 20000, u"離隔", u"txtRikaku", false},
        UndrawableCase{"OffsetBeyondAtThePick", u"250", u"0", u"0.5", 999999999500, u"離隔", u"txtRikaku", true},
        UndrawableCase{"Height", u"2000000000000", u"0", u"0.5", 20000, u"文字高", u"txtMoji", false},
        UndrawableCase{"HeightBeyondADouble", kManyNines.c_str(), u"0", u"0.5", 20000, u"文字高", u"txtMoji", false},
        UndrawableCase{"Angle", u"250", u"-5000000000000", u"0.5", 20000, u"角度", u"txtKakudo", false,
                       u"角度が±10億度を超えます"},
        // The CAD reads a typed angle beyond a billion degrees as no number and asks again.
        UndrawableCase{"AngleBeyondTheCad", u"250", u"5000000000", u"0.5", 20000, u"角度", u"txtKakudo", false,
                       u"角度が±10億度を超えます"}),
    [](const ::testing::TestParamInfo<UndrawableCase>& info) { return std::string(info.param.name); });

// At the limit itself the text is placed.
TEST_F(PlotTest, AnOffsetUpToTheLimitIsPlaced) {
    Compose();
    Plot(u"250", u"0", u"499999999", 0, 2000);
    EXPECT_EQ(Sends().back(), u"-TEXT\rJ\rL\r1500,1000000000000\r250\r0\r高圧引込線\r");
    EXPECT_TRUE(Messages().empty());
}

// A height the CAD takes only above 0: typed "0", or pasted "0.0", "-0" or "-0.8".
// The CAD would ask for the height again, take the rest of the label for wrong
// answers and keep the next pick waiting for ever; the label is refused before
// anything is sent, naming the box, every time it is asked for.
class HeightNotAboveZeroTest : public HataageTest, public ::testing::WithParamInterface<const char16_t*> {};

TEST_P(HeightNotAboveZeroTest, TwoPlotsInARowAreBothRefusedBeforeAnythingIsSent) {
    Click(u"高圧");
    const std::u16string height = GetParam();
    if (height == u"0") {
        Type(u"txtMoji", height);
    } else {
        Palette().txtMoji.SetText(height);  // pasted: the keys let no minus or point in
    }
    Type(u"txtKakudo", u"0");
    Type(u"txtRikaku", u"0.5");
    platform.transcript.Clear();
    for (double y : {20000.0, 24000.0}) {
        Pick(10000, y);
        Click(u"プロット");
    }
    const std::u16string refused = u"文字高が 0 以下です。文字高に 0 より大きい数値を入力して下さい。";
    EXPECT_EQ(Messages(), (TextList{refused, refused}));
    EXPECT_EQ(Sends(), TextList{});
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(FocusedName(), u"txtMoji");
}

INSTANTIATE_TEST_SUITE_P(Heights, HeightNotAboveZeroTest, ::testing::Values(u"0", u"0.0", u"-0", u"-0.8"));

// The smallest heights above 0 are the CAD's to take.
TEST_F(PlotTest, AHeightJustAboveZeroIsPlaced) {
    Compose();
    Palette().txtMoji.SetText(u"0.001");
    Plot(u"", u"0", u"0.5", 10000, 20000);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Sends().back(), u"-TEXT\rJ\rL\r11500,21000\r0.001\r0\r高圧引込線\r");
    EXPECT_EQ(Texts().size(), 1u);
}

}  // namespace
}  // namespace hataage::testing
