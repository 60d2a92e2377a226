// WindowPeer: the native window of one control. It follows the model through the
// ControlPeer hooks and turns what the user does to the window back into the
// model's own entry points, every event through Application::Guard.
//
// Each kind of control derives from it and says which window it is (Describe),
// what it takes from the model after creation (Sync) and which messages it handles
// itself (Handle). Windows of the system's classes (EDIT, BUTTON, ...) are
// subclassed; the layer's own classes (forms, labels, boxes) send every message here.
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "ui/control.h"
#include "ui/win32/dpi.h"
#include "ui/win32/win.h"

namespace ui::win32 {

class NativeUi;
class FormPeer;

class WindowPeer : public ControlPeer {
public:
    WindowPeer(NativeUi& ui, Control& control);
    ~WindowPeer() override;
    WindowPeer(const WindowPeer&) = delete;
    WindowPeer& operator=(const WindowPeer&) = delete;

    [[nodiscard]] HWND Window() const { return hwnd_; }
    [[nodiscard]] Control& Model() const { return *control_; }
    [[nodiscard]] int Id() const { return id_; }
    // The DPI the control is shown at: its form's.
    [[nodiscard]] virtual Dpi DisplayDpi() const;

    // Makes the native window under `parent` (nullptr for a form) and brings it in
    // line with the model. Finished() runs once the children exist too.
    void Create(HWND parent);
    virtual void Finished() {}
    // The model control moved to another parent.
    void Reparent(HWND parent);

    void BoundsChanged() override;
    void TextChanged() override;
    void VisibleChanged() override;
    void EnabledChanged() override;
    void AppearanceChanged() override;
    void FocusChanged() override;
    void Invalidate() override;
    void PaintNow() override;
    void HintChanged() override;
    void ChildAdded(Component& child) override;
    void ComponentDestroyed() override;

    // Notifications the parent window passes on to the control that sent them.
    virtual void Command(WORD) {}
    virtual LRESULT Notification(NMHDR&) { return 0; }
    virtual void Scroll(WORD, int) {}
    virtual bool DrawItem(DRAWITEMSTRUCT&) { return false; }
    // Colours of a system control (WM_CTLCOLOR...): false leaves the system's.
    virtual bool CtlColor(HDC dc, HBRUSH& brush);

    // The window procedure's entry: no exception gets past it.
    LRESULT Dispatch(UINT msg, WPARAM wParam, LPARAM lParam);
    // The native window is gone (WM_NCDESTROY).
    void Detached();

protected:
    struct Native {
        const wchar_t* className = nullptr;
        DWORD style = 0;
        DWORD exStyle = 0;
        bool systemClass = false;  // subclassed rather than the layer's own
    };
    [[nodiscard]] virtual Native Describe() const = 0;
    // What the window takes from the model right after it was made.
    virtual void Sync() {}
    virtual LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT Default(UINT msg, WPARAM wParam, LPARAM lParam);
    // Runs a model action as an event handler of the application.
    void Guard(const std::function<void()>& action);
public:
    // The model's font on the native window, at the window's DPI.
    void ApplyFont();

protected:
    // The user clicked the window: the model's click (focus, then the control's reaction).
    void UserClicked();
    // Mouse messages of the layer's own windows: a press and a release inside the
    // window make a click. True when the message was one of them.
    bool TrackClick(UINT msg, LPARAM lParam);
    // The layer's own painted windows: `draw` paints the whole client area, its
    // background included, into a memory bitmap that is then copied to the window,
    // so nothing is erased first and nothing flickers. The answer to the message
    // when it was WM_ERASEBKGND or WM_PAINT.
    std::optional<LRESULT> PaintMessage(UINT msg, const std::function<void(HDC dc, const RECT& client)>& draw);
    [[nodiscard]] FormPeer* OwnerForm() const;
    // A window inside the control (a combo box's edit, the grid's cell editor): its
    // messages come to InnerMessage first.
    void SubclassInner(HWND inner);
    virtual LRESULT InnerMessage(HWND inner, UINT msg, WPARAM wParam, LPARAM lParam);

    NativeUi& ui_;
    HWND hwnd_ = nullptr;
    bool pushing_ = false;  // the peer itself changes the window: no echo to the model

private:
    friend class NativeUi;
    friend class FormPeer;
    static LRESULT CALLBACK SubclassProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    static LRESULT CALLBACK InnerProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    std::vector<HWND> inner_;
    Control* control_;
    FormPeer* form_ = nullptr;  // the form that gave the id; told when it goes first
    int id_ = 0;
    bool subclassed_ = false;
    bool captured_ = false;  // mouse down on the window, waiting for the button to come up
};

}  // namespace ui::win32
