// What プロット says when it cannot draw, and what it leaves undone.
#include <gtest/gtest.h>

#include "oudan_fixture.h"

namespace oudan::testing {
namespace {

const std::u16string kSnap = u"_OSNAPCOORD\r2\r";

class ScaleRefusedTest : public OudanTest, public ::testing::WithParamInterface<const char16_t*> {};

// The snap setting goes first; then nothing more is sent and the focus is on 縮尺.
TEST_P(ScaleRefusedTest, AsksForTheScale) {
    Type(u"ScaleH", GetParam());
    Type(u"Takasa", u"10");
    Click(u"SBDen5");
    Pick(0, 0);
    Click(u"butPlot");
    EXPECT_EQ(Messages(), std::vector<std::u16string>{u"縮尺を入力して下さい。"});
    EXPECT_EQ(Sends(), std::vector<std::u16string>{kSnap});
    EXPECT_EQ(FocusedName(), u"ScaleH");
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaleRefusedTest, ::testing::Values(u"", u"0", u"00", u"000"));

TEST_F(OudanTest, MessageCarriesTheApplicationTitle) {
    Click(u"butPlot");
    const auto& events = platform.transcript.Events();
    auto message = std::find_if(events.begin(), events.end(), [](const auto& e) { return e.kind == "message"; });
    ASSERT_NE(message, events.end());
    EXPECT_NE(message->json.find("\"caption\":\"KNDR横断物プロット2023\""), std::string::npos) << message->json;
}

TEST_F(OudanTest, AntennaWithoutHeightIsRefused) {
    Click(u"rdoHous");
    Type(u"ScaleH", u"200");
    Type(u"Takasa", u"5");
    Click(u"SBHouse1");
    Click(u"rdoAnteOK");
    Pick(0, 0);
    Pick(10000, 0);
    Click(u"butPlot");
    EXPECT_EQ(Messages(), std::vector<std::u16string>{u"アンテナの高さを入力して下さい。"});
    EXPECT_EQ(Sends(), std::vector<std::u16string>{kSnap});
    EXPECT_EQ(FocusedName(), u"Antena");
}

// Without アンテナ有り the antenna field is not looked at.
TEST_F(OudanTest, HouseWithoutAntennaNeedsNoAntennaHeight) {
    PlotHouse({u"200", u"5", 2}, 0, 0, 10000, 0);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(DrawingSends().size(), 2u);
}

struct NotANumberCase {
    const char* name;
    bool house;
    const char16_t* height;
    const char16_t* antenna;
};

void PrintTo(const NotANumberCase& c, std::ostream* os) {
    *os << c.name;
}

class NotANumberTest : public OudanTest, public ::testing::WithParamInterface<NotANumberCase> {};

// A lone "-" or "." is no number: the conversion error ends the action before the pick.
TEST_P(NotANumberTest, ConversionErrorBeforeThePick) {
    const NotANumberCase& c = GetParam();
    if (c.house) {
        Click(u"rdoHous");
        Click(u"rdoAnteOK");
        Type(u"Antena", c.antenna);
    }
    Type(u"ScaleH", u"200");
    Type(u"Takasa", c.height);
    Pick(0, 0);
    Click(u"butPlot");
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Sends(), std::vector<std::u16string>{kSnap});
    EXPECT_EQ(cad.Picks().PendingPicks(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Inputs,
                         NotANumberTest,
                         ::testing::Values(NotANumberCase{"lone_minus", false, u"-", u""},
                                           NotANumberCase{"lone_point", false, u".", u""},
                                           NotANumberCase{"minus_point", false, u"-.", u""},
                                           NotANumberCase{"antenna_lone_point", true, u"5", u"."}),
                         [](const auto& info) { return std::string(info.param.name); });

// The pick's answer holds no coordinates: the action ends there, nothing is drawn.
TEST_F(OudanTest, CancelledPickEndsThePlot) {
    Type(u"ScaleH", u"200");
    Type(u"Takasa", u"10");
    Click(u"SBDen5");
    cad.Picks().QueueCancel();
    Click(u"butPlot");
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_TRUE(DrawingSends().empty());
    EXPECT_TRUE(Entities().empty());
}

TEST_F(OudanTest, HouseCancelledAtTheSecondPickDrawsNothing) {
    Click(u"rdoHous");
    Type(u"ScaleH", u"200");
    Type(u"Takasa", u"5");
    Click(u"SBHouse1");
    Pick(0, 0);
    cad.Picks().QueueCancel();
    Click(u"butPlot");
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_TRUE(DrawingSends().empty());
    EXPECT_TRUE(Entities().empty());
}

// Without IJCAD the tool says so once, at the start, opens all the same, and its
// commands reach nobody.
TEST_F(OudanTest, NoCadRunning) {
    cad.Stop();
    Form();
    EXPECT_EQ(Messages(), std::vector<std::u16string>{u"IJCAD を起動して下さい。"});
    EXPECT_TRUE(Form().Visible());
    Type(u"ScaleH", u"200");
    Type(u"Takasa", u"10");
    Click(u"SBDen7");
    Click(u"butPlot");
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(Errors().empty());
    EXPECT_TRUE(Sends().empty());
}

std::vector<std::u16string> Undrawable(const std::u16string& input) {
    return {input + u"の値では作図できません（座標や寸法が±1兆を超えます）。" + input + u"を正しく入力して下さい。"};
}

// A height whose symbol lies beyond what the CAD takes (±1e12 drawing units) is
// refused with the value named before the pick; the CAD is sent nothing but the
// snap setting that comes first.
TEST_F(OudanTest, AHeightBeyondTheCadIsRefusedBeforeThePick) {
    PlotWires({u"200", u"1000000000000", 5}, 0, 0);
    EXPECT_EQ(Messages(), Undrawable(u"高さ"));
    EXPECT_EQ(Sends(), std::vector<std::u16string>{kSnap});
    EXPECT_EQ(cad.Picks().PendingPicks(), 1u);
    EXPECT_EQ(FocusedName(), u"Takasa");
}

TEST_F(OudanTest, AnAntennaBeyondTheCadIsRefusedBeforeThePicks) {
    PlotHouse({u"200", u"5", 1, true, true, u"1000000000000"}, 0, 0, 10000, 0);
    EXPECT_EQ(Messages(), Undrawable(u"アンテナの高さ"));
    EXPECT_EQ(Sends(), std::vector<std::u16string>{kSnap});
    EXPECT_EQ(FocusedName(), u"Antena");
}

// Where the picked point takes the symbol beyond, nothing of it is drawn, not even
// the point at the origin.
TEST_F(OudanTest, ASymbolBeyondTheCadAtThePickedPointDrawsNothing) {
    PlotWires({u"200", u"99999999", 5}, 0, 20000);
    EXPECT_EQ(Messages(), Undrawable(u"高さ"));
    EXPECT_TRUE(DrawingSends().empty());
    EXPECT_TRUE(Entities().empty());
}

TEST_F(OudanTest, AHouseBeyondTheCadAtThePickedFeetDrawsNothing) {
    PlotHouse({u"1", u"5", 1}, 0, 0, 100000000000, 0);  // the roof rises 2.5e13
    EXPECT_EQ(Messages(), Undrawable(u"高さ"));
    EXPECT_TRUE(DrawingSends().empty());
    EXPECT_TRUE(Entities().empty());
}

TEST_F(OudanTest, CadRunningGivesNoMessageAtStart) {
    Form();
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace oudan::testing
