// The window as it opens and closes: captions, defaults, the settings file, the
// radio groups and the last command to the CAD.
#include <gtest/gtest.h>

#include "sansya_fixture.h"
#include "ui/driver.h"

namespace sansya::testing {
namespace {

using TextList = std::vector<std::u16string>;

// Form, Sends, Messages, Errors, WriteSettings, Setting, Click, Type and Set all come from
// SansyaTest.
class WindowTest : public SansyaTest {};

// The window opens with no settings file written. The empty Sends shows that opening sends nothing
// to the CAD.
TEST_F(WindowTest, OpensWithItsDefaultsWithoutLookingForTheCad) {
    TfrmSansya& f = Form();
    EXPECT_EQ(app->Title(), u"RAdere2022");
    EXPECT_EQ(f.Caption(), u"ZAzuve2025");
    EXPECT_TRUE(f.StayOnTop());
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.Width(), 300);
    EXPECT_EQ(f.Height(), 530);
    EXPECT_EQ(f.PageControl1.ActivePageIndex(), 0);
    EXPECT_EQ(f.TabSheet2.Caption(), u" 設定");
    EXPECT_FALSE(f.butKeisan.Enabled());
    EXPECT_FALSE(f.butTablePlot.Enabled());
    EXPECT_EQ(f.edtNo.Text(), u"1");
    // The scroll bar position follows edtNo and starts at 1.
    EXPECT_EQ(f.ScrollBar1.Position(), 1);
    EXPECT_EQ(f.edtStartNo.Text(), u"1");
    EXPECT_EQ(f.edtEndNo.Text(), u"");
    EXPECT_TRUE(f.edtNo.NumbersOnly());
    EXPECT_EQ(f.edtNo.Alignment(), ui::taRightJustify);
    EXPECT_TRUE(f.rdoAuto.Checked());
    EXPECT_TRUE(f.rdoRight.Checked());
    EXPECT_EQ(f.edtL.Text(), u"2");
    EXPECT_EQ(f.edtA.Text(), u"2");
    EXPECT_EQ(f.edtE.Text(), u"1");
    // ScrollBar2 follows edtL, so both hold 2.
    EXPECT_EQ(f.ScrollBar2.Position(), 2);
    EXPECT_TRUE(f.radSisyaL.Checked());
    EXPECT_TRUE(f.radSisyaA.Checked());
    EXPECT_TRUE(f.radSisyaE.Checked());
    EXPECT_EQ(f.edtMojiH.Text(), u"500");
    EXPECT_EQ(f.edtDist.Text(), u"60");
    EXPECT_EQ(f.edtTxtLine.Text(), u"900");
    EXPECT_EQ(f.edtW.Text(), u"1600,3000,3000,3500");
    EXPECT_EQ(f.ComboBox1.Text(), u"CENTER2");
    EXPECT_EQ(f.EditTeihen.Text(), u"1");
    EXPECT_EQ(f.ComboBox2.Text(), u"DASHED2");
    EXPECT_EQ(f.EditSuisen.Text(), u"300");
    EXPECT_EQ(f.ComboBox3.Text(), u"0.13");
    EXPECT_EQ(f.ComboBox4.Text(), u"Continuous");
    EXPECT_EQ(f.ComboBox5.Text(), u"0.25");
    EXPECT_EQ(f.ComboBox6.Text(), u"Continuous");
    EXPECT_EQ(f.ComboBox7.Text(), u"0.13");
    // ComboBox5 offers ten line widths.
    EXPECT_EQ(f.ComboBox5.Items().size(), 10u);
    EXPECT_TRUE(Sends().empty());
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(WindowTest, SettingsFileValuesAreShown) {
    // The settings are written before Form() is first called, because the window reads them when
    // it is created.
    WriteSettings(
        u"[frmSansya]\r\nTop=40\r\nLeft=50\r\nHeight=600\r\nWidth=320\r\n"
        u"[Set]\r\nedtL=3\r\nLL=1\r\nAA=3\r\nLastA=0\r\nSN=3\r\nedtTeiS=0\r\nedtSuiS=150\r\n"
        u"comb1=4\r\ncomb5=-1\r\ncomb7=\r\ncomb3=99\r\nedtW=1000,2000,2000,2500\r\n");
    TfrmSansya& f = Form();
    EXPECT_EQ(f.Top(), 40);
    EXPECT_EQ(f.Left(), 50);
    EXPECT_EQ(f.Height(), 600);
    EXPECT_EQ(f.Width(), 320);
    EXPECT_EQ(f.edtL.Text(), u"3");
    // ScrollBar2 follows the stored edtL of 3, not its default of 2.
    EXPECT_EQ(f.ScrollBar2.Position(), 3);
    // The stored LL=1 selects radSuteL, AA=3 selects radAgeA and SN=3 selects rdoLeft.
    EXPECT_TRUE(f.radSuteL.Checked());
    EXPECT_TRUE(f.radAgeA.Checked());
    EXPECT_TRUE(f.radSisyaE.Checked());
    EXPECT_TRUE(f.rdoLeft.Checked());
    EXPECT_FALSE(f.rdoRight.Checked());
    EXPECT_EQ(f.EditTeihen.Text(), u"1");
    EXPECT_EQ(f.EditSuisen.Text(), u"150");
    // The stored comb1=4 picks an item by its position in the list.
    EXPECT_EQ(f.ComboBox1.Text(), u"DASHDOT2");
    // The stored comb5 of −1 and the empty comb7 leave those boxes at their defaults.
    EXPECT_EQ(f.ComboBox5.Text(), u"0.25");
    EXPECT_EQ(f.ComboBox7.Text(), u"0.13");
    EXPECT_EQ(f.ComboBox3.Text(), u"0.13");  // a position beyond the list: the default
    EXPECT_EQ(f.edtW.Text(), u"1000,2000,2000,2500");
}

// Decimals a drawing cannot mean, from an older or edited file, open as the defaults;
// the settings file keeps the defaults when the window closes.
TEST_F(WindowTest, StoredDecimalsBeyondZeroToFourOpenAsTheDefaults) {
    // The values 400 and 308 lie outside 0 to 4 and "x" is not a number, so all three are ignored
    // without an error.
    WriteSettings(u"[Set]\r\nedtL=400\r\nedtA=308\r\nedtE=x\r\n");
    TfrmSansya& f = Form();
    EXPECT_EQ(f.edtL.Text(), u"2");
    EXPECT_EQ(f.edtA.Text(), u"2");
    EXPECT_EQ(f.edtE.Text(), u"1");
    EXPECT_EQ(f.ScrollBar2.Position(), 2);
    EXPECT_TRUE(Errors().empty());
    // Closing the window writes the settings file, so the defaults shown replace the stored
    // values.
    ui::Close(f);
    EXPECT_EQ(Setting(u"Set", u"edtL"), u"2");
    EXPECT_EQ(Setting(u"Set", u"edtE"), u"1");
}

// A stored choice that is no number is the conversion error of the window's
// creation; the window opens all the same, with "NO" at 1.
TEST_F(WindowTest, UnreadableChoiceIsShownAsAnError) {
    // Only LL holds something that is not a number.
    WriteSettings(u"[Set]\r\nLL=x\r\n");
    TfrmSansya& f = Form();
    // Exactly one error is reported, and creating the window goes on after it.
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.edtNo.Text(), u"1");
}

TEST_F(WindowTest, ClosingSavesTheSettingsAndSendsQaflags) {
    TfrmSansya& f = Form();
    Click(u"rdoUp");
    Click(u"TabSheet2");
    // The three backspaces erase the default "500" before 350 is typed.
    Type(u"edtMojiH", u"\b\b\b350");
    Click(u"radSuteA");
    Click(u"TabSheet3");
    ui::Combo(f.ComboBox3, u"ByLayer");
    ui::Combo(f.ComboBox4, u"DOT");  // typed: not an item
    ui::Resize(f, 310, 540);
    Click(u"TabSheet1");
    Click(u"butQuit");
    EXPECT_TRUE(app->Terminated());
    EXPECT_EQ(Setting(u"frmSansya", u"Height"), u"540");
    EXPECT_EQ(Setting(u"frmSansya", u"Width"), u"310");
    EXPECT_EQ(Setting(u"Set", u"edtMojiH"), u"350");
    // radSuteA is saved as AA=1, the untouched default choice as LL=2, and rdoUp as SN=1.
    EXPECT_EQ(Setting(u"Set", u"AA"), u"1");
    EXPECT_EQ(Setting(u"Set", u"LL"), u"2");
    EXPECT_EQ(Setting(u"Set", u"SN"), u"1");
    // Combo boxes are saved by position: ByLayer is 0, typed text not in the list is −1, and the
    // untouched 0.25 is 6.
    EXPECT_EQ(Setting(u"Set", u"comb3"), u"0");
    EXPECT_EQ(Setting(u"Set", u"comb4"), u"-1");
    EXPECT_EQ(Setting(u"Set", u"comb5"), u"6");
    EXPECT_EQ(Setting(u"Set", u"edtW"), u"1600,3000,3000,3500");
    // QAFLAGS followed by two carriage returns is the only text sent to the CAD.
    EXPECT_EQ(Sends(), (TextList{u"QAFLAGS\r\r"}));
}

TEST_F(WindowTest, ClosingWithoutCadSendsNothing) {
    // The CAD is stopped before the window opens, yet closing still ends the application and
    // writes the settings.
    cad.Stop();
    TfrmSansya& f = Form();
    ui::Close(f);
    EXPECT_TRUE(app->Terminated());
    EXPECT_TRUE(Sends().empty());
    EXPECT_EQ(Setting(u"Set", u"edtL"), u"2");
}

TEST_F(WindowTest, TwoSidesGreysOutTheStartSide) {
    TfrmSansya& f = Form();
    Click(u"rdoUp");
    // Choosing rdo2hen greys out the three start-side buttons but keeps the earlier choice of
    // rdoUp.
    Click(u"rdo2hen");
    EXPECT_FALSE(f.rdoRight.Enabled());
    EXPECT_FALSE(f.rdoUp.Enabled());
    EXPECT_FALSE(f.rdoLeft.Enabled());
    EXPECT_TRUE(f.rdoUp.Checked());
    Click(u"rdoAuto");
    EXPECT_TRUE(f.rdoRight.Enabled());
    EXPECT_TRUE(f.rdoLeft.Enabled());
    EXPECT_TRUE(f.rdoUp.Checked());
    // After switching back to Auto, the start side read back is still 1, for Up.
    EXPECT_EQ(f.Get_SN(), 1);
}

TEST_F(WindowTest, StartSideAndRoundingChoices) {
    TfrmSansya& f = Form();
    f.Set_SN(3);
    EXPECT_EQ(f.Get_SN(), 3);
    // Set_SN and Set_LL ignore a value outside their choices, as 7 and 9 show here.
    f.Set_SN(7);  // no such choice: unchanged
    EXPECT_EQ(f.Get_SN(), 3);
    f.Set_SN(0);
    // Set_SN(0) reads back as 2.
    EXPECT_EQ(f.Get_SN(), 2);
    f.Set_LL(3);
    EXPECT_EQ(f.Get_LL(), 3);
    f.Set_LL(9);
    EXPECT_EQ(f.Get_LL(), 3);
    f.Set_LastA(1);
    EXPECT_EQ(f.Get_LastA(), 1);
}

TEST_F(WindowTest, ResetKeepsTheTrianglesAndSavesTheSettings) {
    TfrmSansya& f = Form();
    Set(u"edtNo", u"7");
    Set(u"edtEndNo", u"6");
    Click(u"TabSheet2");
    Type(u"edtTxtLine", u"\b\b\b800");
    Click(u"TabSheet1");
    // Reset returns edtNo, edtStartNo and edtEndNo to their starting values, saves the settings
    // and leaves the window open.
    Click(u"butReset");
    EXPECT_EQ(f.edtNo.Text(), u"1");
    EXPECT_EQ(f.edtStartNo.Text(), u"1");
    EXPECT_EQ(f.edtEndNo.Text(), u"");
    EXPECT_EQ(Setting(u"Set", u"edtTxtLine"), u"800");
    EXPECT_FALSE(app->Terminated());
}

}  // namespace
}  // namespace sansya::testing
