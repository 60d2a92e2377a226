// Form: showing, closing and the modal loop.
#include "ui/form.h"

#include <algorithm>

#include "ui/application.h"
#include "ui/menu.h"
#include "ui/peer.h"

namespace ui {

Form::Form(Application& app, std::u16string name)
    : Control(std::move(name)), app_(app), canvas_(app.Metrics()) {
    visible_ = false;  // a form appears when it is shown
    tabStop_ = false;
    parentColor_ = false;
    parentFont_ = false;
    color_ = clBtnFace;
    SetBounds(0, 0, 320, 240);
    app_.Register(*this);
}

void Form::Paint() {
    canvas_.Clear();
    canvas_.Font() = Font();
    canvas_.Brush().Color = Color();
    if (OnPaint) {
        OnPaint();
    }
}

void Form::Invalidate() {
    if (Peer() != nullptr) {
        Notify(&ControlPeer::Invalidate);
    } else {
        Paint();
    }
}

void Form::Repaint() {
    Invalidate();
    Notify(&ControlPeer::PaintNow);
    if (app_.OnRepaint) {
        app_.OnRepaint(*this);
    }
}

Form::~Form() {
    app_.Unregister(*this);
}

void Form::Create() {
    if (created_) {
        return;
    }
    created_ = true;
    if (OnCreate) {
        OnCreate();
    }
}

int Form::ClientWidth() const {
    return Width() - kFrameWidth;
}

int Form::ClientHeight() const {
    return Height() - kFrameHeight - (menu_ != nullptr ? kMenuBarHeight : 0);
}

void Form::SetClientWidth(int width) {
    SetWidth(width + kFrameWidth);
}

void Form::SetClientHeight(int height) {
    SetHeight(height + kFrameHeight + (menu_ != nullptr ? kMenuBarHeight : 0));
}

void Form::SetStayOnTop(bool stayOnTop) {
    stayOnTop_ = stayOnTop;
    Notify(&ControlPeer::AppearanceChanged);
}

void Form::SetMenu(MainMenu* menu) {
    menu_ = menu;
    Notify(&ControlPeer::BoundsChanged);
}

// The native peer finds a new system menu as it finds new controls; one that goes
// takes its items out of the window's menu itself.
void Form::SetSystemMenu(ui::SystemMenu* menu) {
    systemMenu_ = menu;
}

void Form::SetWindowState(ui::WindowState state) {
    if (state == windowState_) {
        return;
    }
    if (Peer() != nullptr) {
        windowState_ = state;
        Notify(&ControlPeer::WindowStateChanged);
        return;
    }
    if (windowState_ == wsNormal) {
        normalBounds_ = {Left(), Top(), Left() + Width(), Top() + Height()};
    }
    windowState_ = state;
    if (state == wsMaximized) {
        const int border = kFrameWidth / 2;
        SetBounds(-border, -border, kScreenWidth + kFrameWidth, kScreenHeight + kFrameWidth);
    } else if (state == wsNormal) {
        SetBounds(normalBounds_.Left, normalBounds_.Top, normalBounds_.Width(), normalBounds_.Height());
    }
}

void Form::Resized() {
    if (OnResize) {
        OnResize();
    }
}

void Form::Show() {
    if (!Visible()) {
        SetVisible(true);
        return;
    }
    app_.BringToFront(*this);
    app_.UpdateActive();
}

void Form::Hide() {
    SetVisible(false);
}

// A form that appears is sized for the first time (its window is created: OnResize),
// runs OnShow and then becomes the active form (OnActivate). Activation waits until
// OnShow is done, also when OnShow shows or hides other forms.
void Form::VisibilityChanged() {
    if (Visible()) {
        app_.BringToFront(*this);
        ++app_.activationHold_;
        try {
            if (!shownOnce_) {
                shownOnce_ = true;
                if (OnResize) {
                    OnResize();
                }
            }
            if (OnShow) {
                OnShow();
            }
        } catch (...) {
            --app_.activationHold_;
            app_.UpdateActive();
            throw;
        }
        --app_.activationHold_;
    } else {
        app_.Remove(*this);
        if (OnHide) {
            OnHide();
        }
    }
    app_.UpdateActive();
}

void Form::Activate() {
    if (OnActivate) {
        OnActivate();
    }
}

bool Form::CloseQuery() {
    bool canClose = true;
    if (OnCloseQuery) {
        OnCloseQuery(canClose);
    }
    return canClose;
}

void Form::Close() {
    if (modal_) {
        // The modal loop asks OnCloseQuery and runs OnClose.
        modalResult_ = mrCancel;
        return;
    }
    if (!CloseQuery()) {
        return;
    }
    CloseAction action = caHide;
    if (OnClose) {
        OnClose(action);
    }
    if (action == caNone) {
        return;
    }
    Hide();
    if (app_.MainForm() == this) {
        app_.Terminate();
    }
}

// Ends the modal loop when the form may close; otherwise the loop goes on.
void Form::CloseModal() {
    if (!CloseQuery()) {
        modalResult_ = mrNone;
        return;
    }
    CloseAction action = caHide;
    if (OnClose) {
        OnClose(action);
    }
    if (action == caNone) {
        modalResult_ = mrNone;
        return;
    }
    Hide();
}

// The nested loop: each turn performs one scripted action through the pump. A
// ModalResult set by a button or by Close ends the loop once the form agrees to
// close. When the script has nothing left (or there is no pump) no user remains to
// act, so the form closes with mrCancel even if OnCloseQuery refuses.
ModalResult Form::ShowModal() {
    if (Visible()) {
        throw std::runtime_error("可視ウィンドウはモーダルにできません。");
    }
    struct ModalState {
        Form& form;
        explicit ModalState(Form& f) : form(f) { form.modal_ = true; }
        ~ModalState() { form.modal_ = false; }
    } state(*this);
    modalResult_ = mrNone;
    Show();
    while (true) {
        if (app_.Terminated()) {
            modalResult_ = mrCancel;
            break;
        }
        if (modalResult_ != mrNone) {
            app_.Guard([this] { CloseModal(); });
            if (modalResult_ != mrNone) {
                break;
            }
            continue;
        }
        bool more = app_.ModalPump && app_.ModalPump();
        if (!more && modalResult_ == mrNone) {
            modalResult_ = mrCancel;
            app_.Guard([this] { CloseModal(); });
            modalResult_ = mrCancel;
            break;
        }
    }
    if (Visible()) {
        app_.Guard([this] { Hide(); });
    }
    return modalResult_;
}

// --- focus and keys

void Form::SetActiveControl(Control* control) {
    FocusControl(control, FocusReason::Program);
}

void Form::FocusControl(Control* control, FocusReason reason) {
    if (control != nullptr && (control->ParentForm() != this || !control->CanFocus())) {
        throw FocusError();
    }
    if (control == activeControl_) {
        if (control != nullptr && reason == FocusReason::Mouse) {
            control->SelectOnFocus(reason);
        }
        return;
    }
    if (Control* old = activeControl_; old != nullptr) {
        old->DoExit();
        if (activeControl_ != old) {
            return;  // OnExit moved the focus itself
        }
    }
    Control* old = activeControl_;
    activeControl_ = control;
    if (old != nullptr && old->Peer() != nullptr) {
        old->Peer()->FocusChanged();
    }
    Notify(&ControlPeer::FocusChanged);
    if (control != nullptr) {
        if (control->Peer() != nullptr) {
            control->Peer()->FocusChanged();
        }
        control->SelectOnFocus(reason);
        control->DoEnter();
    }
}

// Depth first: a container, then its children in their tab order.
std::vector<Control*> Form::TabOrderList() const {
    std::vector<Control*> list;
    std::vector<Control*> pending = TabChildren();
    std::reverse(pending.begin(), pending.end());
    while (!pending.empty()) {
        Control* c = pending.back();
        pending.pop_back();
        list.push_back(c);
        std::vector<Control*> children = c->TabChildren();
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return list;
}

void Form::SelectNext(Control* from, bool forward) {
    std::vector<Control*> list = TabOrderList();
    const int n = static_cast<int>(list.size());
    if (n == 0) {
        return;
    }
    int start = forward ? -1 : n;
    for (int i = 0; i < n; ++i) {
        if (list[i] == from) {
            start = i;
            break;
        }
    }
    int i = start;
    for (int step = 0; step < n; ++step) {
        i = forward ? (i + 1) % n : (i - 1 + n) % n;
        Control* candidate = list[i];
        if (candidate != from && candidate->TabStop() && candidate->CanFocus()) {
            FocusControl(candidate, FocusReason::Keyboard);
            return;
        }
    }
}

}  // namespace ui
