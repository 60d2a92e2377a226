/*
 * Tests keyboard focus on test::TestForm: the tab order, moving along it with SelectNext and the
 * Tab key, OnEnter and OnExit events, and how hiding or disabling controls affects the focus.
 * Names turns a control list into names so orders compare as plain vectors.
 */
#include <gtest/gtest.h>

#include "tests/ui/test_form.h"

namespace ui {
namespace {

class Focus : public ::testing::Test {
protected:
    test::Session s;
    test::TestForm& form = s.app.CreateForm<test::TestForm>(s.app);
    void SetUp() override {
        form.Show();
        form.log.clear();  // the first show resized the form
    }

    std::vector<std::u16string> Names(const std::vector<Control*>& list) {
        std::vector<std::u16string> names;
        for (Control* c : list) {
            names.push_back(c->Name());
        }
        return names;
    }
};

TEST_F(Focus, TabOrderIsCreationOrderWithContainersBeforeTheirChildren) {
    EXPECT_EQ(Names(form.TabOrderList()),
              (std::vector<std::u16string>{u"edtNumber1", u"edtNumber2", u"txtText", u"cmdSend", u"cmdQuit",
                                           u"GroupUnit", u"butM", u"butMm", u"GroupShape", u"butCircle",
                                           u"butSquare", u"chkName"}));
    EXPECT_EQ(form.lblInfo.TabOrder(), -1) << "labels never take the focus";
    EXPECT_EQ(form.cmdSend.TabOrder(), 3);
}

TEST_F(Focus, SettingTabOrderMovesTheControlAndShiftsTheOthers) {
    // Moving cmdSend from 3 to 0 pushes edtNumber1, edtNumber2 and txtText down to 1 to 3.
    // cmdQuit, after cmdSend's old place, stays at 4.
    form.cmdSend.SetTabOrder(0);
    EXPECT_EQ(form.cmdSend.TabOrder(), 0);
    EXPECT_EQ(form.edtNumber1.TabOrder(), 1);
    EXPECT_EQ(form.cmdQuit.TabOrder(), 4);
}

TEST_F(Focus, SelectNextSkipsHiddenDisabledAndNonTabStops) {
    form.edtNumber2.Hide();
    form.txtText.SetEnabled(false);
    // Going forward from edtNumber1 passes the hidden edtNumber2 and the disabled txtText and
    // lands on cmdSend. Going backward passes both again.
    form.SelectNext(&form.edtNumber1, true);
    EXPECT_TRUE(form.cmdSend.Focused());
    form.SelectNext(&form.cmdSend, false);
    EXPECT_TRUE(form.edtNumber1.Focused());
}

TEST_F(Focus, SelectNextWrapsAround) {
    // Forward from the last stop wraps to the first, and backward from the first wraps to the
    // last.
    form.SelectNext(&form.chkName, true);
    EXPECT_TRUE(form.edtNumber1.Focused());
    form.SelectNext(&form.edtNumber1, false);
    EXPECT_TRUE(form.chkName.Focused());
}

TEST_F(Focus, OnlyTheCheckedRadioButtonIsATabStop) {
    form.butMm.SetChecked(true);
    // Forward from cmdQuit, GroupUnit and the unchecked butM are passed over.
    form.SelectNext(&form.cmdQuit, true);
    EXPECT_TRUE(form.butMm.Focused()) << "butM is unchecked and no tab stop";
}

TEST_F(Focus, TabKeyMovesTheFocusWithAutoSelect) {
    form.edtNumber2.SetText(u"45");
    Type(form.edtNumber1, u"1\t");
    EXPECT_TRUE(form.edtNumber2.Focused());
    EXPECT_EQ(form.edtNumber2.SelLength(), 2);
}

TEST_F(Focus, EnterAndExitEventsFollowTheFocus) {
    std::vector<std::u16string> events;
    form.edtNumber1.OnExit = [&] { events.push_back(u"exit1"); };
    form.edtNumber2.OnEnter = [&] { events.push_back(u"enter2"); };
    // edtNumber1 has no OnEnter, and the second SetFocus on edtNumber2 is no change, so each
    // handler fires once.
    form.edtNumber1.SetFocus();
    form.edtNumber2.SetFocus();
    form.edtNumber2.SetFocus();
    EXPECT_EQ(events, (std::vector<std::u16string>{u"exit1", u"enter2"}));
}

TEST_F(Focus, HidingTheFocusedControlTakesTheFocusAway) {
    form.edtNumber1.SetFocus();
    form.edtNumber1.Hide();
    EXPECT_EQ(form.ActiveControl(), nullptr);
    form.GroupUnit.SetEnabled(false);
    EXPECT_FALSE(form.butM.CanFocus()) << "disabled with its parent";
}

TEST_F(Focus, FocusingAHiddenControlIsTheSystemsErrorInTheErrorBox) {
    form.edtNumber2.Hide();
    // Guard catches what SetFocus throws and records the message as the error box would.
    s.app.Guard([&] { form.edtNumber2.SetFocus(); });
    EXPECT_EQ(s.Errors(), std::vector<std::u16string>{u"使用不可または非表示のウィンドウにフォーカスを設定できません。"});
}

TEST_F(Focus, ProgramFocusOnAFormNotYetShownIsKept) {
    test::TestForm& other = s.app.CreateForm<test::TestForm>(s.app);
    // On a form not yet shown, SetFocus only records the control as ActiveControl instead of
    // raising that error.
    other.edtNumber2.SetFocus();
    EXPECT_EQ(other.ActiveControl(), &other.edtNumber2);
}

}  // namespace
}  // namespace ui
