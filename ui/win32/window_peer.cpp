// WindowPeer: creation, the common hooks and the messages every control window
// understands (typed keys, the focus, the cursor, clicks, notifications of children).
#include "ui/win32/window_peer.h"

#include <windowsx.h>

#include <algorithm>

#include "platform/win32/wide.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/win32/form_peer.h"
#include "ui/win32/native_ui.h"

namespace ui::win32 {

namespace {

// Maps the model's cursor to a system cursor resource. crDefault and any value not listed give
// null, which leaves WM_SETCURSOR to the default handling.
LPCWSTR CursorResource(Cursor cursor) {
    switch (cursor) {
        case crDefault: return nullptr;
        case crArrow: return IDC_ARROW;
        case crHandPoint: return IDC_HAND;
        case crHourGlass: return IDC_WAIT;
        case crIBeam: return IDC_IBEAM;
        case crCross: return IDC_CROSS;
    }
    return nullptr;
}

}  // namespace

WindowPeer::WindowPeer(NativeUi& ui, Control& control) : ui_(ui), control_(&control) {}

// The window goes without calling back into a peer that is half gone.
WindowPeer::~WindowPeer() {
    // A peer without a window, because it was never created or its window was destroyed first (see
    // Detached), has nothing to take down.
    if (hwnd_ == nullptr) {
        return;
    }
    HWND window = hwnd_;
    // Unregistering first stops PeerOf from finding this peer. The subclasses are removed so that
    // messages sent during DestroyWindow no longer reach this half-destroyed object.
    ui_.Unregister(window);
    for (HWND inner : inner_) {
        if (IsWindow(inner)) {
            RemoveWindowSubclass(inner, InnerProc, 2);
        }
    }
    if (subclassed_) {
        RemoveWindowSubclass(window, SubclassProc, 1);
    } else {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    }
    // hwnd_ is cleared before Leave and DestroyWindow, so any hook reached from them sees no
    // window and returns early.
    hwnd_ = nullptr;
    if (form_ != nullptr) {
        form_->Leave(*this);
    }
    DestroyWindow(window);
}

FormPeer* WindowPeer::OwnerForm() const {
    ui::Form* form = control_->ParentForm();
    // Null when the control has no parent form or the form's peer is not a FormPeer.
    return form != nullptr ? dynamic_cast<FormPeer*>(form->Peer()) : nullptr;
}

Dpi WindowPeer::DisplayDpi() const {
    const FormPeer* form = OwnerForm();
    // A control uses its form's DPI. The form's own peer and a control without a form use the
    // system DPI.
    return form != nullptr && form != this ? form->DisplayDpi() : SystemDpi();
}

void WindowPeer::Create(HWND parent) {
    const Native native = Describe();
    // Only child windows join a form. Join hands out the control id that becomes the child's HMENU
    // below.
    FormPeer* form = parent != nullptr ? OwnerForm() : nullptr;
    if (form != nullptr) {
        form_ = form;
        id_ = form->Join(*this);
    }
    DWORD style = native.style;
    if (parent != nullptr) {
        style |= WS_CHILD | WS_CLIPSIBLINGS;
        if (control_->Visible()) {
            style |= WS_VISIBLE;
        }
        if (!control_->Enabled()) {
            style |= WS_DISABLED;
        }
    }
    // A form takes its size in Sync, when its window knows its DPI.
    const RECT place = parent != nullptr ? DisplayDpi().Px(control_->Left(), control_->Top(), control_->Width(),
                                                           control_->Height())
                                         : RECT{control_->Left(), control_->Top(), control_->Left() + control_->Width(),
                                                control_->Top() + control_->Height()};
    // pushing_ is set while the layer itself changes the window, here by creating it, so that the
    // messages this causes can be told apart from the user's.
    pushing_ = true;
    // The peer is passed as the creation parameter. A child gets its form id as its control id,
    // and a top-level window gets no menu.
    HWND window = CreateWindowExW(native.exStyle, native.className, platform::win32::Wide(control_->Caption()), style,
                                  place.left, place.top, place.right - place.left, place.bottom - place.top, parent,
                                  parent != nullptr ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(id_)) : nullptr,
                                  ui_.Instance(), this);
    pushing_ = false;
    if (window == nullptr) {
        throw std::runtime_error("CreateWindowEx failed for a control");
    }
    // Only windows of system classes are subclassed. For them hwnd_ is set and the peer is
    // registered only after CreateWindowEx returns, so messages sent during creation go to the
    // class's own procedure alone.
    if (native.systemClass) {
        hwnd_ = window;
        ui_.Register(window, *this);
        SetWindowSubclass(window, SubclassProc, 1, reinterpret_cast<DWORD_PTR>(this));
        subclassed_ = true;
    }
    if (form != nullptr) {
        form->Publish(*this);
        form->ShowHint(*this);
    }
    // The font and the model's state are applied last, once the window exists. Sync is each kind's
    // own hook for pushing its state.
    ApplyFont();
    Sync();
}

