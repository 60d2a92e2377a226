// What the user does to the windows goes through the model: typed keys through the
// key handlers, clicks, menu commands, list choices, the grid's editor; an exception
// in a handler ends in the default error box; a driver's sync is answered.
#include <gtest/gtest.h>

#include "platform/win32/wide.h"
#include "tests/ui_win32/native_fixture.h"
#include "ui/win32/grid_peer.h"
#include "ui/win32/remote.h"

namespace ui_win32_test {
namespace {

using platform::win32::Wide;

// Sends each character as WM_CHAR with a repeat count of 1. SendMessageW is synchronous, so the
// model's key handlers have run when it returns.
void Type(HWND window, std::u16string_view text) {
    for (char16_t key : text) {
        SendMessageW(window, WM_CHAR, key, 1);
    }
}

// Keys go where the model has the focus, as the window's focus follows it.
TEST_F(NativeTest, ASwallowedKeyIsNotInserted) {
    SampleForm& form = ShowSample();
    form.edtNumber.SetFocus();
    HWND edit = WindowOf(form.edtNumber);
    // edtNumber's key handler sets 'a' to 0, so neither the model nor the window gets it; "\b"
    // then passes as Backspace and deletes the last digit.
    Type(edit, u"1a2");
    EXPECT_EQ(form.edtNumber.Text(), u"12");
    EXPECT_EQ(NativeText(edit), u"12");
    Type(edit, u"\b");
    EXPECT_EQ(NativeText(edit), u"1");
}

TEST_F(NativeTest, EnterInAnEditClicksTheDefaultButton) {
    SampleForm& form = ShowSample();
    form.edtNumber.SetFocus();
    // The carriage return clicks butOk, the default button, whose handler logs the text typed
    // before it; the edit keeps "250".
    Type(WindowOf(form.edtNumber), u"250\r");
    EXPECT_EQ(form.events, (std::vector<std::u16string>{u"ok:250"}));
    EXPECT_EQ(NativeText(WindowOf(form.edtNumber)), u"250");
}

TEST_F(NativeTest, TextSetFromOutsideIsSetAsTheProgramSetsIt) {
    SampleForm& form = ShowSample();
    int changes = 0;
    form.edtName.OnChange = [&changes] { ++changes; };
    // Text set on the window from outside counts as set by the program: the model text follows,
    // and OnChange fires once.
    SendMessageW(WindowOf(form.edtName), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"鉄塔A"));
    EXPECT_EQ(form.edtName.Text(), u"鉄塔A");
    EXPECT_EQ(changes, 1);
}

TEST_F(NativeTest, AClickOnAnEditGivesItTheFocus) {
    SampleForm& form = ShowSample();
    HWND edit = WindowOf(form.edtName);
    // A press and release at client point 50,5, sent directly; Pump then handles whatever the
    // click queued before the focus is checked.
    SendMessageW(edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 5));
    SendMessageW(edit, WM_LBUTTONUP, 0, MAKELPARAM(50, 5));
    Pump();
    EXPECT_EQ(form.ActiveControl(), &form.edtName);
    EXPECT_EQ(GetFocus(), edit);
}

TEST_F(NativeTest, TheModelsFocusMovesTheWindowsFocus) {
    SampleForm& form = ShowSample();
    form.edtNumber.SetFocus();
    Pump();
    EXPECT_EQ(GetFocus(), WindowOf(form.edtNumber));
    Type(WindowOf(form.edtNumber), u"\t");  // Tab: the next control in tab order
    Pump();
    EXPECT_EQ(form.ActiveControl(), &form.edtName);
    EXPECT_EQ(GetFocus(), WindowOf(form.edtName));
}

