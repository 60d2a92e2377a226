// The windows follow the model: every control has its window with a stable id named
// on the form, and text, bounds, visibility, enabled state and the client area are
// the model's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/text.h"
#include "platform/win32/wide.h"
#include "tests/ui_win32/native_fixture.h"
#include "ui/win32/dpi.h"
#include "ui/win32/remote.h"

namespace ui_win32_test {
namespace {

using platform::win32::Wide;

TEST_F(NativeTest, EveryControlHasAWindowWithItsNamedId) {
    SampleForm& form = ShowSample();
    HWND window = WindowOf(form);
    ASSERT_NE(window, nullptr);
    for (const ui::Control* control : std::initializer_list<const ui::Control*>{
             &form.edtNumber, &form.butOk, &form.lblTitle, &form.rdoB, &form.cboLayer, &form.grdList}) {
        HWND child = WindowOf(*control);
        ASSERT_NE(child, nullptr) << platform::ToUtf8(control->Name());
        const auto published = reinterpret_cast<INT_PTR>(GetPropW(window, Wide(ui::win32::ControlProperty(control->Name()))));
        EXPECT_EQ(published, GetDlgCtrlID(child)) << platform::ToUtf8(control->Name());
        EXPECT_EQ(GetAncestor(child, GA_ROOT), window);
    }
    EXPECT_EQ(GetDlgCtrlID(WindowOf(form.edtNumber)), ui::win32::ControlId(u"edtNumber"));
    EXPECT_EQ(GetParent(WindowOf(form.rdoA)), WindowOf(form.grpKind));
}

TEST_F(NativeTest, TextBoundsVisibilityAndEnabledStateFollowTheModel) {
    SampleForm& form = ShowSample();
    EXPECT_EQ(NativeText(WindowOf(form)), u"見本");
    EXPECT_EQ(NativeText(WindowOf(form.lblTitle)), u"旗揚げ");
    form.lblTitle.SetCaption(u"高圧引込線");
    form.edtName.SetBounds(130, 32, 90, 23);
    form.butOk.SetEnabled(false);
    form.chkName.SetVisible(false);
    Pump();
    EXPECT_EQ(NativeText(WindowOf(form.lblTitle)), u"高圧引込線");
    RECT r{};
    GetWindowRect(WindowOf(form.edtName), &r);
    MapWindowPoints(nullptr, WindowOf(form), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, 130);
    EXPECT_EQ(r.top, 32);
    EXPECT_EQ(r.right - r.left, 90);
    EXPECT_EQ(r.bottom - r.top, 23);
    EXPECT_FALSE(IsWindowEnabled(WindowOf(form.butOk)));
    EXPECT_FALSE(IsWindowVisible(WindowOf(form.chkName)));
}

// A label sizes itself with the real font: Japanese text is wider than the headless
// estimate of half the size per character would be for Latin text.
TEST_F(NativeTest, LabelsAreMeasuredWithTheRealFont) {
    SampleForm& form = ShowSample();
    const int wide = form.lblTitle.Width();
    form.lblTitle.SetCaption(u"旗揚げ旗揚げ");
    EXPECT_GT(form.lblTitle.Width(), wide);
    RECT r{};
    GetClientRect(WindowOf(form.lblTitle), &r);
    EXPECT_EQ(r.right, form.lblTitle.Width());
}

TEST_F(NativeTest, TheClientAreaIsTheModelsWithAndWithoutAMenu) {
    SampleForm& form = ShowSample();
    RECT client{};
    GetClientRect(WindowOf(form), &client);
    EXPECT_EQ(client.right, form.ClientWidth());
    EXPECT_EQ(client.bottom, form.ClientHeight());
    EXPECT_NE(GetMenu(WindowOf(form)), nullptr);
}

TEST_F(NativeTest, AUserResizeReachesTheModel) {
    SampleForm& form = ShowSample();
    int resizes = 0;
    form.OnResize = [&resizes] { ++resizes; };
    HWND window = WindowOf(form);
    RECT outer{};
    GetWindowRect(window, &outer);
    SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left + 40, outer.bottom - outer.top + 20,
                 SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    EXPECT_EQ(form.Width(), 480 + 40);
    EXPECT_EQ(form.Height(), 360 + 20);
    EXPECT_GE(resizes, 1);
}

// Dragged to a monitor of 150 %, the window takes the rectangle the system suggests,
// its controls are placed and lettered at 144 DPI, and the model keeps its sizes in
// 96-DPI pixels (as the settings file stores them). (Wine draws the frame at the
// session's scale whatever the window's: the window keeps the rectangle all the same.)
TEST_F(NativeTest, AMoveToAMonitorOfAnotherScaleTakesItsRectangleAndScales) {
    SampleForm& form = ShowSample();
    form.edtName.SetBounds(130, 32, 90, 23);
    Pump();
    HWND window = WindowOf(form);
    const auto fontHeight = [&](const ui::Control& control) {
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(WindowOf(control), WM_GETFONT, 0, 0)), sizeof(font), &font);
        return std::abs(font.lfHeight);
    };
    const LONG letters = fontHeight(form.edtName);
    RECT outer{};
    GetWindowRect(window, &outer);
    RECT suggested{outer.left, outer.top, outer.left + (outer.right - outer.left) * 3 / 2,
                   outer.top + (outer.bottom - outer.top) * 3 / 2};
    constexpr UINT kDpiChanged = 0x02E0;
    SendMessageW(window, kDpiChanged, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    Pump();
    RECT now{};
    GetWindowRect(window, &now);
    EXPECT_EQ(now.left, suggested.left);
    EXPECT_EQ(now.right - now.left, suggested.right - suggested.left);
    EXPECT_EQ(now.bottom - now.top, suggested.bottom - suggested.top);
    const RECT expected = ui::win32::Dpi(144).Px(130, 32, 90, 23);
    RECT r{};
    GetWindowRect(WindowOf(form.edtName), &r);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, expected.left);
    EXPECT_EQ(r.top, expected.top);
    EXPECT_EQ(r.right - r.left, expected.right - expected.left);
    EXPECT_EQ(r.bottom - r.top, expected.bottom - expected.top);
    EXPECT_NEAR(fontHeight(form.edtName), letters * 3 / 2, 1);
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(form.ClientWidth(), ui::win32::Dpi(144).Model(client.right));
    EXPECT_EQ(form.ClientHeight(), ui::win32::Dpi(144).Model(client.bottom));
}

