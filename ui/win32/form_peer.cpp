// FormPeer: the frame, showing and hiding (modal ones disable the other forms),
// activation, closing, the menu bar and the remote names of the form's controls.
#include "ui/win32/form_peer.h"

#include <algorithm>

#include "platform/win32/wide.h"
#include "ui/application.h"
#include "ui/menu.h"
#include "ui/win32/canvas_replay.h"
#include "ui/win32/menu_peer.h"
#include "ui/win32/native_ui.h"

namespace ui::win32 {

namespace {

constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr UINT_PTR kRaiseTimer = 1;
constexpr UINT kRaiseDelayMs = 150;
constexpr UINT kDpiChangedMessage = 0x02E0;  // WM_DPICHANGED

HANDLE AsHandle(int id) {
    return reinterpret_cast<HANDLE>(static_cast<INT_PTR>(id));
}

}  // namespace

FormPeer::FormPeer(NativeUi& ui, ui::Form& form) : WindowPeer(ui, form), model_(form) {}

// The menu bar goes with the window (taking it off first would resize the window and
// tell the model, which may be going away); only a bar without a window is destroyed here.
FormPeer::~FormPeer() {
    for (WindowPeer* member : members_) {
        member->form_ = nullptr;
    }
    EnableOthers();
    if (menu_ != nullptr && hwnd_ == nullptr) {
        DestroyMenu(menu_);
    }
}

WindowPeer::Native FormPeer::Describe() const {
    return {L"KndrForm", kFormStyle, model_.StayOnTop() ? static_cast<DWORD>(WS_EX_TOPMOST) : 0u, false};
}

void FormPeer::Sync() {
    dpi_ = WindowDpi(hwnd_);
    BoundsChanged();
}

// Shown once the controls exist, so that the window appears complete.
void FormPeer::Finished() {
    if (model_.Visible()) {
        VisibleChanged();
    }
    ui_.SyncFocus(model_);
}

// --- members and their names

int FormPeer::Join(WindowPeer& member) {
    members_.insert(&member);
    return ids_.Take(member.Model().Name());
}

// The first control with a name keeps it, as a lookup by name finds the first.
void FormPeer::Publish(WindowPeer& member) {
    const std::u16string& name = member.Model().Name();
    if (hwnd_ == nullptr || name.empty()) {
        return;
    }
    std::u16string property = ControlProperty(name);
    if (GetPropW(hwnd_, platform::win32::Wide(property)) == nullptr) {
        SetPropW(hwnd_, platform::win32::Wide(property), AsHandle(member.Id()));
        published_[&member] = std::move(property);
    }
}

void FormPeer::Leave(WindowPeer& member) {
    if (tooltip_ != nullptr && IsWindow(tooltip_) && member.Window() != nullptr) {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof(tool);
        tool.hwnd = hwnd_;
        tool.uId = reinterpret_cast<UINT_PTR>(member.Window());
        SendMessageW(tooltip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    members_.erase(&member);
    ids_.Release(member.Id());
    auto it = published_.find(&member);
    if (it != published_.end()) {
        if (hwnd_ != nullptr) {
            RemovePropW(hwnd_, platform::win32::Wide(it->second));
        }
        published_.erase(it);
    }
}

// One tooltip window serves every control of the form; it copies the text.
void FormPeer::ShowHint(WindowPeer& member) {
    const std::u16string& hint = member.Model().Hint();
    if (hwnd_ == nullptr || member.Window() == nullptr || (tooltip_ == nullptr && hint.empty())) {
        return;
    }
    if (tooltip_ == nullptr || !IsWindow(tooltip_)) {
        tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr,
                                   ui_.Instance(), nullptr);
        if (tooltip_ == nullptr) {
            return;
        }
        SendMessageW(tooltip_, WM_SETFONT, reinterpret_cast<WPARAM>(ui_.Graphics().FontOf(model_.Font(), dpi_)),
                     FALSE);
    }
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = hwnd_;
    tool.uId = reinterpret_cast<UINT_PTR>(member.Window());
    SendMessageW(tooltip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    if (!hint.empty()) {
        std::u16string text = hint;
        tool.lpszText = const_cast<wchar_t*>(platform::win32::Wide(text));
        SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void FormPeer::PublishNames(std::vector<std::u16string>& published,
                            const std::vector<std::pair<std::u16string, int>>& names) {
    Unpublish(published);
    for (const auto& [property, id] : names) {
        if (GetPropW(hwnd_, platform::win32::Wide(property)) == nullptr) {
            SetPropW(hwnd_, platform::win32::Wide(property), AsHandle(id));
            published.push_back(property);
        }
    }
}

void FormPeer::Unpublish(std::vector<std::u16string>& published) {
    for (const std::u16string& property : published) {
        RemovePropW(hwnd_, platform::win32::Wide(property));
    }
    published.clear();
}

void FormPeer::SetMenuBar(HMENU menu, const std::vector<std::pair<std::u16string, int>>& names) {
    if (hwnd_ == nullptr) {
        DestroyMenu(menu);
        return;
    }
    PublishNames(menuNames_, names);
    HMENU old = menu_;
    menu_ = menu;
    pushing_ = true;
    SetMenu(hwnd_, menu_);
    pushing_ = false;
    if (old != nullptr) {
        DestroyMenu(old);
    }
    BoundsChanged();  // the bar takes its height from the frame, not from the client area
}

void FormPeer::SetSystemMenuNames(const std::vector<std::pair<std::u16string, int>>& names) {
    if (hwnd_ != nullptr) {
        PublishNames(systemMenuNames_, names);
    }
}

// The model's menu went away.
void FormPeer::DropMenuBar() {
    Unpublish(menuNames_);
    pushing_ = true;
    SetMenu(hwnd_, nullptr);
    pushing_ = false;
    DestroyMenu(menu_);
    menu_ = nullptr;
}

// --- the model's hooks

void FormPeer::BoundsChanged() {
    if (hwnd_ == nullptr) {
        return;
    }
    if (model_.Menu() == nullptr && menu_ != nullptr) {
        DropMenuBar();
    }
    // A window the user sized, or the system sized (the rectangle it suggests on a
    // monitor of another scale), keeps its size where its client area reads as the
    // model's: scaled back and forth, or framed again by a computed frame that need
    // not be the one drawn, it could otherwise move under the user's hand.
    RECT client{};
    GetClientRect(hwnd_, &client);
    RECT r{};
    if (dpi_.Model(client.right) == model_.ClientWidth() && dpi_.Model(client.bottom) == model_.ClientHeight()) {
        GetWindowRect(hwnd_, &r);
    } else {
        r = {0, 0, dpi_.Px(std::max(model_.ClientWidth(), 0)), dpi_.Px(std::max(model_.ClientHeight(), 0))};
        AdjustWindowRectAt(r, kFormStyle, menu_ != nullptr, Describe().exStyle, dpi_);
    }
    pushing_ = true;
    SetWindowPos(hwnd_, nullptr, model_.Left(), model_.Top(), r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    pushing_ = false;
}

void FormPeer::VisibleChanged() {
    if (hwnd_ == nullptr) {
        return;
    }
    NativeUi::ProgrammaticScope scope(ui_);
    if (model_.Visible()) {
        if (model_.Modal()) {
            DisableOthers();
        }
        ShowWindow(hwnd_, SW_SHOW);
        if (model_.StayOnTop()) {
            SetWindowPos(hwnd_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
        ui_.SyncFocus(model_);
    } else {
        // The owner must be usable again before the modal window goes, or the system
        // activates some other program's window.
        EnableOthers();
        ShowWindow(hwnd_, SW_HIDE);
    }
}

void FormPeer::AppearanceChanged() {
    if (hwnd_ == nullptr) {
        return;
    }
    const bool topmost = (GetWindowLongPtrW(hwnd_, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    if (topmost != model_.StayOnTop()) {
        SetWindowPos(hwnd_, model_.StayOnTop() ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    InvalidateRect(hwnd_, nullptr, TRUE);
}

// SW_MAXIMIZE, SW_MINIMIZE, SW_RESTORE; the window reports its new bounds itself.
void FormPeer::WindowStateChanged() {
    if (hwnd_ == nullptr) {
        return;
    }
    const ui::WindowState state = model_.WindowState();
    ShowWindow(hwnd_, state == wsMaximized ? SW_MAXIMIZE : (state == wsMinimized ? SW_MINIMIZE : SW_RESTORE));
}

// A modal form is owned by the form that was in front, which stays below it, and
// every other visible form waits until it closes.
void FormPeer::DisableOthers() {
    Form* owner = ui_.App().ActiveForm();
    if (owner != nullptr && owner != &model_) {
        if (auto* peer = dynamic_cast<FormPeer*>(owner->Peer()); peer != nullptr && peer->Window() != nullptr) {
            SetWindowLongPtrW(hwnd_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(peer->Window()));
        }
    }
    for (Form* other : ui_.App().OpenForms()) {
        auto* peer = other != &model_ ? dynamic_cast<FormPeer*>(other->Peer()) : nullptr;
        if (peer != nullptr && peer->Window() != nullptr && IsWindowEnabled(peer->Window())) {
            EnableWindow(peer->Window(), FALSE);
            disabled_.push_back(peer->Window());
        }
    }
}

void FormPeer::EnableOthers() {
    for (HWND window : disabled_) {
        if (IsWindow(window)) {
            EnableWindow(window, TRUE);
        }
    }
    disabled_.clear();
}

// --- messages

void FormPeer::TakeNativeBounds() {
    RECT outer{};
    RECT client{};
    GetWindowRect(hwnd_, &outer);
    GetClientRect(hwnd_, &client);
    const int frameHeight = kFrameHeight + (model_.Menu() != nullptr ? kMenuBarHeight : 0);
    Guard([&] {
        model_.SetBounds(outer.left, outer.top, dpi_.Model(client.right) + kFrameWidth,
                         dpi_.Model(client.bottom) + frameHeight);
    });
}

// The window went to a monitor of another DPI (or the scale changed): it takes the
// rectangle the system suggests, its controls are placed and lettered at the new DPI,
// and the model hears of the size, which relays out what follows the window's size.
void FormPeer::DpiChanged(int dpi, const RECT& suggested) {
    dpi_ = Dpi(dpi);
    pushing_ = true;
    SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    pushing_ = false;
    if (tooltip_ != nullptr && IsWindow(tooltip_)) {
        SendMessageW(tooltip_, WM_SETFONT, reinterpret_cast<WPARAM>(ui_.Graphics().FontOf(model_.Font(), dpi_)),
                     FALSE);
    }
    for (WindowPeer* member : members_) {
        member->ApplyFont();
        member->BoundsChanged();
    }
    TakeNativeBounds();
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// A form that stays on top is raised over the host again (see WM_ACTIVATEAPP).
void FormPeer::KeepOnTop() {
    KillTimer(hwnd_, kRaiseTimer);
    if (model_.StayOnTop() && IsWindowVisible(hwnd_)) {
        SetWindowPos(hwnd_, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        SetWindowPos(hwnd_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

// The user brought this form to the front: the model's front form follows. Windows
// the layer shows or hides itself activate others only as a side effect.
void FormPeer::Activated(bool byUser) {
    if (byUser && model_.Visible() && ui_.App().ActiveForm() != &model_) {
        Guard([this] { model_.Show(); });
    }
    ui_.SyncFocus(model_);
}

LRESULT FormPeer::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_WINDOWPOSCHANGED:
            if (!pushing_ && !IsIconic(hwnd_)) {
                TakeNativeBounds();
            }
            break;
        case WM_PAINT:
            if (model_.OnPaint) {
                return *PaintMessage(msg, [this](HDC dc, const RECT& client) {
                    Guard([this] { model_.Paint(); });
                    FillRect(dc, &client, ui_.Graphics().BrushOf(model_.Color()));
                    ReplayCanvas(dc, model_.Canvas().Ops(), ui_.Graphics(), dpi_);
                });
            }
            break;
        case WM_ERASEBKGND: {
            // A painted form fills its background in WM_PAINT, through the buffer.
            if (model_.OnPaint) {
                return 1;
            }
            RECT r{};
            GetClientRect(hwnd_, &r);
            FillRect(reinterpret_cast<HDC>(wParam), &r, ui_.Graphics().BrushOf(model_.Color()));
            return 1;
        }
        case WM_SIZE:
            // The title bar's buttons: the model knows how its window stands when the
            // form saves its place.
            if (wParam == SIZE_MAXIMIZED) {
                model_.TakeWindowState(wsMaximized);
            } else if (wParam == SIZE_MINIMIZED) {
                model_.TakeWindowState(wsMinimized);
            } else if (wParam == SIZE_RESTORED) {
                model_.TakeWindowState(wsNormal);
            }
            break;
        case WM_CLOSE:
            Guard([this] { model_.Close(); });
            return 0;
        case kDpiChangedMessage:
            DpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wParam) != WA_INACTIVE) {
                Activated(!ui_.Programmatic());
            }
            return 0;
        case WM_ACTIVATEAPP:
            // Another program came to the front (the host CAD, activated by the tool).
            // Wine's virtual desktop may draw its window over ours although ours stays
            // on top; raising ours again a moment later keeps it in sight, as Windows
            // itself does.
            if (wParam == FALSE && model_.StayOnTop()) {
                SetTimer(hwnd_, kRaiseTimer, kRaiseDelayMs, nullptr);
            }
            break;
        case WM_TIMER:
            if (wParam == kRaiseTimer) {
                KeepOnTop();
                return 0;
            }
            break;
        case WM_COMMAND:
            if (lParam == 0 && HIWORD(wParam) == 0) {
                if (MainMenu* menu = model_.Menu(); menu != nullptr) {
                    if (auto* peer = dynamic_cast<MenuPeer*>(menu->Peer()); peer != nullptr) {
                        peer->Command(LOWORD(wParam));
                    }
                }
                return 0;
            }
            break;
        case WM_SYSCOMMAND:
            // The system's own commands (move, close, ...) go on to the system.
            if (ui::SystemMenu* menu = model_.SystemMenu(); menu != nullptr) {
                auto* peer = dynamic_cast<MenuPeer*>(menu->Peer());
                if (peer != nullptr && peer->Command(static_cast<int>(wParam & kSystemCommandMask))) {
                    return 0;
                }
            }
            break;
        default:
            break;
    }
    return WindowPeer::Handle(msg, wParam, lParam);
}

}  // namespace ui::win32