TEST_F(NativeTest, ALabelClickFiresOnClick) {
    SampleForm& form = ShowSample();
    HWND label = WindowOf(form.lblTitle);
    // Posted rather than sent, so both messages travel through the queue and Pump's dispatch.
    PostMessageW(label, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    PostMessageW(label, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    Pump();
    EXPECT_EQ(form.events, (std::vector<std::u16string>{u"title"}));
}

TEST_F(NativeTest, RadioButtonsOfOneParentCheckEachOther) {
    SampleForm& form = ShowSample();
    // rdoA and rdoB share grpKind as their parent, so clicking rdoB unchecks rdoA in both the
    // model and the window. The check box belongs to no group and just turns checked.
    SendMessageW(WindowOf(form.rdoA), BM_CLICK, 0, 0);
    SendMessageW(WindowOf(form.rdoB), BM_CLICK, 0, 0);
    Pump();
    EXPECT_FALSE(form.rdoA.Checked());
    EXPECT_TRUE(form.rdoB.Checked());
    EXPECT_EQ(SendMessageW(WindowOf(form.rdoA), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(SendMessageW(WindowOf(form.rdoB), BM_GETCHECK, 0, 0), BST_CHECKED);
    SendMessageW(WindowOf(form.chkName), BM_CLICK, 0, 0);
    EXPECT_TRUE(form.chkName.Checked());
    EXPECT_EQ(SendMessageW(WindowOf(form.chkName), BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(NativeTest, AnExceptionInAHandlerGoesToTheErrorBox) {
    SampleForm& form = ShowSample();
    // butFail's handler throws; the exception message lands in the recorded error box, and the
    // form's window still exists.
    SendMessageW(WindowOf(form.butFail), BM_CLICK, 0, 0);
    Pump();
    EXPECT_EQ(Errors(), (std::vector<std::u16string>{u"計算できません。"}));
    EXPECT_TRUE(IsWindow(WindowOf(form)));
}

TEST_F(NativeTest, MenuCommandsRunTheItemUnlessItIsDisabled) {
    SampleForm& form = ShowSample();
    HWND window = WindowOf(form);
    // The command id is read from the window property the control layer publishes under the item's
    // name.
    const auto open = reinterpret_cast<INT_PTR>(GetPropW(window, Wide(ui::win32::MenuItemProperty(u"mnuOpen"))));
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(open, 0), 0);
    // Disabled between the two commands, so only the first logs "open". Pump carries the grayed
    // state into the window's menu.
    form.mnuOpen.SetEnabled(false);
    Pump();
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(open, 0), 0);
    EXPECT_EQ(form.events, (std::vector<std::u16string>{u"open"}));
    HMENU file = GetSubMenu(GetMenu(window), 0);
    EXPECT_NE(GetMenuState(file, 0, MF_BYPOSITION) & MF_GRAYED, 0u);
}

TEST_F(NativeTest, AChoiceFromTheListIsTheModelsSelect) {
    SampleForm& form = ShowSample();
    HWND combo = WindowOf(form.cboLayer);
    EXPECT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 3);
    // CB_SETCURSEL sends no notification of its own, so the test sends the CBN_SELCHANGE command
    // the parent gets from a user's choice.
    SendMessageW(combo, CB_SETCURSEL, 1, 0);
    SendMessageW(WindowOf(form), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combo));
    EXPECT_EQ(form.cboLayer.ItemIndex(), 1);
    EXPECT_EQ(form.events, (std::vector<std::u16string>{u"select:鉄塔"}));
    // In the other direction, the model's index reaches the combo box once Pump runs.
    form.cboLayer.SetItemIndex(2);
    Pump();
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 2);
}

TEST_F(NativeTest, TheGridsEditorReportsEveryChange) {
    SampleForm& form = ShowSample();
    HWND grid = WindowOf(form.grdList);
    auto* peer = dynamic_cast<ui::win32::GridPeer*>(form.grdList.Peer());
    ASSERT_NE(peer, nullptr);
    // The remote cell request opens the grid's editor on cell 2,1. The typed keys then go to the
    // grid window, and kCellEnd closes the editor, which reports the final text once more.
    peer->RemoteCell(ui::win32::CellRequest(2, 1));
    Type(grid, u"12");
    peer->RemoteCell(ui::win32::kCellEnd);
    EXPECT_EQ(form.grdList.Cells(2, 1), u"12");
    EXPECT_EQ(form.events, (std::vector<std::u16string>{u"cell:21=1", u"cell:21=12", u"cell:21=12"}));
}

TEST_F(NativeTest, AModalFormRunsUntilItsButtonSetsTheResult) {
    ShowSample();
    ui::Form& dialog = app_.CreateForm<ui::Form>(app_, u"frmAsk");
    ui::Button ok{dialog, u"butYes"};
    ok.SetModalResult(ui::mrOk);
    // The click waits in the queue until the modal loop runs.
    dialog.OnShow = [this, &ok] { native_->AttachPending(); PostMessageW(WindowOf(ok), BM_CLICK, 0, 0); };
    EXPECT_EQ(dialog.ShowModal(), ui::mrOk);
    EXPECT_FALSE(IsWindowVisible(WindowOf(dialog)));
}

TEST_F(NativeTest, TheSyncPortAnswersWithTheFormInFrontAndItsFocus) {
    SampleForm& form = ShowSample();
    form.edtName.SetFocus();
    // The port is found by its window class, and the sync message is registered by name, so the
    // sender and the port agree on its number.
    HWND port = FindWindowW(reinterpret_cast<const wchar_t*>(ui::win32::kPortClass), nullptr);
    ASSERT_NE(port, nullptr);
    const UINT sync = RegisterWindowMessageW(reinterpret_cast<const wchar_t*>(ui::win32::kSyncMessage));
    // The posted number comes back unchanged in the sync property, next to the window of the front
    // form and of its focused control.
    PostMessageW(port, sync, 41, 0);
    Pump();
    EXPECT_EQ(reinterpret_cast<WPARAM>(GetPropW(port, reinterpret_cast<const wchar_t*>(ui::win32::kSyncProperty))), 41u);
    EXPECT_EQ(GetPropW(port, reinterpret_cast<const wchar_t*>(ui::win32::kFrontProperty)), WindowOf(form));
    EXPECT_EQ(GetPropW(port, reinterpret_cast<const wchar_t*>(ui::win32::kFocusProperty)), WindowOf(form.edtName));
}

}  // namespace
}  // namespace ui_win32_test