void WindowPeer::Reparent(HWND parent) {
    // Only a real change of parent moves the window; BoundsChanged then places it at the model's
    // bounds inside the new parent.
    if (hwnd_ != nullptr && GetParent(hwnd_) != parent) {
        SetParent(hwnd_, parent);
        BoundsChanged();
    }
}

// Called when the window is destroyed before the peer (WM_NCDESTROY). The peer lives on without a
// window, and its hooks then return early on the null hwnd_.
void WindowPeer::Detached() {
    if (hwnd_ != nullptr) {
        ui_.Unregister(hwnd_);
    }
    hwnd_ = nullptr;
}

// --- the model's hooks

void WindowPeer::BoundsChanged() {
    if (hwnd_ == nullptr) {
        return;
    }
    const RECT place = DisplayDpi().Px(control_->Left(), control_->Top(), control_->Width(), control_->Height());
    // The move is marked as the layer's own, like the creation above.
    pushing_ = true;
    SetWindowPos(hwnd_, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    pushing_ = false;
}

void WindowPeer::TextChanged() {
    if (hwnd_ == nullptr) {
        return;
    }
    pushing_ = true;
    SetWindowTextW(hwnd_, platform::win32::Wide(control_->Caption()));
    pushing_ = false;
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void WindowPeer::VisibleChanged() {
    if (hwnd_ != nullptr) {
        NativeUi::ProgrammaticScope scope(ui_);
        // SW_SHOWNA shows the window without activating it.
        ShowWindow(hwnd_, control_->Visible() ? SW_SHOWNA : SW_HIDE);
    }
}

void WindowPeer::EnabledChanged() {
    if (hwnd_ != nullptr) {
        // The window is repainted so that the enabled or disabled look shows at once.
        EnableWindow(hwnd_, control_->Enabled() ? TRUE : FALSE);
        InvalidateRect(hwnd_, nullptr, TRUE);
    }
}

void WindowPeer::AppearanceChanged() {
    if (hwnd_ != nullptr) {
        ApplyFont();
        InvalidateRect(hwnd_, nullptr, TRUE);
    }
}

// Called also while the control is being destroyed: only the Control part and its
// form may be used here.
void WindowPeer::FocusChanged() {
    if (ui::Form* form = control_->ParentForm(); form != nullptr) {
        ui_.SyncFocus(*form);
    }
}

void WindowPeer::Invalidate() {
    if (hwnd_ != nullptr) {
        InvalidateRect(hwnd_, nullptr, TRUE);
    }
}

// The handler goes on with a long action next, during which no message is handled:
// the control, and whatever else of its form the handler changed, are painted now,
// with the form over the host that the action may have brought to the front.
void WindowPeer::PaintNow() {
    if (hwnd_ == nullptr) {
        return;
    }
    // The form is first brought over any host window, so the painting below is visible.
    if (FormPeer* form = OwnerForm(); form != nullptr && form->Window() != nullptr) {
        form->KeepOnTop();
    }
    // Only this control and its children are repainted in full; the root window then just flushes
    // whatever else is already invalid.
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    if (HWND root = GetAncestor(hwnd_, GA_ROOT); root != nullptr && root != hwnd_) {
        RedrawWindow(root, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
}

void WindowPeer::HintChanged() {
    if (FormPeer* form = OwnerForm(); form != nullptr && hwnd_ != nullptr) {
        form->ShowHint(*this);
    }
}

// The child is only half made when its parent hears of it; its window waits for
// the next AttachPending.
void WindowPeer::ChildAdded(Component&) {
    ui_.ChildPending(*this);
}

// The control is gone but for its Component part: nothing of it may be used any more.
void WindowPeer::ComponentDestroyed() {
    // Nothing of this object may be touched after this call.
    ui_.Forget(control_);  // deletes this peer
}

void WindowPeer::ApplyFont() {
    if (hwnd_ != nullptr) {
        SendMessageW(hwnd_, WM_SETFONT,
                     reinterpret_cast<WPARAM>(ui_.Graphics().FontOf(control_->Font(), DisplayDpi())), TRUE);
    }
}

// Gives each child the model's font colour and background colour. Returning true makes Handle
// return the brush as the WM_CTLCOLOR* result.
bool WindowPeer::CtlColor(HDC dc, HBRUSH& brush) {
    SetTextColor(dc, ToColorRef(control_->Font().Color));
    SetBkColor(dc, ToColorRef(control_->Color()));
    brush = ui_.Graphics().BrushOf(control_->Color());
    return true;
}

void WindowPeer::Guard(const std::function<void()>& action) {
    ui_.App().Guard(action);
}

void WindowPeer::UserClicked() {
    Guard([this] { control_->MouseClick(); });
}

// Handles the paint messages for peers that draw themselves. Background erasing is swallowed by
// returning 1, since the draw covers the whole client area. WM_PAINT draws into a memory bitmap
// that is copied to the window in one BitBlt. Any other message gives nullopt and is left to the
// caller.
std::optional<LRESULT> WindowPeer::PaintMessage(UINT msg,
                                                const std::function<void(HDC dc, const RECT& client)>& draw) {
    if (msg == WM_ERASEBKGND) {
        return 1;
    }
    if (msg != WM_PAINT) {
        return std::nullopt;
    }
    PAINTSTRUCT ps{};
    HDC dc = BeginPaint(hwnd_, &ps);
    RECT client{};
    GetClientRect(hwnd_, &client);
    HDC memory = CreateCompatibleDC(dc);
    // std::max keeps the bitmap at least 1x1 when the client area is empty.
    HBITMAP bitmap = CreateCompatibleBitmap(dc, std::max<LONG>(client.right, 1), std::max<LONG>(client.bottom, 1));
    HGDIOBJ old = SelectObject(memory, bitmap);
    draw(memory, client);
    BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
    // The bitmap is deselected before it is deleted; a bitmap still selected into a DC would not
    // be freed.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    EndPaint(hwnd_, &ps);
    return 0;
}

// A click counts only when the button goes down in this window and comes up inside its client
// area. Capture keeps the up message coming here even when the pointer is outside. For example,
// pressing, dragging out and releasing gives no click. True means the message is consumed.
bool WindowPeer::TrackClick(UINT msg, LPARAM lParam) {
    switch (msg) {
        case WM_LBUTTONDOWN:
            SetCapture(hwnd_);
            captured_ = true;
            return true;
        case WM_LBUTTONUP: {
            if (!captured_) {
                // An up without a matching down is swallowed and is not a click.
                return true;
            }
            captured_ = false;
            ReleaseCapture();
            RECT r{};
            GetClientRect(hwnd_, &r);
            const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            if (PtInRect(&r, p)) {
                UserClicked();
            }
            return true;
        }
        // Losing the capture cancels the pending click. Returning false lets the message go on to
        // the default handling.
        case WM_CAPTURECHANGED:
            captured_ = false;
            return false;
        default:
            return false;
    }
}

// --- messages

LRESULT WindowPeer::Dispatch(UINT msg, WPARAM wParam, LPARAM lParam) {
    // No exception leaves the window procedure: it is shown as an error box and the message
    // returns 0.
    try {
        return Handle(msg, wParam, lParam);
    } catch (const std::exception& e) {
        ui_.ShowError(e);
    } catch (...) {
        ui_.ShowUnknownError();
    }
    return 0;
}

LRESULT WindowPeer::Default(UINT msg, WPARAM wParam, LPARAM lParam) {
    // A subclassed system control passes the message on to its own class procedure; a window of
    // the layer's class goes to DefWindowProc.
    if (subclassed_) {
        return DefSubclassProc(hwnd_, msg, wParam, lParam);
    }
    return DefWindowProcW(hwnd_, msg, wParam, lParam);
}

// Every typed character goes through the model's keys (Tab, Enter, Escape, the
// OnKeyPress handlers); what reaches the control is applied by the model and shown
// through the hooks. Children's notifications go to the peer of the child.
LRESULT WindowPeer::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_CHAR:
            // A control without a parent form drops typed characters; no WM_CHAR reaches the
            // native control either way.
            if (ui::Form* form = control_->ParentForm(); form != nullptr) {
                const auto key = static_cast<char16_t>(wParam);
                Guard([form, key] { form->PressKey(key); });
            }
            return 0;
        case WM_SETFOCUS: {
            // The default runs first, so the native focus is in place before the layer hears of
            // it.
            LRESULT result = Default(msg, wParam, lParam);
            ui_.NativeFocus(*this);
            return result;
        }
        case WM_SETCURSOR:
            // Only the cursor over this window's own client area is set. A child's cursor, or the
            // cursor over a border, is left to the default.
            if (LOWORD(lParam) == HTCLIENT && reinterpret_cast<HWND>(wParam) == hwnd_) {
                if (LPCWSTR cursor = CursorResource(control_->Cursor()); cursor != nullptr) {
                    SetCursor(LoadCursorW(nullptr, cursor));
                    return TRUE;
                }
            }
            break;
        case WM_COMMAND:
            // An lParam of 0 means a menu or accelerator command with no control window, so it
            // goes to the default handling.
            if (lParam != 0) {
                if (WindowPeer* child = ui_.PeerOf(reinterpret_cast<HWND>(lParam)); child != nullptr) {
                    child->Command(HIWORD(wParam));
                    return 0;
                }
            }
            break;
        case WM_NOTIFY: {
            auto* header = reinterpret_cast<NMHDR*>(lParam);
            if (WindowPeer* child = ui_.PeerOf(header->hwndFrom); child != nullptr) {
                return child->Notification(*header);
            }
            break;
        }
        case WM_HSCROLL:
        case WM_VSCROLL:
            // An lParam of 0 means the window's own scroll bar rather than a scroll bar control.
            // HIWORD is cast to short because the thumb position is a 16-bit value.
            if (lParam != 0) {
                if (WindowPeer* child = ui_.PeerOf(reinterpret_cast<HWND>(lParam)); child != nullptr) {
                    child->Scroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
                    return 0;
                }
            }
            break;
        case WM_DRAWITEM: {
            auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
            // TRUE is returned only when the child drew the item itself; otherwise the default
            // handling runs.
            if (WindowPeer* child = ui_.PeerOf(item->hwndItem); child != nullptr && child->DrawItem(*item)) {
                return TRUE;
            }
            break;
        }
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSCROLLBAR:
            // The brush returned from a WM_CTLCOLOR* message is what the child paints its
            // background with.
            if (WindowPeer* child = ui_.PeerOf(reinterpret_cast<HWND>(lParam)); child != nullptr) {
                HBRUSH brush = nullptr;
                if (child->CtlColor(reinterpret_cast<HDC>(wParam), brush)) {
                    return reinterpret_cast<LRESULT>(brush);
                }
            }
            break;
        default:
            break;
    }
    return Default(msg, wParam, lParam);
}

void WindowPeer::SubclassInner(HWND inner) {
    // Subclass id 2 keeps the hooks of inner windows apart from the control's own hook (id 1). An
    // inner window is remembered only when subclassing it worked, so that the destructor can
    // remove it.
    if (inner != nullptr && SetWindowSubclass(inner, InnerProc, 2, reinterpret_cast<DWORD_PTR>(this))) {
        inner_.push_back(inner);
    }
}

LRESULT WindowPeer::InnerMessage(HWND inner, UINT msg, WPARAM wParam, LPARAM lParam) {
    // By default every message of an inner window passes on unchanged; peers that need more
    // override this.
    return DefSubclassProc(inner, msg, wParam, lParam);
}

LRESULT CALLBACK WindowPeer::InnerProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR data) {
    // An inner window drops its subclass as it is destroyed, so no later message reaches the peer.
    // The destructor's IsWindow check skips inner windows that are already gone.
    if (msg == WM_NCDESTROY) {
        RemoveWindowSubclass(window, InnerProc, 2);
        return DefSubclassProc(window, msg, wParam, lParam);
    }
    auto* peer = reinterpret_cast<WindowPeer*>(data);
    try {
        return peer->InnerMessage(window, msg, wParam, lParam);
    } catch (const std::exception& e) {
        peer->ui_.ShowError(e);
    } catch (...) {
        peer->ui_.ShowUnknownError();
    }
    return 0;
}

LRESULT CALLBACK WindowPeer::SubclassProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                          DWORD_PTR data) {
    auto* peer = reinterpret_cast<WindowPeer*>(data);
    // When the window is destroyed before the peer, the subclass is removed and the peer is
    // detached. The later destructor then finds no hwnd_ and neither unsubclasses nor destroys the
    // window again.
    if (msg == WM_NCDESTROY) {
        RemoveWindowSubclass(window, SubclassProc, 1);
        peer->subclassed_ = false;
        peer->Detached();
        return DefSubclassProc(window, msg, wParam, lParam);
    }
    return peer->Dispatch(msg, wParam, lParam);
}

}  // namespace ui::win32
