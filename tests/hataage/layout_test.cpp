// The palette window's look and its proportional layout at the default size and
// after a resize. Headless, text is 12 pixels per full-width and 6 per half-width
// character in the 12-pixel font, so labels are as wide as that.
#include <gtest/gtest.h>

#include "hataage_fixture.h"
#include "platform/text.h"
#include "ui/driver.h"

namespace hataage::testing {
namespace {

// Looks up a control's bounds by its name and a word label's bounds by its number.
class LayoutTest : public HataageTest {
  protected:
    ui::Rect Bounds(const std::u16string& name) {
        return dynamic_cast<ui::Control&>(ui::FindControl(Palette(), name)).BoundsRect();
    }
    ui::Rect Label(int n) { return Palette().WordLabel(n).BoundsRect(); }
};

// The window caption and the application title differ, and both are checked as they are.
TEST_F(LayoutTest, WindowAndApplication) {
    EXPECT_EQ(Palette().Caption(), u"旗揚げ2025");
    EXPECT_TRUE(Palette().StayOnTop());
    EXPECT_TRUE(Palette().Visible());
    EXPECT_EQ(app->Title(), u"KNDR旗揚げ2023");
    EXPECT_EQ(app->MainForm(), &Palette());
    EXPECT_EQ(Palette().Font().Name, u"ＭＳ Ｐゴシック");
    EXPECT_EQ(Palette().Font().Size, 12);
    EXPECT_EQ(Palette().txtText.Font().Size, 13);
    EXPECT_FALSE(Palette().txtText.AutoSelect());
    EXPECT_EQ(Palette().butRegist.Hint(), u"単語を登録できます。");
}

// Before any registration lbl122 has an empty caption, while lbl115 shows ■.
TEST_F(LayoutTest, CaptionsOfTheControls) {
    struct Case {
        std::u16string name;
        std::u16string caption;
    };
    const Case cases[] = {
        {u"Label1", u"文字高="}, {u"Label2", u"角度="}, {u"Label3", u"離隔="},   {u"butPlot", u"プロット"},
        {u"butClear", u"消去"},  {u"Quit", u"終了"},    {u"butRegist", u"登録"}, {u"lbl115", u"■"},
        {u"lbl43", u"（共架）"}, {u"lbl122", u""},
    };
    for (const Case& c : cases) {
        // The name is streamed by narrowing each UTF-16 unit, which reads correctly because these
        // control names are ASCII.
        EXPECT_EQ(dynamic_cast<ui::Control&>(ui::FindControl(Palette(), c.name)).Caption(), c.caption)
            << std::string(c.name.begin(), c.name.end());
    }
}

TEST_F(LayoutTest, PaletteRowsAtTheDefaultSize) {
    struct Case {
        int label;
        int left;
        int top;
        int width;
    };
    // 534 x 372: every row starts at x = 5 (5.34); row 1 at y = 7 with gaps of 11 (10.68).
    const Case cases[] = {
        {1, 5, 7, 24},                                         // 当社
        {2, 40, 7, 24},                                        // 5 + 24 + 11
        {7, 5 + 24 + 24 + 36 + 24 + 24 + 12 + 6 * 11, 7, 18},  // NO.
        {17, 5, 30, 48},                                       // row 2 at 29.76
        {18, 65, 30, 18},                                      // 5 + 48 + gap 12 (11.748)
        {32, 5, 50, 36},                                       // row 3 at 50.22
        {38, Label(37).Right + 13, 50, 30},                    // °-′ after a gap of 13 (12.816)
        {43, 5, 78, 48},                                       // row 4 at 78.12: （共架）
        {58, 5, 100, 24},                                      // row 5 at 100.44
        {67, 5, 126, 24},                                      // row 6 at 126.48
        {80, 5, 149, 24},                                      // row 7 at 148.8
        {91, 5, 171, 12},                                      // row 8 at 171.12
        {101, 5, 193, 12},                                     // row 9 at 193.44
        {115, Label(114).Right + 13, 193, 12},                 // ■ after a gap of 13 (12.549)
    };
    // The expected values are the scaled positions rounded: 5.34 → 5, 10.68 → 11 and 29.76 → 30. A
    // label is as wide as its caption, for example 当社 is 2 · 12 = 24, and NO. is 3 · 6 = 18.
    for (const Case& c : cases) {
        ui::Rect r = Label(c.label);
        // Every label is as high as the 12-pixel font, so the test compares the whole rectangle.
        EXPECT_EQ(r, (ui::Rect{c.left, c.top, c.left + c.width, c.top + 12})) << c.label;
    }
}

// Three disabled grey labels at fixed heights act as separators that start at x = 0.
TEST_F(LayoutTest, SeparatorsAreGreyDisabledAndSpanTheWindow) {
    struct Case {
        std::u16string name;
        int top;
    };
    for (const Case& c : {Case{u"Label11", 63}, Case{u"Label12", 113}, Case{u"Label13", 208}}) {
        auto& separator = dynamic_cast<ui::Control&>(ui::FindControl(Palette(), c.name));
        EXPECT_EQ(separator.Left(), 0);
        EXPECT_EQ(separator.Top(), c.top);
        EXPECT_EQ(separator.Width(), 523);
        EXPECT_FALSE(separator.Enabled());
        EXPECT_EQ(separator.Font().Color, ui::clGray);
    }
}

// Buttons and the text edit have fixed sizes at the default window size, and the six edits and
// buttons on the bottom row are each 49 wide.
TEST_F(LayoutTest, ControlsBelowThePaletteAtTheDefaultSize) {
    EXPECT_EQ(Bounds(u"butRegist"), (ui::Rect{454, 219, 454 + 53, 219 + 30}));
    EXPECT_EQ(Bounds(u"txtText"), (ui::Rect{11, 249, 11 + 497, 249 + 26}));
    for (const char16_t* name : {u"txtMoji", u"txtKakudo", u"txtRikaku", u"butPlot", u"butClear", u"Quit"}) {
        ui::Rect r = Bounds(name);
        EXPECT_EQ(r.Width(), 49) << platform::ToUtf8(name);
        EXPECT_GE(r.Top, 290);
        EXPECT_LE(r.Bottom, 372 - 39);  // inside the client area
        EXPECT_LE(r.Right, 534 - 16);
    }
    EXPECT_EQ(Bounds(u"butPlot").Height(), 30);
    // Left to right: each caption before its edit, the buttons after the edits.
    const char16_t* order[] = {u"Label1",    u"txtMoji", u"Label2",   u"txtKakudo", u"Label3",
                               u"txtRikaku", u"butPlot", u"butClear", u"Quit"};
    // Each control's right edge must not pass the next one's left edge, so the bottom row keeps
    // its order and does not overlap.
    for (size_t i = 1; i < std::size(order); ++i) {
        EXPECT_LE(Bounds(order[i - 1]).Right, Bounds(order[i]).Left) << i;
    }
}

// At 800 x 500: left 8 = 800 · 0.01, top 10 = 500 · 0.02, gap 16 = 800 · 0.02, and label 101 at
// 500 · 0.52 = 260, the same factor as its default 193.44 = 372 · 0.52.
TEST_F(LayoutTest, ResizeScalesTheLayout) {
    Palette();
    ui::Resize(Palette(), 800, 500);
    EXPECT_EQ(Label(1).Left, 8);
    EXPECT_EQ(Label(1).Top, 10);
    EXPECT_EQ(Label(2).Left, 8 + 24 + 16);
    EXPECT_EQ(Label(101).Top, 260);
    EXPECT_EQ(Bounds(u"Label11").Width(), 784);
    EXPECT_EQ(Bounds(u"txtText"), (ui::Rect{16, 335, 16 + 744, 335 + 35}));
}

// ＡＢ and ＣＤ go into registered slots 1 and 2, shown by labels 116 and 117.
TEST_F(LayoutTest, ResizeBringsBackTheProportionalGapOfTheRegisteredRow) {
    Click(u"butRegist");
    ui::SetText(Regist().RegistEdit(1), u"ＡＢ");
    ui::SetText(Regist().RegistEdit(2), u"ＣＤ");
    Click(u"butReg");
    // Right after registering, label 117 sits 10 pixels after the 24-wide ＡＢ, not at the
    // proportional gap.
    EXPECT_EQ(Palette().WordLabel(117).Left(), 5 + 24 + 10);
    ui::Resize(Palette(), 534, 373);
    // Changing the height by one pixel is enough to lay the row out again with the scaled gap.
    EXPECT_EQ(Palette().WordLabel(117).Left(), 5 + 24 + 13);  // 534 · 0.0235 = 12.549
}

}  // namespace
}  // namespace hataage::testing
