// Form: a window of a tool. Forms are classes deriving from ui::Form that own their
// controls as members and wire the events to handlers in their constructor:
//
//     class TfrmMain : public ui::Form {
//     public:
//         explicit TfrmMain(ui::Application& app) : Form(app, u"frmMain") {
//             cmdSend.OnClick = [this] { cmdSendClick(); };
//         }
//     private:
//         ui::Button cmdSend{*this, u"cmdSend"};
//         void cmdSendClick();
//     };
//
// Width and Height are the outer size. The headless window frame is 8 pixels on the
// left and right and 31 + 8 pixels at the top and bottom, so the client area is 16
// narrower and 39 lower than the outer size, and 20 lower again with a main menu.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ui/canvas.h"
#include "ui/control.h"

namespace ui {

class Application;
class MainMenu;
class SystemMenu;

inline constexpr int kFrameWidth = 16;
inline constexpr int kFrameHeight = 39;
inline constexpr int kMenuBarHeight = 20;
// The screen a headless form is maximised on: the size of the test desktop.
inline constexpr int kScreenWidth = 1280;
inline constexpr int kScreenHeight = 1024;

class Form : public Control {
public:
    explicit Form(Application& app, std::u16string name = {});
    ~Form() override;

    [[nodiscard]] Application& App() const { return app_; }
    [[nodiscard]] Form* ParentForm() const override { return const_cast<Form*>(this); }

    // Runs OnCreate, once. Application::CreateForm calls it; a form made otherwise
    // calls it after construction, when all its members exist.
    void Create();

    [[nodiscard]] int ClientWidth() const;
    [[nodiscard]] int ClientHeight() const;
    void SetClientWidth(int width);
    void SetClientHeight(int height);
    [[nodiscard]] bool StayOnTop() const { return stayOnTop_; }
    void SetStayOnTop(bool stayOnTop);
    // The menu bar; nullptr for a form without one.
    [[nodiscard]] MainMenu* Menu() const { return menu_; }
    // The form's own items in its window's system menu; nullptr when it adds none.
    [[nodiscard]] ui::SystemMenu* SystemMenu() const { return systemMenu_; }

    // --- normal, maximised or minimised, as the title bar's buttons make it
    [[nodiscard]] ui::WindowState WindowState() const { return windowState_; }
    // As the program sets it. Headless, a maximised form fills the screen with its
    // frame outside it, as the system places it, and returns to its normal place when
    // restored; a minimised one keeps the bounds it had, as the system reports a
    // minimised window by the place it comes back to. With a native peer the window
    // changes and reports its bounds itself.
    void SetWindowState(ui::WindowState state);
    // The native window changed its state (the user's title-bar buttons): the model
    // takes it without passing it back.
    void TakeWindowState(ui::WindowState state) { windowState_ = state; }

    // Visible and in front of the other forms (OnResize the first time, OnShow, OnActivate).
    void Show() override;
    void Hide() override;
    // As the close box: a modal form ends its loop with mrCancel; another form asks
    // OnCloseQuery, runs OnClose and hides; closing the main form ends the application.
    void Close();
    // Shows the form and runs the application's modal pump until the form closes;
    // with no pump, or when it has nothing left to do, the form closes with mrCancel.
    ui::ModalResult ShowModal();
    [[nodiscard]] bool Modal() const { return modal_; }
    [[nodiscard]] ui::ModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(ui::ModalResult result) { modalResult_ = result; }
    // OnCloseQuery's answer (true when there is no handler).
    [[nodiscard]] bool CloseQuery();

    // --- focus and keys
    [[nodiscard]] Control* ActiveControl() const { return activeControl_; }
    // As the program does it; nullptr removes the focus. Throws FocusError when the
    // control cannot take the focus.
    void SetActiveControl(Control* control);
    void FocusControl(Control* control, FocusReason reason);
    // Moves the focus to the next (previous) control in tab order after `from` that
    // is visible, enabled and a tab stop, wrapping around; from nullptr, the first.
    void SelectNext(Control* from, bool forward);
    // The windowed controls of the form in tab order, containers before their children.
    [[nodiscard]] std::vector<Control*> TabOrderList() const;
    [[nodiscard]] bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool keyPreview) { keyPreview_ = keyPreview; }
    // A key the user types while this form is active: Tab moves the focus; Enter clicks
    // the focused or else the default button, Escape the cancel button; any other key
    // goes through the form's OnKeyPress (with KeyPreview), then the focused control's
    // OnKeyPress, and then to the control unless a handler set it to 0.
    void PressKey(char16_t key);
    // The form became the active window (runs OnActivate).
    void Activate();

    // --- the window's own canvas, under its controls
    [[nodiscard]] ui::Canvas& Canvas() { return canvas_; }
    // Paints now: the record starts afresh with the form's font and colour, then
    // OnPaint draws. The native peer fills the client area with the form's colour
    // and replays the record whenever the window is redrawn.
    void Paint();
    // Asks for a new paint; headless (no peer) the form paints at once.
    void Invalidate();
    // Paints at once what the program changed during an action (a progress in the
    // caption): told to the application as a control's Repaint is.
    void Repaint();

    std::function<void()> OnCreate;
    std::function<void()> OnPaint;
    std::function<void()> OnShow;
    std::function<void()> OnHide;
    std::function<void()> OnActivate;
    std::function<void()> OnResize;
    std::function<void(bool& canClose)> OnCloseQuery;
    std::function<void(CloseAction& action)> OnClose;

    [[nodiscard]] bool Windowed() const override { return false; }

protected:
    void Resized() override;
    void VisibilityChanged() override;

private:
    friend class MainMenu;
    friend class SystemMenu;
    friend class Control;
    void SetMenu(MainMenu* menu);
    void SetSystemMenu(ui::SystemMenu* menu);
    void CloseModal();

    Application& app_;
    MainMenu* menu_ = nullptr;
    ui::SystemMenu* systemMenu_ = nullptr;
    Control* activeControl_ = nullptr;
    ui::ModalResult modalResult_ = mrNone;
    bool modal_ = false;
    bool created_ = false;
    bool shownOnce_ = false;
    bool stayOnTop_ = false;
    bool keyPreview_ = false;
    ui::WindowState windowState_ = wsNormal;
    Rect normalBounds_{};  // left, top, right, bottom before the form was maximised
    ui::Canvas canvas_;
};

}  // namespace ui
