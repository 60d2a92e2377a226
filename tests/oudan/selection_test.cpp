// Choosing what to draw: the picture buttons' pictures, the modes and the caption colours.
#include <gtest/gtest.h>

#include "oudan_fixture.h"
#include "platform/text.h"
#include "ui/driver.h"

namespace oudan::testing {
namespace {

// Helpers that find a form control by name and read its picture, font colour or enabled state.
class SelectionTest : public OudanTest {
protected:
    // dynamic_cast on a reference throws std::bad_cast if the named control is not a SpeedButton,
    // so a wrong name fails the test instead of reading the wrong type.
    std::u16string Glyph(const std::u16string& button) {
        return dynamic_cast<ui::SpeedButton&>(ui::FindControl(Form(), button)).Glyph();
    }
    ui::Color FontColor(const std::u16string& name) {
        return dynamic_cast<ui::Control&>(ui::FindControl(Form(), name)).Font().Color;
    }
    bool Enabled(const std::u16string& name) {
        return dynamic_cast<ui::Control&>(ui::FindControl(Form(), name)).Enabled();
    }
};

// Pictures are named by button number, with _1 for the normal state and _2 for the selected one;
// house buttons use H0 followed by the number.
TEST_F(SelectionTest, AllButtonsStartWithTheirNormalPicture) {
    for (int n = 1; n <= 24; ++n) {
        const std::u16string number = platform::FromUtf8(std::to_string(n));
        EXPECT_EQ(Glyph(u"SBDen" + number), number + u"_1");
    }
    for (int n = 1; n <= 4; ++n) {
        const std::u16string number = platform::FromUtf8(std::to_string(n));
        EXPECT_EQ(Glyph(u"SBHouse" + number), u"H0" + number + u"_1");
    }
    // Zero in either pattern means nothing is selected.
    EXPECT_EQ(Form().WirePattern, 0);
    EXPECT_EQ(Form().HousePattern, 0);
}

// Only one wire button is selected at a time: choosing 8 returns 5 to its normal picture, and the
// focus goes back to the height field.
TEST_F(SelectionTest, SelectingAnotherArrangementSwapsThePictures) {
    Click(u"SBDen5");
    Click(u"SBDen8");
    EXPECT_EQ(Glyph(u"SBDen5"), u"5_1");
    EXPECT_EQ(Glyph(u"SBDen8"), u"8_2");
    EXPECT_EQ(Form().WirePattern, 8);
    EXPECT_EQ(FocusedName(), u"Takasa");
}

// A second click on the selected button does not toggle it off.
TEST_F(SelectionTest, SelectingTheSameButtonTwiceKeepsItSelected) {
    Click(u"SBDen23");
    Click(u"SBDen23");
    EXPECT_EQ(Glyph(u"SBDen23"), u"23_2");
    EXPECT_EQ(Form().WirePattern, 23);
}

// Button 3 selects pattern 3 even though it sits in the first row next to 22 to 24.
TEST_F(SelectionTest, TheThirdButtonSelectsArrangementThree) {
    Click(u"SBDen3");
    EXPECT_EQ(Form().WirePattern, 3);
    EXPECT_EQ(Glyph(u"SBDen3"), u"3_2");
}

// A click on the group box itself clears both the selected picture and the pattern.
TEST_F(SelectionTest, ClickOnTheGroupBoxDeselects) {
    Click(u"SBDen12");
    Click(u"GroupBox1");
    EXPECT_EQ(Glyph(u"SBDen12"), u"12_1");
    EXPECT_EQ(Form().WirePattern, 0);
    // A later selection has no previous one to restore.
    Click(u"SBDen4");
    EXPECT_EQ(Glyph(u"SBDen12"), u"12_1");
    EXPECT_EQ(Glyph(u"SBDen4"), u"4_2");
}

// Pattern 0 reached by deselecting draws the same as never selecting: the point and the pole.
TEST_F(SelectionTest, DeselectedArrangementDrawsOnlyThePole) {
    Click(u"SBDen7");
    Click(u"GroupBox1");
    PlotWires({u"200", u"10", 0}, 0, 0);
    EXPECT_EQ(DrawingSends(), (std::vector<std::u16string>{u"_POINT\r0,0,0\r", u"_LINE\r0,0\r0,100000\r\r"}));
}

// House buttons keep their own pattern field, which a click on their own group box clears.
TEST_F(SelectionTest, HouseButtonsSwapAndDeselectAlike) {
    Click(u"rdoHous");
    Click(u"SBHouse2");
    Click(u"SBHouse4");
    EXPECT_EQ(Glyph(u"SBHouse2"), u"H02_1");
    EXPECT_EQ(Glyph(u"SBHouse4"), u"H04_2");
    EXPECT_EQ(Form().HousePattern, 4);
    Click(u"GroupBox2");
    EXPECT_EQ(Glyph(u"SBHouse4"), u"H04_1");
    EXPECT_EQ(Form().HousePattern, 0);
}

// The two selections are kept apart: a wire arrangement stays selected in house mode.
TEST_F(SelectionTest, WireSelectionSurvivesHouseMode) {
    Click(u"SBDen9");
    Click(u"rdoHous");
    Click(u"SBHouse1");
    Click(u"rdoDensen");
    EXPECT_EQ(Form().WirePattern, 9);
    EXPECT_EQ(Glyph(u"SBDen9"), u"9_2");
}

// Red marks the chosen option in each pair; both antenna options stay black in wire mode, where
// that pair is not in use.
TEST_F(SelectionTest, WireModeAtStart) {
    EXPECT_TRUE(Enabled(u"GroupBox1"));
    EXPECT_FALSE(Enabled(u"GroupBox2"));
    EXPECT_EQ(FontColor(u"rdoDensen"), ui::clRed);
    EXPECT_EQ(FontColor(u"rdoHous"), ui::clBlack);
    EXPECT_EQ(FontColor(u"rdoHasira1"), ui::clRed);
    EXPECT_EQ(FontColor(u"rdoHasira2"), ui::clBlack);
    EXPECT_EQ(FontColor(u"rdoAnteOK"), ui::clBlack);
    EXPECT_EQ(FontColor(u"rdoAnteNO"), ui::clBlack);
}

TEST_F(SelectionTest, HouseModeSwapsGroupsAndColours) {
    Click(u"rdoHous");
    EXPECT_FALSE(Enabled(u"GroupBox1"));
    EXPECT_TRUE(Enabled(u"GroupBox2"));
    // The antenna height stays disabled until アンテナ有り is chosen.
    EXPECT_FALSE(Enabled(u"Antena"));
    EXPECT_EQ(FontColor(u"rdoDensen"), ui::clBlack);
    EXPECT_EQ(FontColor(u"rdoHous"), ui::clRed);
    EXPECT_EQ(FontColor(u"rdoHasira1"), ui::clBlack);
    EXPECT_EQ(FontColor(u"rdoHasira2"), ui::clBlack);
    EXPECT_EQ(FontColor(u"rdoAnteOK"), ui::clBlack);
    EXPECT_EQ(FontColor(u"rdoAnteNO"), ui::clRed);
    // Switching mode moves the focus to the height field.
    EXPECT_EQ(FocusedName(), u"Takasa");
}

TEST_F(SelectionTest, PoleOptionsColourInWireMode) {
    Click(u"rdoHasira2");
    EXPECT_EQ(FontColor(u"rdoHasira1"), ui::clBlack);
    EXPECT_EQ(FontColor(u"rdoHasira2"), ui::clRed);
    EXPECT_EQ(FocusedName(), u"Takasa");
}

TEST_F(SelectionTest, AntennaOptionEnablesItsHeight) {
    Click(u"rdoHous");
    Click(u"rdoAnteOK");
    EXPECT_TRUE(Enabled(u"Antena"));
    // Choosing アンテナ有り enables the antenna height and moves the focus to it.
    EXPECT_EQ(FocusedName(), u"Antena");
    EXPECT_EQ(FontColor(u"rdoAnteOK"), ui::clRed);
    EXPECT_EQ(FontColor(u"rdoAnteNO"), ui::clBlack);

    Type(u"Antena", u"12");
    Click(u"rdoAnteNO");
    // アンテナ無し empties the typed height as well as disabling the field.
    EXPECT_EQ(Form().Antena.Text(), u"");
    EXPECT_FALSE(Enabled(u"Antena"));
    EXPECT_EQ(FocusedName(), u"Takasa");
    EXPECT_EQ(FontColor(u"rdoAnteNO"), ui::clRed);
}

// Back in wire mode the antenna is not drawn, whatever its option says.
TEST_F(SelectionTest, AntennaKeptButNotUsedInWireMode) {
    Click(u"rdoHous");
    Click(u"rdoAnteOK");
    Type(u"Antena", u"12");
    Click(u"rdoDensen");
    EXPECT_EQ(FontColor(u"rdoAnteOK"), ui::clBlack);
    EXPECT_EQ(FontColor(u"rdoHasira1"), ui::clRed);
    PlotWires({u"200", u"10", 6}, 0, 0);
    // Three sends: the point, the pole and one wire, with nothing for the antenna.
    EXPECT_EQ(DrawingSends().size(), 3u);
}

// A disabled group cannot be used: the user cannot pick a house button in wire mode.
TEST_F(SelectionTest, HouseButtonsUnusableInWireMode) {
    // The test driver refuses a click on a control inside a disabled group by throwing
    // DriverError, and the house pattern stays 0.
    EXPECT_THROW(Click(u"SBHouse1"), ui::DriverError);
    EXPECT_EQ(Form().HousePattern, 0);
}

}  // namespace
}  // namespace oudan::testing
