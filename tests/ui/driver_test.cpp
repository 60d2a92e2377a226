/*
 * Tests the driver that finds controls and menu items, acts on them as a user would, and reports
 * their state as JSON. FindControl looks up a name before a visible caption. Menu matches captions
 * with or without the accelerator ampersand and searches the menu bar before the system menu. A
 * refused action throws DriverError with a message naming the control and form, and no event
 * handler runs. The expected strings fix StateJson's member order.
 */
#include <gtest/gtest.h>

#include "tests/ui/test_form.h"

namespace ui {
namespace {

class Driver : public ::testing::Test {
protected:
    test::Session s;
    test::TestForm& form = s.app.CreateForm<test::TestForm>(s.app);
    void SetUp() override {
        form.Show();
        form.log.clear();  // the first show resized the form
    }

    // Returns the DriverError's message so a test can compare the exact text, or "no error" when
    // the action throws nothing. Any other exception passes through.
    std::string DriverMessage(const std::function<void()>& action) {
        try {
            action();
        } catch (const DriverError& e) {
            return e.what();
        }
        return "no error";
    }
};

TEST_F(Driver, FindsByNameFirstThenByVisibleCaption) {
    EXPECT_EQ(&FindControl(form, u"cmdSend"), &form.cmdSend);
    EXPECT_EQ(&FindControl(form, u"送信"), &form.cmdSend);
    EXPECT_EQ(&FindControl(form, u"丸"), &form.butCircle);
    EXPECT_EQ(&FindControl(form, u"Plot1"), &form.Plot1) << "menu items by name";
    form.butCircle.Hide();
    EXPECT_THROW((void)FindControl(form, u"丸"), DriverError) << "hidden controls are not found by caption";
    EXPECT_EQ(&FindControl(form, u"butCircle"), &form.butCircle) << "but by name";
}

// The label's name equals cmdSend's caption, and names are searched before captions, so the label
// wins.
TEST_F(Driver, AControlNamedLikeAnotherCaptionWins) {
    Label named(form, u"送信");
    EXPECT_EQ(&FindControl(form, u"送信"), &named);
}

// An edit's text is never matched as a caption. With cmdSend hidden, nothing carries the caption
// and the lookup throws.
TEST_F(Driver, TheTextOfAnEditIsNoCaption) {
    form.txtText.SetText(u"送信");
    form.cmdSend.Hide();
    EXPECT_THROW((void)FindControl(form, u"送信"), DriverError);
}

TEST_F(Driver, MissingDisabledAndHiddenControlsStopTheScenario) {
    EXPECT_EQ(DriverMessage([&] { (void)FindControl(form, u"cmdNone"); }),
              "no control named or captioned 'cmdNone' in form 'frmTest'");
    form.cmdSend.SetEnabled(false);
    EXPECT_EQ(DriverMessage([&] { Click(form.cmdSend); }), "control 'cmdSend' is disabled");
    // Hiding only the parent GroupUnit is enough for butM to be reported as not visible.
    form.GroupUnit.Hide();
    EXPECT_EQ(DriverMessage([&] { Click(form.butM); }), "control 'butM' is not visible");
    EXPECT_EQ(DriverMessage([&] { Focus(form.lblInfo); }), "control 'lblInfo' cannot take the focus");
    // The empty log shows that no refused action reached an event handler.
    EXPECT_TRUE(form.log.empty());
}

TEST_F(Driver, MenuByCaptionWithOrWithoutAccelerator) {
    Menu(form, u"開く(&O)");
    // The driver ignores the ampersand of the accelerator, so both spellings reach Open1. Clicking
    // the menu item object also runs its handler.
    Menu(form, u"開く(O)");
    Menu(form, u"単点プロット");
    EXPECT_EQ(form.log, (std::vector<std::u16string>{u"Open1Click", u"Open1Click", u"Plot1Click"}));
    Click(form.Plot1);
    EXPECT_EQ(form.log.back(), u"Plot1Click");
}

TEST_F(Driver, DisabledAndMissingMenuItems) {
    form.Plot1.SetEnabled(false);
    EXPECT_EQ(DriverMessage([&] { Menu(form, u"単点プロット"); }), "menu item 'Plot1' is disabled");
    form.Plot1.SetEnabled(true);
    // With Tool1 disabled, Plot1 is still reported as disabled, although its own Enabled was set
    // back on.
    form.Tool1.SetEnabled(false);
    EXPECT_EQ(DriverMessage([&] { Menu(form, u"単点プロット"); }), "menu item 'Plot1' is disabled");
    EXPECT_EQ(DriverMessage([&] { Menu(form, u"保存"); }), "no menu item '保存' in form 'frmTest'");
    // A "-" caption is not matched as a menu item.
    EXPECT_EQ(DriverMessage([&] { Menu(form, u"-"); }), "no menu item '-' in form 'frmTest'");
    EXPECT_TRUE(form.log.empty());
}

// The system menu (the title bar's menu) after the menu bar: a caption found in
// both is the bar's; an item is found by its name as well.
TEST_F(Driver, MenuByCaptionReachesTheSystemMenuAfterTheBar) {
    SystemMenu system(form, u"SystemMenu1");
    MenuItem settings(system, u"SystemSettings");
    settings.SetCaption(u"設定(&S)...");
    settings.OnClick = [this] { form.log.push_back(u"SystemSettingsClick"); };
    MenuItem open(system, u"SystemOpen");
    open.SetCaption(u"開く(&O)");
    open.OnClick = [this] { form.log.push_back(u"SystemOpenClick"); };
    EXPECT_EQ(form.SystemMenu(), &system);
    // "設定(S)..." exists only in the system menu, so the spelling without the ampersand reaches
    // SystemSettings. "開く(&O)" is in both menus and reaches the bar's Open1.
    Menu(form, u"設定(S)...");
    Menu(form, u"開く(&O)");
    Click(FindControl(form, u"SystemOpen"));
    EXPECT_EQ(form.log, (std::vector<std::u16string>{u"SystemSettingsClick", u"Open1Click", u"SystemOpenClick"}));
    settings.SetEnabled(false);
    EXPECT_EQ(DriverMessage([&] { Menu(form, u"設定(&S)..."); }), "menu item 'SystemSettings' is disabled");
}

TEST_F(Driver, AFormWithoutAMenuBarHasItsSystemMenu) {
    // The form is built directly instead of through CreateForm, and no menu is attached to it yet.
    Form bare(s.app, u"frmBare");
    EXPECT_EQ(DriverMessage([&] { Menu(bare, u"設定(&S)..."); }), "form 'frmBare' has no menu");
    std::vector<std::u16string> log;
    {
        SystemMenu system(bare);
        MenuItem settings(system);
        settings.SetCaption(u"設定(&S)...");
        settings.OnClick = [&log] { log.push_back(u"settings"); };
        // The item is found but refused while its form is hidden. After Show, the same call runs
        // the handler.
        EXPECT_EQ(DriverMessage([&] { Menu(bare, u"設定(&S)..."); }), "menu item '設定(&S)...' is not on an open form");
        bare.Show();
        Menu(bare, u"設定(&S)...");
        EXPECT_EQ(log, std::vector<std::u16string>{u"settings"});
        EXPECT_EQ(bare.ClientHeight(), bare.Height() - kFrameHeight) << "no menu bar takes room";
    }
    EXPECT_EQ(bare.SystemMenu(), nullptr) << "the menu went with its owner's member";
    // With the system menu destroyed at the end of the block, the form is menu-less again.
    EXPECT_EQ(DriverMessage([&] { Menu(bare, u"設定(&S)..."); }), "form 'frmBare' has no menu");
}

TEST_F(Driver, StateOfALabel) {
    // Bounds read left, top, width, height. The caption 情報 is two full-width glyphs at 12 pixels,
    // so the auto-sized label is 24 by 12. Colours appear by their Color names.
    EXPECT_EQ(StateJson(form.lblInfo),
              "{\"ev\":\"state\",\"name\":\"lblInfo\",\"text\":\"情報\",\"visible\":true,\"enabled\":true,"
              "\"checked\":false,\"focused\":false,\"color\":\"clBtnFace\",\"font_color\":\"clBlue\","
              "\"bounds\":[0,0,24,12]}");
}

TEST_F(Driver, StateOfAnEditWithTheFocusAndACheckedRadioButton) {
    // Type gives the edit the focus before typing, so focused is true.
    Type(form.edtNumber1, u"12");
    EXPECT_EQ(StateJson(form.edtNumber1),
              "{\"ev\":\"state\",\"name\":\"edtNumber1\",\"text\":\"12\",\"visible\":true,\"enabled\":true,"
              "\"checked\":false,\"focused\":true,\"color\":\"clWindow\",\"font_color\":\"clWindowText\","
              "\"bounds\":[10,10,80,21]}");
    Click(form.butMm);
    form.GroupUnit.SetEnabled(false);
    // The click focused butMm, but disabling its group took the focus away. Its own enabled flag
    // still reads true.
    EXPECT_EQ(StateJson(form.butMm),
              "{\"ev\":\"state\",\"name\":\"butMm\",\"text\":\"ｍｍ\",\"visible\":true,\"enabled\":true,"
              "\"checked\":true,\"focused\":false,\"color\":\"clBtnFace\",\"font_color\":\"clWindowText\","
              "\"bounds\":[0,0,113,17]}")
        << "enabled is the control's own property; the focus left with the disabled group";
}

TEST_F(Driver, StateOfASpeedButtonNamesItsPicture) {
    ui::SpeedButton picture(form, u"sbPicture");
    picture.SetGlyph(u"PIC_UP");
    picture.SetGroupIndex(1);
    picture.SetDown(true);
    picture.SetGlyph(u"PIC_DOWN");
    // checked reports the speed button being down. The glyph member, after bounds, names the glyph
    // set last.
    EXPECT_EQ(StateJson(picture),
              "{\"ev\":\"state\",\"name\":\"sbPicture\",\"text\":\"\",\"visible\":true,\"enabled\":true,"
              "\"checked\":true,\"focused\":false,\"color\":\"clBtnFace\",\"font_color\":\"clWindowText\","
              "\"bounds\":[0,0,23,22],\"glyph\":\"PIC_DOWN\"}");
}

TEST_F(Driver, StateOfTheFormAndOfAMenuItem) {
    // StateMembersJson gives the members without braces and without the "ev" entry; the shown form
    // reports itself focused.
    EXPECT_EQ(StateMembersJson(form),
              "\"name\":\"frmTest\",\"text\":\"テスト画面\",\"visible\":true,\"enabled\":true,\"checked\":false,"
              "\"focused\":true,\"color\":\"clBtnFace\",\"font_color\":\"clWindowText\",\"bounds\":[100,50,400,300]");
    form.Open1.SetEnabled(false);
    // A menu item keeps the ampersand in its text, has zero bounds, and reports the menu colours.
    EXPECT_EQ(StateJson(form.Open1),
              "{\"ev\":\"state\",\"name\":\"Open1\",\"text\":\"開く(&O)\",\"visible\":true,\"enabled\":false,"
              "\"checked\":false,\"focused\":false,\"color\":\"clMenu\",\"font_color\":\"clMenuText\","
              "\"bounds\":[0,0,0,0]}");
}

TEST_F(Driver, SetTextFiresOnChangeWithoutKeys) {
    bool keyed = false;
    form.txtText.OnKeyPress = [&](char16_t&) { keyed = true; };
    int changes = 0;
    form.txtText.OnChange = [&] { ++changes; };
    // SetText replaces the whole string in one step, so OnChange fires once and OnKeyPress never
    // does.
    SetText(form.txtText, u"高圧引込線");
    EXPECT_EQ(form.txtText.Text(), u"高圧引込線");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(keyed);
}

TEST_F(Driver, TypedKeysFollowTheFocus) {
    // The Enter in edtNumber1 moves the focus to edtNumber2, and Type sends the remaining keys to
    // whichever control holds the focus, so 34 lands there.
    Type(form.edtNumber1, u"12\r34");
    EXPECT_EQ(form.edtNumber1.Text(), u"12");
    EXPECT_EQ(form.edtNumber2.Text(), u"34");
}

TEST_F(Driver, AnErrorInAKeyHandlerShowsTheBoxAndTypingGoesOn) {
    form.txtText.OnKeyPress = [](char16_t& key) {
        if (key == u'x') {
            throw std::runtime_error("不正なキー");
        }
    };
    // The exception is caught for that one key and its message goes to the session's error list.
    // The x that threw is not inserted, and b after it still is.
    Type(form.txtText, u"axb");
    EXPECT_EQ(form.txtText.Text(), u"ab");
    EXPECT_EQ(s.Errors(), std::vector<std::u16string>{u"不正なキー"});
}

TEST_F(Driver, CloseAsTheCloseBox) {
    Close(form);
    EXPECT_FALSE(form.Visible());
    // The first Close hid the form, so a second Close is refused.
    EXPECT_THROW(Close(form), DriverError);
}

}  // namespace
}  // namespace ui
