/*
 * Tests forms: client size against outer size, OnResize, window states, the order of show and
 * activation events, the modal loop and closing. Tests set Application::ModalPump; ShowModal calls
 * it once per turn and ends with mrCancel when it returns false or is not set. A script is
 * therefore a list of steps the pump runs, one per call. Dialog logs its form events in its own
 * vector and lets a test refuse closing through allowClose. The Fractions test checks Px and
 * PxCut, which turn a fraction of a length into pixels.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/conversion.h"
#include "tests/ui/test_form.h"
#include "ui/fractions.h"

namespace ui {
namespace {

// A modal dialog with an OK button, as a tool's sub-window.
class Dialog : public Form {
public:
    // btnOk ends a modal loop with mrOk through its ModalResult. btnClose calls Close, which asks
    // OnCloseQuery, where allowClose decides.
    explicit Dialog(Application& app) : Form(app, u"frmDialog") {
        SetCaption(u"修正");
        btnOk.SetCaption(u"了解");
        btnOk.SetModalResult(mrOk);
        btnClose.SetCaption(u"閉じる");
        btnClose.OnClick = [this] { Close(); };
        OnCloseQuery = [this](bool& canClose) {
            events.push_back(u"FormCloseQuery");
            canClose = allowClose;
        };
        OnClose = [this](CloseAction&) { events.push_back(u"FormClose"); };
        OnShow = [this] { events.push_back(u"FormShow"); };
        OnActivate = [this] { events.push_back(u"FormActivate"); };
    }
    // Members are built before the constructor body runs, so the body can already set their
    // captions.
    Button btnOk{*this, u"btnOk"};
    Button btnClose{*this, u"btnClose"};
    bool allowClose = true;
    std::vector<std::u16string> events;
};

class Forms : public ::testing::Test {
protected:
    test::Session s;
    test::TestForm& main = s.app.CreateForm<test::TestForm>(s.app);
    Dialog& dialog = s.app.CreateForm<Dialog>(s.app);
};

TEST_F(Forms, ClientSizeIsTheOuterSizeLessTheFrameAndMenu) {
    // 16 and 39 are the frame's width and height, and 20 is the menu bar. The dialog has no menu,
    // so 371 + 39 = 410.
    EXPECT_EQ(main.ClientWidth(), 400 - 16);
    EXPECT_EQ(main.ClientHeight(), 300 - 39 - 20);
    EXPECT_EQ(dialog.ClientHeight(), dialog.Height() - 39) << "no menu";
    dialog.SetClientHeight(371);
    EXPECT_EQ(dialog.Height(), 410);
}

TEST_F(Forms, ResizingFiresOnResizeOnlyWhenTheSizeChanges) {
    main.log.clear();
    // Resize to 420 by 300 fires once. SetLeft only moves the form. SetHeight(310) fires the
    // second time. SetBounds to the same size fires nothing.
    Resize(main, 420, 300);
    main.SetLeft(5);
    main.SetHeight(310);
    main.SetBounds(5, 50, 420, 310);
    EXPECT_EQ(main.log, (std::vector<std::u16string>{u"FormResize", u"FormResize"}));
}

// Maximised, a form fills the screen with its frame outside it and lays itself out
// again; restored, it comes back to its place. Minimised, it keeps the place it
// comes back to.
TEST_F(Forms, MaximisedFillsTheScreenAndRestoresToItsPlace) {
    main.log.clear();
    EXPECT_EQ(main.WindowState(), wsNormal);
    Maximize(main);
    EXPECT_EQ(main.WindowState(), wsMaximized);
    // Left and top of -8 with 1296 by 1040 put 8 pixels of frame past each screen edge.
    EXPECT_EQ((Rect{main.Left(), main.Top(), main.Width(), main.Height()}), (Rect{-8, -8, 1296, 1040}));
    main.SetWindowState(wsMinimized);
    EXPECT_EQ(main.WindowState(), wsMinimized);
    EXPECT_EQ(main.Width(), 1296);
    main.SetWindowState(wsNormal);
    EXPECT_EQ((Rect{main.Left(), main.Top(), main.Width(), main.Height()}), (Rect{100, 50, 400, 300}));
    // One FormResize for maximising and one for restoring; minimising adds none.
    EXPECT_EQ(main.log, (std::vector<std::u16string>{u"FormResize", u"FormResize"}));
}

// A layout's pixel count that no int holds is refused, not wrapped round.
TEST(Fractions, PixelsAreRoundedOrCutAndNeverWrapped) {
    // 0.5 x 101 = 50.5 rounds to 51, and 0.7 x 567 = 396.9 is cut to 396. Doubling the largest int
    // overflows either way and throws.
    EXPECT_EQ(Px(0.5, 101), 51);
    EXPECT_EQ(PxCut(0.7, 567), 396);
    EXPECT_THROW((void)Px(2.0, std::numeric_limits<int>::max()), platform::ConversionError);
    EXPECT_THROW((void)PxCut(-2.0, std::numeric_limits<int>::max()), platform::ConversionError);
}

TEST_F(Forms, TheFirstShowResizesThenShowsThenActivates) {
    dialog.OnResize = [this] { dialog.events.push_back(u"FormResize"); };
    // Only the first Show resizes. After Hide, the next Show fires just FormShow and FormActivate.
    dialog.Show();
    dialog.Hide();
    dialog.Show();
    EXPECT_EQ(dialog.events, (std::vector<std::u16string>{u"FormResize", u"FormShow", u"FormActivate", u"FormShow",
                                                          u"FormActivate"}));
}

TEST_F(Forms, TheActiveFormIsTheOneInFrontElseTheMainForm) {
    // Before anything is shown, the first form created is both the main form and the active one.
    EXPECT_EQ(s.app.MainForm(), &main);
    EXPECT_EQ(s.app.ActiveForm(), &main);
    main.Show();
    dialog.Show();
    EXPECT_EQ(&ActiveForm(s.app), &dialog);
    dialog.Hide();
    EXPECT_EQ(&ActiveForm(s.app), &main);
}

TEST_F(Forms, ModalLoopRunsThePumpUntilAButtonEndsIt) {
    main.Show();
    // The second step finds btnOk by its caption and clicks it, and btnOk's mrOk ends the loop.
    std::vector<std::function<void()>> script = {
        [&] { Type(dynamic_cast<Control&>(FindControl(ActiveForm(s.app), u"btnOk")), u""); },
        [&] { Click(FindControl(ActiveForm(s.app), u"了解")); },
    };
    size_t next = 0;
    s.app.ModalPump = [&] {
        if (next == script.size()) {
            return false;
        }
        script[next++]();
        return true;
    };
    ModalResult result = mrNone;
    main.cmdSend.OnClick = [&] { result = dialog.ShowModal(); };
    Click(main.cmdSend);
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(next, 2u);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_EQ(s.app.ActiveForm(), &main);
    // Ending the loop runs the close query and OnClose, hides the dialog and returns the
    // activation to main.
    EXPECT_EQ(dialog.events, (std::vector<std::u16string>{u"FormShow", u"FormActivate", u"FormCloseQuery",
                                                          u"FormClose"}));
}

TEST_F(Forms, ModalLoopWithoutPumpClosesWithCancel) {
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_FALSE(dialog.Modal());
}

TEST_F(Forms, ModalLoopEndsWithCancelWhenTheScriptRunsOut) {
    int calls = 0;
    // The pump returns true twice and false on the third call, which ends the loop with mrCancel
    // and still closes the dialog.
    s.app.ModalPump = [&] { return ++calls < 3; };
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(dialog.events.back(), u"FormClose");
}

TEST_F(Forms, RefusedCloseKeepsTheModalFormOpenUntilAllowed) {
    int turn = 0;
    // Turn 1 refuses the close, so the loop goes on. Turn 2 allows it through btnClose, so the
    // loop ends with turn at 2 even though the pump would run until 5.
    s.app.ModalPump = [&] {
        ++turn;
        if (turn == 1) {
            dialog.allowClose = false;
            Close(dialog);
        } else if (turn == 2) {
            EXPECT_TRUE(dialog.Visible());
            dialog.allowClose = true;
            Click(dialog.btnClose);
        }
        return turn < 5;
    };
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    EXPECT_EQ(turn, 2);
}

TEST_F(Forms, ClosingTheMainFormEndsTheApplication) {
    main.Show();
    Click(main.cmdQuit);
    EXPECT_FALSE(main.Visible());
    EXPECT_TRUE(s.app.Terminated());
}

TEST_F(Forms, CloseActionNoneKeepsTheFormOpen) {
    main.Show();
    // caNone from OnClose keeps the main form shown and the application running.
    main.OnClose = [](CloseAction& action) { action = caNone; };
    Close(main);
    EXPECT_TRUE(main.Visible());
    EXPECT_FALSE(s.app.Terminated());
}

TEST_F(Forms, AFormReturnedToIsActivatedAgain) {
    int activations = 0;
    main.OnActivate = [&] { ++activations; };
    main.Show();
    s.app.ModalPump = [] { return false; };
    dialog.ShowModal();
    // Once for Show, and once when the modal dialog ends and main is in front again.
    EXPECT_EQ(activations, 2);
}

TEST_F(Forms, ShowModalOfAVisibleFormIsAnError) {
    dialog.Show();
    s.app.Guard([&] { dialog.ShowModal(); });
    EXPECT_EQ(s.Errors(), std::vector<std::u16string>{u"可視ウィンドウはモーダルにできません。"});
}

TEST_F(Forms, OnCreateRunsOnce) {
    int created = 0;
    Form loose(s.app, u"frmLoose");
    loose.OnCreate = [&] { ++created; };
    loose.Create();
    // The second Create does not run OnCreate again.
    loose.Create();
    EXPECT_EQ(created, 1);
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

// The window's own canvas: headless, an invalidation paints at once with the form's
// font and colour, and every paint starts from an empty record.
TEST(FormCanvas, InvalidatePaintsAfresh) {
    test::Session s;
    auto& form = s.app.CreateForm<test::TestForm>(s.app);
    form.SetColor(clGray);
    int paints = 0;
    form.OnPaint = [&] {
        ++paints;
        EXPECT_EQ(form.Canvas().Brush().Color, clGray);
        form.Canvas().TextOut(5, 6, u"鉄塔条件入力");
    };
    // The form is never shown, yet Invalidate paints at once. One entry in Ops after two paints
    // shows that each paint clears the record.
    form.Invalidate();
    form.Repaint();
    EXPECT_EQ(paints, 2);
    ASSERT_EQ(form.Canvas().Ops().size(), 1u);
    EXPECT_EQ(form.Canvas().Ops()[0].text, u"鉄塔条件入力");
}

}  // namespace
}  // namespace ui
