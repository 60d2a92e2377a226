// The window: its caption, its saved place and scale, the layout of its buttons.
#include <gtest/gtest.h>

#include "oudan_fixture.h"
#include "platform/text.h"
#include "ui/driver.h"

namespace oudan::testing {
namespace {

std::u16string ReadKey(OudanTest& t, platform::Profile& profile, const char16_t* key) {
    (void)t;
    return profile.ReadString(u"C:\\Users\\Public\\Documents\\Kandoria2025.ini", u"OudanbutuPlot", key, u"<none>");
}

// The form caption and the application title differ; message boxes carry the application title, as
// the message tests check.
TEST_F(OudanTest, CaptionTitleAndFocus) {
    EXPECT_EQ(Form().Caption(), u"KNDR横断物プロット2025");
    EXPECT_EQ(app->Title(), u"KNDR横断物プロット2023");
    EXPECT_TRUE(Form().StayOnTop());
    EXPECT_EQ(FocusedName(), u"Takasa");
    EXPECT_EQ(app->MainForm(), &Form());
}

// With no settings file, the window opens at 0,0, 429 wide by 328 high, with an empty scale.
TEST_F(OudanTest, DefaultPlaceWithoutSettings) {
    EXPECT_EQ(Form().Left(), 0);
    EXPECT_EQ(Form().Top(), 0);
    EXPECT_EQ(Form().Height(), 328);
    EXPECT_EQ(Form().Width(), 429);
    EXPECT_EQ(Form().ScaleH.Text(), u"");
}

TEST_F(OudanTest, SavedPlaceAndScale) {
    // Scale fills the scale field; the other four keys place and size the window.
    WriteSettings("[OudanbutuPlot]\r\nTop=40\r\nLeft=30\r\nHeight=400\r\nWidth=520\r\nScale=250\r\n");
    EXPECT_EQ(Form().Left(), 30);
    EXPECT_EQ(Form().Top(), 40);
    EXPECT_EQ(Form().Height(), 400);
    EXPECT_EQ(Form().Width(), 520);
    EXPECT_EQ(Form().ScaleH.Text(), u"250");
}

// 終了 keeps the place and the scale; the heights and selections are not kept.
TEST_F(OudanTest, QuitSavesPlaceAndScale) {
    Type(u"ScaleH", u"500");
    Type(u"Takasa", u"12");
    // Resize changes only the size, so Top and Left keep the default 0 when saved.
    ui::Resize(Form(), 480, 350);
    Click(u"Quit");
    EXPECT_FALSE(Form().Visible());
    platform::Profile& profile = platform.profile;
    EXPECT_EQ(ReadKey(*this, profile, u"Scale"), u"500");
    EXPECT_EQ(ReadKey(*this, profile, u"Width"), u"480");
    EXPECT_EQ(ReadKey(*this, profile, u"Height"), u"350");
    EXPECT_EQ(ReadKey(*this, profile, u"Top"), u"0");
    EXPECT_EQ(ReadKey(*this, profile, u"Left"), u"0");
    // Heights are not saved, so this key reads as absent.
    EXPECT_EQ(ReadKey(*this, profile, u"Takasa"), u"<none>");
}

TEST_F(OudanTest, CloseBoxSavesToo) {
    Type(u"ScaleH", u"100");
    // Closing by the window's close box saves the same way as 終了.
    ui::Close(Form());
    EXPECT_EQ(ReadKey(*this, platform.profile, u"Scale"), u"100");
}

// The wire buttons: 24 pixels square, four rows of six in the order 1 2 3 22 23 24 /
// 4 … 9 / 10 … 15 / 16 … 21, 0.14 of the box's width and 0.16 of its height apart.
TEST_F(OudanTest, WireButtonArrangement) {
    const auto& box = Form().GroupBox1;
    // SPButton is indexed from zero, so button n is at n - 1.
    auto button = [&](int n) -> const ui::SpeedButton& { return *Form().SPButton[static_cast<std::size_t>(n - 1)]; };
    const int rows[4][6] = {
        {1, 2, 3, 22, 23, 24}, {4, 5, 6, 7, 8, 9}, {10, 11, 12, 13, 14, 15}, {16, 17, 18, 19, 20, 21}};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 6; ++c) {
            const ui::SpeedButton& b = button(rows[r][c]);
            EXPECT_EQ(b.Parent(), &box);
            EXPECT_EQ(b.Width(), 24);
            EXPECT_EQ(b.Height(), 24);
            // Positions are measured from the first button, with one pixel of slack for rounding
            // to whole pixels.
            EXPECT_NEAR(b.Left() - button(rows[0][0]).Left(), 0.14 * c * box.Width(), 1.0) << rows[r][c];
            EXPECT_NEAR(b.Top() - button(rows[0][0]).Top(), 0.16 * r * box.Height(), 1.0) << rows[r][c];
            // Each button must fit inside its group box.
            EXPECT_LE(b.Left() + b.Width(), box.Width());
            EXPECT_LE(b.Top() + b.Height(), box.Height());
        }
    }
}

// House buttons: one row at 0.7 of the box's height, each 0.21 of the box's height and width,
// spaced 0.2 of its width apart.
TEST_F(OudanTest, HouseButtonsInOneRow) {
    const auto& box = Form().GroupBox2;
    for (int n = 1; n <= 4; ++n) {
        const ui::SpeedButton& b = *Form().SBButHous[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(b.Parent(), &box);
        EXPECT_NEAR(b.Top(), 0.7 * box.Height(), 1.0);
        EXPECT_NEAR(b.Height(), 0.21 * box.Height(), 1.0);
        EXPECT_NEAR(b.Width(), 0.21 * box.Width(), 1.0);
        EXPECT_NEAR(b.Left() - Form().SBButHous[0]->Left(), 0.2 * (n - 1) * box.Width(), 1.0);
        EXPECT_LE(b.Left() + b.Width(), box.Width());
        EXPECT_LE(b.Top() + b.Height(), box.Height());
    }
}

// A larger window spreads the controls; the wire buttons keep their size.
TEST_F(OudanTest, ResizeKeepsProportions) {
    const int boxWidth = Form().GroupBox1.Width();
    const int plotLeft = Form().butPlot.Left();
    ui::Resize(Form(), 2 * Form().Width(), 2 * Form().Height());
    // Integer arithmetic: the box must grow past one and a half times its old width, which a
    // proportional layout passes and a fixed one fails.
    EXPECT_GT(Form().GroupBox1.Width(), boxWidth * 3 / 2);
    EXPECT_GT(Form().butPlot.Left(), plotLeft * 3 / 2);
    // Button size does not scale with the window; the first wire button stays 24 pixels.
    EXPECT_EQ(Form().SPButton[0]->Width(), 24);
}

// Every control stays inside the window at the default size.
TEST_F(OudanTest, ControlsFitTheDefaultWindow) {
    // Bounds are checked against the client area, the window's inside without its frame and
    // caption.
    for (ui::Control* c : Form().Controls()) {
        EXPECT_GE(c->Left(), 0) << platform::ToUtf8(c->Name());
        EXPECT_GE(c->Top(), 0) << platform::ToUtf8(c->Name());
        EXPECT_LE(c->Left() + c->Width(), Form().ClientWidth()) << platform::ToUtf8(c->Name());
        EXPECT_LE(c->Top() + c->Height(), Form().ClientHeight()) << platform::ToUtf8(c->Name());
    }
}

}  // namespace
}  // namespace oudan::testing