TEST_F(NativeTest, AStayOnTopFormIsTopmostAndHidingHidesIt) {
    SampleForm& form = ShowSample();
    form.SetStayOnTop(true);
    Pump();
    EXPECT_NE(GetWindowLongPtrW(WindowOf(form), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    form.Hide();
    Pump();
    EXPECT_FALSE(IsWindowVisible(WindowOf(form)));
}

TEST_F(NativeTest, MenuItemsHaveCommandIdsNamedByNameAndCaption) {
    SampleForm& form = ShowSample();
    HWND window = WindowOf(form);
    const auto byName = reinterpret_cast<INT_PTR>(GetPropW(window, Wide(ui::win32::MenuItemProperty(u"mnuOpen"))));
    const auto byCaption =
        reinterpret_cast<INT_PTR>(GetPropW(window, Wide(ui::win32::MenuCaptionProperty(u"開く(&O)"))));
    EXPECT_NE(byName, 0);
    EXPECT_EQ(byName, byCaption);
    HMENU file = GetSubMenu(GetMenu(window), 0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(GetMenuItemCount(file), 3);  // the separator included
    EXPECT_EQ(static_cast<INT_PTR>(GetMenuItemID(file, 0)), byName);
}

// The form's own items follow the system's in its system menu, after a line; the
// system's commands take 0xF000 and above and the four low bits of WM_SYSCOMMAND, so
// the items' ids are multiples of 16 below. Chosen, an item clicks; a disabled one
// does nothing; when the model's menu goes, the window's menu is the system's again.
TEST_F(NativeTest, SystemMenuItemsFollowTheSystemsOwnAndClick) {
    SampleForm& form = ShowSample();
    HWND window = WindowOf(form);
    const int systemItems = GetMenuItemCount(GetSystemMenu(window, FALSE));
    ASSERT_GT(systemItems, 0);
    auto system = std::make_unique<ui::SystemMenu>(form, u"SystemMenu1");
    ui::MenuItem settings(*system, u"SystemSettings");
    settings.SetCaption(u"設定(&S)...");
    settings.OnClick = [&form] { form.events.push_back(u"settings"); };
    Pump();
    HMENU menu = GetSystemMenu(window, FALSE);
    ASSERT_EQ(GetMenuItemCount(menu), systemItems + 2);
    EXPECT_EQ(GetMenuState(menu, static_cast<UINT>(systemItems), MF_BYPOSITION) & MF_SEPARATOR,
              static_cast<UINT>(MF_SEPARATOR));
    const auto id = static_cast<UINT>(GetMenuItemID(menu, systemItems + 1));
    EXPECT_EQ(id % 16, 0u);
    EXPECT_LT(id, 0xF000u);
    EXPECT_EQ(reinterpret_cast<INT_PTR>(GetPropW(window, Wide(ui::win32::SystemMenuItemProperty(u"SystemSettings")))),
              static_cast<INT_PTR>(id));
    EXPECT_EQ(reinterpret_cast<INT_PTR>(GetPropW(window, Wide(ui::win32::SystemMenuCaptionProperty(u"設定(S)...")))),
              static_cast<INT_PTR>(id));
    wchar_t caption[32] = {};
    GetMenuStringW(menu, id, caption, 32, MF_BYCOMMAND);
    EXPECT_EQ(platform::win32::FromWide(caption), u"設定(&S)...");

    SendMessageW(window, WM_SYSCOMMAND, id | 0x2u, 0);  // bits the system may set
    settings.SetEnabled(false);
    Pump();
    SendMessageW(window, WM_SYSCOMMAND, id, 0);
    EXPECT_EQ(form.events, std::vector<std::u16string>{u"settings"});

    system.reset();
    Pump();
    EXPECT_EQ(GetMenuItemCount(GetSystemMenu(window, FALSE)), systemItems);
    EXPECT_EQ(GetPropW(window, Wide(ui::win32::SystemMenuItemProperty(u"SystemSettings"))), nullptr);
}

TEST_F(NativeTest, PaintingRunsOnPaint) {
    SampleForm& form = ShowSample();
    form.pbView.Invalidate();
    UpdateWindow(WindowOf(form.pbView));
    Pump();
    EXPECT_GE(form.paints, 1);
}

TEST_F(NativeTest, AFormMadeLaterGetsItsWindowBeforeTheNextMessage) {
    ShowSample();
    ui::Form& later = app_.CreateForm<ui::Form>(app_, u"frmLater");
    ui::Label label{later, u"lblLater"};
    label.SetCaption(u"後から");
    later.Show();
    Pump();
    ASSERT_NE(WindowOf(later), nullptr);
    EXPECT_TRUE(IsWindowVisible(WindowOf(later)));
    EXPECT_EQ(NativeText(WindowOf(label)), u"後から");
}

// A handler that shows a busy text and then works for seconds handles no message
// meanwhile: Repaint paints at once, without the message loop.
TEST_F(NativeTest, RepaintPaintsBeforeTheHandlerGoesOn) {
    SampleForm& form = ShowSample();
    Pump();
    form.lblTitle.SetCaption(u"単点プロット中");
    form.lblTitle.SetColor(ui::clRed);
    form.lblTitle.SetVisible(true);
    form.lblTitle.Repaint();
    RECT pending{};
    EXPECT_FALSE(GetUpdateRect(WindowOf(form.lblTitle), &pending, FALSE));
    EXPECT_FALSE(GetUpdateRect(WindowOf(form), &pending, FALSE));
    const int before = form.paints;
    form.pbView.Repaint();
    EXPECT_EQ(form.paints, before + 1);
}

// Hints are the controls' tooltips: one tooltip window of the form knows each text.
TEST_F(NativeTest, AHintIsTheControlsTooltip) {
    SampleForm& form = ShowSample();
    form.butOk.SetHint(u"単語を登録できます。");
    HWND window = WindowOf(form);
    HWND tooltip = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), [](HWND w, LPARAM found) -> BOOL {
        wchar_t name[64]{};
        GetClassNameW(w, name, 64);
        if (std::wstring(name) == TOOLTIPS_CLASSW) {
            *reinterpret_cast<HWND*>(found) = w;
            return FALSE;
        }
        return TRUE;
    }, reinterpret_cast<LPARAM>(&tooltip));
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(GetWindow(tooltip, GW_OWNER), window);
    auto textOf = [&](const ui::Control& control) {
        wchar_t text[80]{};
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof(tool);
        tool.hwnd = window;
        tool.uId = reinterpret_cast<UINT_PTR>(WindowOf(control));
        tool.lpszText = text;
        const bool known = SendMessageW(tooltip, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)) != 0;
        SendMessageW(tooltip, TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(&tool));
        return known ? std::u16string(reinterpret_cast<const char16_t*>(text)) : u"(none)";
    };
    EXPECT_EQ(textOf(form.butOk), u"単語を登録できます。");
    EXPECT_EQ(textOf(form.butFail), u"(none)");
    form.butFail.SetHint(u"失敗します。");
    form.butOk.SetHint(u"");
    EXPECT_EQ(textOf(form.butFail), u"失敗します。");
    EXPECT_EQ(textOf(form.butOk), u"(none)");
}

}  // namespace
}  // namespace ui_win32_test
