/*
 * Exercises the standard controls through the driver helpers Click, Type, Combo and SetText, on
 * test::TestForm or on a bare Form. Most tests contrast what a user's action fires with what the
 * same change made by the program fires, which is usually nothing. The fixture builds the form in
 * a member initialiser, so it exists before SetUp shows it and clears its log. That way only
 * events caused by the test body are counted.
 */
#include <gtest/gtest.h>

#include "tests/ui/test_form.h"

namespace ui {
namespace {

class Controls : public ::testing::Test {
protected:
    test::Session s;
    test::TestForm& form = s.app.CreateForm<test::TestForm>(s.app);
    void SetUp() override {
        form.Show();
        form.log.clear();  // the first show resized the form
    }
};

// butM and butMm share the parent GroupUnit, while butCircle sits in GroupShape. So checking butMm
// unchecks butM alone.
TEST_F(Controls, RadioButtonsAreGroupedByParent) {
    Click(form.butM);
    Click(form.butCircle);
    EXPECT_TRUE(form.butM.Checked());
    EXPECT_TRUE(form.butCircle.Checked());
    Click(form.butMm);
    EXPECT_FALSE(form.butM.Checked());
    EXPECT_TRUE(form.butMm.Checked());
    EXPECT_TRUE(form.butCircle.Checked()) << "another parent, another group";
}

// SetChecked(true) is a change and logs butMmClick. The click on the already checked butMm then
// logs nothing. Clicking butM logs once, and neither the butMm it unchecks nor the later
// SetChecked(false) on an unchecked button adds an entry.
TEST_F(Controls, CheckingARadioButtonFiresOnClickOnceAndOnlyOnChange) {
    form.butMm.SetChecked(true);
    Click(form.butMm);
    Click(form.butM);
    form.butMm.SetChecked(false);
    EXPECT_EQ(form.log, (std::vector<std::u16string>{u"butMmClick", u"butMClick"}));
}

TEST_F(Controls, ACheckBoxClickTogglesItAndFiresOnClick) {
    int clicks = 0;
    form.chkName.OnClick = [&] { ++clicks; };
    Click(form.chkName);
    EXPECT_TRUE(form.chkName.Checked());
    Click(form.chkName);
    EXPECT_FALSE(form.chkName.Checked());
    form.chkName.SetChecked(true);
    EXPECT_EQ(clicks, 3) << "the program's change is a click too";
    EXPECT_TRUE(form.chkName.Focused()) << "a click focuses the check box";
}

// The click moves the focus before the handler runs, so the edit's OnExit fires and the log holds
// only cmdSend's own handler.
TEST_F(Controls, AButtonClickTakesTheFocusFromAnEdit) {
    bool exited = false;
    form.edtNumber1.OnExit = [&] { exited = true; };
    form.edtNumber1.SetFocus();
    Click(form.cmdSend);
    EXPECT_TRUE(exited);
    EXPECT_TRUE(form.cmdSend.Focused());
    EXPECT_EQ(form.log, std::vector<std::u16string>{u"cmdSendClick"});
}

// The first Enter goes to the focused cmdSend. Once cmdSend is the default button, an Enter typed
// into the txtText edit clicks it as well, which makes the second log entry.
TEST_F(Controls, EnterClicksTheFocusedButtonElseTheDefaultButton) {
    form.cmdSend.SetFocus();
    form.PressKey(kKeyEnter);
    EXPECT_EQ(form.log, std::vector<std::u16string>{u"cmdSendClick"});
    form.cmdSend.SetDefault(true);
    Type(form.txtText, u"\r");
    EXPECT_EQ(form.log.size(), 2u);
}

TEST_F(Controls, LabelsSizeThemselvesToTheirCaption) {
    form.lblInfo.SetLeft(100);
    form.lblInfo.SetCaption(u"高圧AB");  // 2 full-width and 2 half-width characters at 12 pixels
    // Two full-width glyphs at 12 pixels and two half-width ones at 6 give 24 + 12 = 36.
    EXPECT_EQ(form.lblInfo.Width(), 36);
    EXPECT_EQ(form.lblInfo.Height(), 12);
    form.lblInfo.SetAlignment(taRightJustify);
    // Right justified, the right edge stays at 100 + 36 = 136, and the one-glyph caption is 12
    // wide, so Left becomes 136 - 12 = 124.
    form.lblInfo.SetCaption(u"高");
    EXPECT_EQ(form.lblInfo.Left(), 124) << "the right edge stays";
    form.lblInfo.SetAutoSize(false);
    form.lblInfo.SetWidth(50);
    EXPECT_EQ(form.lblInfo.Width(), 50);
}

// The form's font size reaches butM through GroupUnit. The group's own font colour then overrides
// only the colour, and the size still comes from the form. Edits keep clWindow and buttons keep
// clBtnFace when the form colour changes, while the radio button takes the form's clSilver.
TEST_F(Controls, FontAndColourComeFromTheParentUntilSet) {
    form.SetFontSize(13);
    EXPECT_EQ(form.butM.Font().Size, 13);
    form.GroupUnit.SetFontColor(clRed);
    EXPECT_EQ(form.butM.Font().Color, clRed);
    EXPECT_EQ(form.butM.Font().Size, 13);
    EXPECT_EQ(form.edtNumber1.Color(), clWindow);
    form.SetColor(clSilver);
    EXPECT_EQ(form.butCircle.Color(), clSilver);
    EXPECT_EQ(form.cmdSend.Color(), clBtnFace);
}

TEST(SpeedButtons, AGroupHasAtMostOneButtonDown) {
    test::Session s;
    Form& form = s.app.CreateForm<Form>(s.app);
    form.Show();
    // sb1 and sb2 share group index 1, and plain keeps the default group.
    SpeedButton sb1(form, u"SBDen1"), sb2(form, u"SBDen2"), plain(form, u"SBPlain");
    for (SpeedButton* b : {&sb1, &sb2}) {
        b->SetGroupIndex(1);
    }
    int clicks = 0;
    sb2.OnClick = [&] { ++clicks; };
    sb1.SetGlyph(u"1_2");
    // Both clicks on sb2 reach OnClick, even though the second finds it already down and leaves it
    // down. That gives clicks 2.
    Click(sb1);
    Click(sb2);
    Click(sb2);
    EXPECT_FALSE(sb1.Down());
    EXPECT_TRUE(sb2.Down()) << "without AllowAllUp a click leaves it down";
    EXPECT_EQ(clicks, 2);
    sb2.SetAllowAllUp(true);
    Click(sb2);
    EXPECT_FALSE(sb2.Down());
    plain.SetDown(true);
    EXPECT_FALSE(plain.Down()) << "a button without group never stays down";
    EXPECT_EQ(sb1.Glyph(), u"1_2");
    EXPECT_EQ(form.ActiveControl(), nullptr) << "speed buttons never take the focus";
}

TEST(ComboBoxes, ChoosingAndTyping) {
    test::Session s;
    Form& form = s.app.CreateForm<Form>(s.app);
    form.Show();
    ComboBox combo(form, u"ComboBox3");
    combo.SetItems({u"ByLayer", u"ByBlock", u"0.09", u"0.13"});
    std::vector<std::u16string> events;
    combo.OnChange = [&] { events.push_back(u"change:" + combo.Text()); };
    // SetItemIndex copies the item into Text but fires neither OnChange nor OnSelect.
    combo.SetItemIndex(3);
    EXPECT_EQ(combo.Text(), u"0.13");
    EXPECT_TRUE(events.empty()) << "the program's choice fires nothing";
    Combo(combo, u"ByBlock");
    EXPECT_EQ(combo.ItemIndex(), 1);
    combo.OnSelect = [&] { events.push_back(u"select"); };
    Combo(combo, u"0.09");
    Combo(combo, u"0.5");
    EXPECT_EQ(combo.Text(), u"0.5");
    EXPECT_EQ(combo.ItemIndex(), -1);
    // Choosing ByBlock from the list fires OnChange with the new text. Once OnSelect is set,
    // choosing 0.09 records only "select". Typing 0.5 replaces the whole text and fires OnChange
    // once per character, giving 0, 0. and 0.5. No item matches 0.5, so ItemIndex is -1.
    EXPECT_EQ(events, (std::vector<std::u16string>{u"change:ByBlock", u"select", u"change:0", u"change:0.",
                                                   u"change:0.5"}));
    combo.ClearItems();
    EXPECT_EQ(combo.Text(), u"");
    // In csDropDownList style, Combo refuses text that is not among the items. SetText with a
    // listed item still selects it.
    combo.SetStyle(csDropDownList);
    combo.SetItems({u"ByLayer", u"Continuous"});
    EXPECT_THROW(Combo(combo, u"Dashed"), DriverError);
    combo.SetText(u"Continuous");
    EXPECT_EQ(combo.ItemIndex(), 1);
}

TEST(ScrollBars, PositionStaysInRangeAndChangesFireOnce) {
    test::Session s;
    Form& form = s.app.CreateForm<Form>(s.app);
    form.Show();
    ScrollBar bar(form, u"ScrollBar1");
    bar.SetKind(sbVertical);
    EXPECT_EQ(bar.Height(), 121);
    bar.SetMin(1);
    int changes = 0;
    bar.OnChange = [&] { ++changes; };
    // The position is clamped to the maximum 100. That change, the arrow step down to 99 and the
    // text 5 are the three changes; SetPosition(100) at 100 fires nothing.
    bar.SetPosition(150);
    EXPECT_EQ(bar.Position(), 100);
    bar.SetPosition(100);
    bar.ArrowClick(false);
    EXPECT_EQ(bar.Position(), 99);
    SetText(bar, u"5");
    EXPECT_EQ(bar.Position(), 5);
    EXPECT_EQ(changes, 3);
    // Text that is not a number cannot become a position and stops the scenario with DriverError.
    EXPECT_THROW(SetText(bar, u"x"), DriverError);
}

TEST(ListBoxes, ItemsAndClicks) {
    test::Session s;
    Form& form = s.app.CreateForm<Form>(s.app);
    ListBox list(form, u"plListBox1");
    list.SetItems({u"1 行目", u"2 行目"});
    int clicks = 0;
    list.OnClick = [&] { ++clicks; };
    // The form is never shown here, yet ClickItem still selects the second item and fires OnClick
    // once.
    list.ClickItem(1);
    EXPECT_EQ(list.SelectedText(), u"2 行目");
    EXPECT_EQ(clicks, 1);
    list.SetHorizontalExtent(420);
    EXPECT_EQ(list.HorizontalExtent(), 420);
    list.ClearItems();
    EXPECT_EQ(list.ItemIndex(), -1);
}

TEST(PageControls, OnlyTheActivePageShowsAndTabClicksSelect) {
    test::Session s;
    Form& form = s.app.CreateForm<Form>(s.app);
    form.Show();
    PageControl pages(form, u"PageControl1");
    TabSheet work(pages, u"TabSheet1"), settings(pages, u"TabSheet2");
    work.SetCaption(u"三斜計算");
    settings.SetCaption(u" 設定");
    Edit edtL(settings, u"edtL");
    EXPECT_EQ(pages.ActivePageIndex(), 0);
    // edtL sits on the second sheet while the first is active, so it is not showing and the driver
    // refuses to type into it.
    EXPECT_FALSE(edtL.Showing());
    EXPECT_THROW(Type(edtL, u"2"), DriverError);
    int changes = 0;
    pages.OnChange = [&] { ++changes; };
    // The tab is found by the sheet's caption, leading space included. The user's click fires
    // OnChange once.
    Click(FindControl(form, u" 設定"));
    EXPECT_EQ(pages.ActivePageIndex(), 1);
    EXPECT_TRUE(edtL.Showing());
    EXPECT_EQ(changes, 1);
    // Clearing allow in OnChanging vetoes the user's click on the first sheet, so page 1 stays
    // active.
    pages.OnChanging = [](bool& allow) { allow = false; };
    Click(work);
    EXPECT_EQ(pages.ActivePageIndex(), 1);
    pages.SetActivePageIndex(0);
    EXPECT_EQ(changes, 1) << "the program's choice fires nothing";
    pages.SetBounds(0, 0, 300, 400);
    // After the control is resized, each sheet takes the width of the control's page rectangle.
    EXPECT_EQ(work.Width(), pages.PageRect().Width());
}

}  // namespace
}  // namespace ui
