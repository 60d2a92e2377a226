// The registered-words window and the settings file: words on the last palette
// row, kept across a restart; window places and placement values saved and loaded.
#include <gtest/gtest.h>

#include "hataage_fixture.h"

namespace hataage::testing {
namespace {

// Fixture for the registered-words window: Word maps a slot to its palette label, and Register
// drives the window the way a user would.
class RegisteredWordsTest : public HataageTest {
  protected:
    // Slots run from 1 to 7 and map to palette word labels 116 to 122; slot 3, for instance, is
    // WordLabel(118).
    ui::Label& Word(int slot) { return Palette().WordLabel(115 + slot); }
    // Opens the window unless it is open, fills the first edits, "登録".
    void Register(const std::vector<std::u16string>& words) {
        if (!Regist().Visible()) {
            Click(u"butRegist");
        }
        // Edits are filled from the first one by index, so edits past words.size() keep their
        // text; Register({u""}) therefore empties only slot 1.
        for (size_t i = 0; i < words.size(); ++i) {
            ui::SetText(Regist().RegistEdit(static_cast<int>(i) + 1), words[i]);
        }
        // Pressing 登録 writes the Reg keys and rebuilds the word row, as the tests below check
        // after each call.
        Click(u"butReg");
    }
};

TEST_F(RegisteredWordsTest, RegistButtonShowsTheWindowWithTheCurrentWords) {
    EXPECT_FALSE(Regist().Visible());
    Click(u"butRegist");
    EXPECT_TRUE(Regist().Visible());
    EXPECT_EQ(&ui::ActiveForm(*app), &Regist());
    EXPECT_TRUE(Palette().Visible());
    EXPECT_EQ(Regist().Caption(), u"文字登録画面");
    EXPECT_TRUE(Regist().StayOnTop());
    for (int slot = 1; slot <= 7; ++slot) {
        EXPECT_EQ(Regist().RegistEdit(slot).Text(), u"") << slot;
    }
    EXPECT_EQ(ui::FindControl(Regist(), u"Label1").Name(), u"Label1");
    EXPECT_EQ(dynamic_cast<ui::Control&>(ui::FindControl(Regist(), u"Label7")).Caption(), u"文字登録（７）");
    EXPECT_EQ(Regist().butReg.Caption(), u"登録");
    EXPECT_EQ(Regist().butClose.Caption(), u"閉じる");
}

TEST_F(RegisteredWordsTest, OneWordIsTheOnlyVisibleWordOfTheRowAndCanBeClicked) {
    Click(u"butRegist");
    Type(u"txtRegist1", u"ＨＤ");
    Click(u"butReg");
    EXPECT_EQ(Word(1).Caption(), u"ＨＤ");
    EXPECT_TRUE(Word(1).Visible());
    // After registering, an empty slot is hidden and has no caption; compare the restart test,
    // where empty slots come back visible.
    for (int slot = 2; slot <= 7; ++slot) {
        EXPECT_FALSE(Word(slot).Visible()) << slot;
        EXPECT_EQ(Word(slot).Caption(), u"") << slot;
    }
    EXPECT_EQ(Setting(u"frmRegist", u"Reg1"), u"ＨＤ");
    EXPECT_EQ(Setting(u"frmRegist", u"Reg7"), u"");

    Click(u"butClose");
    EXPECT_FALSE(Regist().Visible());
    Click(u"低圧");
    // A registered word is clicked by its caption like a fixed word: its text is appended to the
    // composed text, and the clicked label turns red.
    Click(u"ＨＤ");
    EXPECT_EQ(Palette().txtText.Text(), u"低圧ＨＤ");
    EXPECT_EQ(Word(1).Font().Color, ui::clRed);
}

TEST_F(RegisteredWordsTest, PaletteStaysUsableWhileTheWindowIsOpen) {
    Click(u"butRegist");
    ui::Click(Palette().WordLabel(1));
    EXPECT_EQ(Palette().txtText.Text(), u"当社");
    EXPECT_TRUE(Regist().Visible());
}

TEST_F(RegisteredWordsTest, WordsComeBackAfterARestart) {
    Register({u"ＨＤ", u"", u"光 ケーブル"});
    Restart();
    EXPECT_EQ(Word(1).Caption(), u"ＨＤ");
    EXPECT_EQ(Word(3).Caption(), u"光 ケーブル");
    // Slots loaded empty from the settings stay visible with an empty caption, unlike the hidden
    // empty slots right after 登録.
    for (int slot : {2, 4, 5, 6, 7}) {
        EXPECT_EQ(Word(slot).Caption(), u"") << slot;
        EXPECT_TRUE(Word(slot).Visible()) << slot;  // empty, not hidden
    }
    Click(u"光 ケーブル");
    EXPECT_EQ(Palette().txtText.Text(), u"光 ケーブル");
}

TEST_F(RegisteredWordsTest, RegisterWithoutChangesKeepsTheWords) {
    // Settings are seeded before the palette opens: only Reg2 and Reg5 exist, and the window loads
    // them into edits 2 and 5.
    WriteSettings(u"[frmRegist]\r\nReg2=ＣＶＴ\r\nReg5=ＯＥ\r\n");
    Click(u"butRegist");
    EXPECT_EQ(Regist().RegistEdit(2).Text(), u"ＣＶＴ");
    EXPECT_EQ(Regist().RegistEdit(5).Text(), u"ＯＥ");
    Click(u"butReg");
    EXPECT_EQ(Setting(u"frmRegist", u"Reg2"), u"ＣＶＴ");
    EXPECT_EQ(Setting(u"frmRegist", u"Reg5"), u"ＯＥ");
    // Registering without changes rewrites the seeded words as they were; slot 1, absent from the
    // file, reads back empty and its label is hidden.
    EXPECT_EQ(Setting(u"frmRegist", u"Reg1"), u"");
    EXPECT_EQ(Word(2).Caption(), u"ＣＶＴ");
    EXPECT_FALSE(Word(1).Visible());
}

TEST_F(RegisteredWordsTest, EmptiedEditTakesTheWordOff) {
    Register({u"ＨＤ"});
    // Emptying edit 1 hides the word and clears Reg1; registering a new word shows the label
    // again.
    Register({u""});
    EXPECT_FALSE(Word(1).Visible());
    EXPECT_EQ(Setting(u"frmRegist", u"Reg1"), u"");
    Register({u"ＯＣ"});
    EXPECT_TRUE(Word(1).Visible());
    EXPECT_EQ(Word(1).Caption(), u"ＯＣ");
}

// Each word follows the right edge of the one before by 10 pixels; an empty word
// keeps its slot with the width of its empty caption (one blank, as the system
// measures an empty label).
TEST_F(RegisteredWordsTest, RowIsChainedWithTenPixelGaps) {
    Register({u"ＡＢ", u"", u"C", u"ＤＥＦ"});
    // Worked chain: Word1 is at 5 with width 24 for ＡＢ; the empty Word2 is at 5+24+10=39 with
    // width 6; Word3 (C) is at 39+6+10=55 with width 6; Word4 is at 55+6+10=71 with width 36 for
    // ＤＥＦ; Word5 is at 71+36+10=117.
    const int left = Word(1).Left();
    EXPECT_EQ(left, 5);
    EXPECT_EQ(Word(1).Width(), 24);
    EXPECT_EQ(Word(2).Left(), left + 24 + 10);
    EXPECT_FALSE(Word(2).Visible());
    EXPECT_EQ(Word(2).Width(), 6);
    EXPECT_EQ(Word(3).Left(), left + 24 + 10 + 6 + 10);
    EXPECT_EQ(Word(4).Left(), Word(3).Left() + 6 + 10);
    EXPECT_EQ(Word(5).Left(), Word(4).Left() + 36 + 10);
    EXPECT_EQ(Word(7).Left(), Word(6).Left() + 6 + 10);
    EXPECT_EQ(Word(4).Top(), 223);
}

TEST_F(RegisteredWordsTest, ClosingTheWindowSavesItsPlaceAndHidesIt) {
    Click(u"butRegist");
    // Resize takes width then height, which come back as Width=400 and Height=300.
    ui::Resize(Regist(), 400, 300);
    Regist().SetLeft(120);
    Regist().SetTop(80);
    Click(u"閉じる");
    EXPECT_FALSE(Regist().Visible());
    EXPECT_TRUE(Palette().Visible());
    EXPECT_EQ(Setting(u"frmRegist", u"Top"), u"80");
    EXPECT_EQ(Setting(u"frmRegist", u"Left"), u"120");
    EXPECT_EQ(Setting(u"frmRegist", u"Height"), u"300");
    EXPECT_EQ(Setting(u"frmRegist", u"Width"), u"400");
}

TEST_F(RegisteredWordsTest, WindowOpensWhereItWasLeft) {
    WriteSettings(u"[frmRegist]\r\nTop=40\r\nLeft=50\r\nHeight=380\r\nWidth=350\r\n");
    // BoundsRect is left, top, right, bottom: right is 50+350=400 and bottom is 40+380=420.
    EXPECT_EQ(Regist().BoundsRect(), (ui::Rect{50, 40, 400, 420}));
}

TEST_F(RegisteredWordsTest, WindowDefaultsWithoutSettings) {
    // Without settings the window sits at the origin, 338 wide and 366 high.
    EXPECT_EQ(Regist().BoundsRect(), (ui::Rect{0, 0, 338, 366}));
}

TEST_F(RegisteredWordsTest, PaletteOpensWithItsSavedPlaceAndValues) {
    WriteSettings(
        u"[Hataage]\r\nTop=10\r\nLeft=20\r\nHeight=400\r\nWidth=600\r\nstrH=300\r\nAngle=15\r\nstrR=-0.5\r\n");
    // Right is 20+600=620 and bottom is 10+400=410; strH, Angle and strR fill the height, angle
    // and offset edits as text, minus sign included.
    EXPECT_EQ(Palette().BoundsRect(), (ui::Rect{20, 10, 620, 410}));
    EXPECT_EQ(Palette().txtMoji.Text(), u"300");
    EXPECT_EQ(Palette().txtKakudo.Text(), u"15");
    EXPECT_EQ(Palette().txtRikaku.Text(), u"-0.5");
}

TEST_F(RegisteredWordsTest, PaletteDefaultsWithoutSettings) {
    EXPECT_EQ(Palette().BoundsRect(), (ui::Rect{0, 0, 534, 372}));
    EXPECT_EQ(Palette().txtMoji.Text(), u"");
    EXPECT_EQ(Palette().txtKakudo.Text(), u"");
    EXPECT_EQ(Palette().txtRikaku.Text(), u"");
}

TEST_F(RegisteredWordsTest, ClosingThePaletteSavesItsSectionAndEndsTheTool) {
    Type(u"txtMoji", u"250");
    Type(u"txtKakudo", u"0");
    Type(u"txtRikaku", u"0.5");
    ui::Resize(Palette(), 600, 400);
    // 終了 ends the application and writes the Hataage section; the palette was never moved, so Top
    // and Left are saved as 0.
    Click(u"終了");
    EXPECT_TRUE(app->Terminated());
    EXPECT_EQ(Setting(u"Hataage", u"Top"), u"0");
    EXPECT_EQ(Setting(u"Hataage", u"Left"), u"0");
    EXPECT_EQ(Setting(u"Hataage", u"Height"), u"400");
    EXPECT_EQ(Setting(u"Hataage", u"Width"), u"600");
    EXPECT_EQ(Setting(u"Hataage", u"strH"), u"250");
    EXPECT_EQ(Setting(u"Hataage", u"Angle"), u"0");
    EXPECT_EQ(Setting(u"Hataage", u"strR"), u"0.5");
}

TEST_F(RegisteredWordsTest, PlacementValuesSurviveARestart) {
    Type(u"txtMoji", u"500");
    Type(u"txtKakudo", u"-90");
    Type(u"txtRikaku", u"1.5");
    // Typed values come back after a restart without 終了 being clicked first.
    Restart();
    EXPECT_EQ(Palette().txtMoji.Text(), u"500");
    EXPECT_EQ(Palette().txtKakudo.Text(), u"-90");
    EXPECT_EQ(Palette().txtRikaku.Text(), u"1.5");
}

}  // namespace
}  // namespace hataage::testing
