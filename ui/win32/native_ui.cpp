// NativeUi: peers made as the model grows, the message loop, the focus and the
// driver's sync port.
#include "ui/win32/native_ui.h"

#include <algorithm>

#include "platform/text.h"
#include "platform/win32/wide.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "ui/win32/form_peer.h"
#include "ui/win32/grid_peer.h"
#include "ui/win32/menu_peer.h"
#include "ui/win32/peer_factory.h"
#include "ui/win32/remote.h"

namespace ui::win32 {

namespace {

using platform::win32::Wide;

// Every class of the layer gets the arrow cursor and the program's icon; only the style and
// procedure differ between them.
void RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC proc, UINT style) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));  // the program's own icon; none: the default
    wc.lpszClassName = name;
    RegisterClassExW(&wc);  // a second NativeUi of the process finds the class made
}

}  // namespace

// Common controls are set up before any class or window exists. Each message id is registered by
// name, so a driver that registers the same names gets the same ids. The port is made after the
// ids are known, and the modal pump is installed last, once the layer can answer messages.
NativeUi::NativeUi(HINSTANCE instance, Application& app, Gdi& gdi) : instance_(instance), app_(app), gdi_(gdi) {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    RegisterClasses();
    syncMessage_ = RegisterWindowMessageW(Wide(kSyncMessage));
    focusMessage_ = RegisterWindowMessageW(Wide(kFocusMessage));
    cellMessage_ = RegisterWindowMessageW(Wide(kCellMessage));
    measureMessage_ = RegisterWindowMessageW(Wide(kMeasureMessage));
    dpiMessage_ = RegisterWindowMessageW(Wide(kDpiMessage));
    CreatePort();
    app_.ModalPump = [this] { return PumpOne(); };
}

// The pump is taken away first so that nothing pumps through a layer being torn down. Peers go
// before the port. Cached bitmaps are freed last, skipping names that failed to load.
NativeUi::~NativeUi() {
    app_.ModalPump = nullptr;
    DetachAll();
    if (port_ != nullptr) {
        DestroyWindow(port_);
    }
    for (auto& [name, picture] : pictures_) {
        if (picture != nullptr) {
            DeleteObject(picture);
        }
    }
}

// A failed load is cached as nullptr too, so a missing resource is looked up once per name; the
// empty name never reaches the cache.
HBITMAP NativeUi::Picture(const std::u16string& name) {
    if (name.empty()) {
        return nullptr;
    }
    auto it = pictures_.find(name);
    if (it == pictures_.end()) {
        auto* picture = static_cast<HBITMAP>(LoadImageW(instance_, Wide(name), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        it = pictures_.emplace(name, picture).first;
    }
    return it->second;
}

void NativeUi::RegisterClasses() {
    RegisterWindowClass(instance_, L"KndrForm", WindowProc, CS_HREDRAW | CS_VREDRAW);
    RegisterWindowClass(instance_, L"KndrLabel", WindowProc, CS_HREDRAW | CS_VREDRAW);
    RegisterWindowClass(instance_, L"KndrBox", WindowProc, CS_HREDRAW | CS_VREDRAW);
    RegisterWindowClass(instance_, L"KndrPaint", WindowProc, CS_HREDRAW | CS_VREDRAW);
    RegisterWindowClass(instance_, L"KndrSpeed", WindowProc, CS_HREDRAW | CS_VREDRAW);
    // Only the grid asks for double clicks.
    RegisterWindowClass(instance_, L"KndrGrid", WindowProc, CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS);
    // The port uses its own procedure and no redraw styles, since it is never shown.
    RegisterWindowClass(instance_, Wide(std::u16string(kPortClass)), PortProc, 0);
}

// A hidden top-level window: a driver finds it by its class and the process.
void NativeUi::CreatePort() {
    // Until the user data is set, PortProc finds no NativeUi and passes every message to
    // DefWindowProcW.
    port_ = CreateWindowExW(0, Wide(std::u16string(kPortClass)), Wide(app_.Title()), WS_POPUP, 0, 0, 0, 0, nullptr,
                            nullptr, instance_, nullptr);
    if (port_ != nullptr) {
        SetWindowLongPtrW(port_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
}

// --- the loop

void NativeUi::Run() {
    // Forms made before the loop starts get their windows before the application runs.
    AttachPending();
    app_.Run();
}

// One message per call, so that a modal form looks at its ModalResult after each.
bool NativeUi::PumpOne() {
    AttachPending();
    MSG msg;
    // GetMessageW gives 0 for WM_QUIT and -1 on failure; either ends the application.
    if (GetMessageW(&msg, nullptr, 0, 0) <= 0) {
        app_.Terminate();
        return false;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
    // Peers for whatever the handlers made are attached before the next message is read.
    AttachPending();
    return true;
}

// --- peers

void NativeUi::AttachPending() {
    try {
        // The form list is copied, so forms added while attaching cannot disturb the iteration.
        const std::vector<Form*> forms = app_.Forms();
        for (Form* form : forms) {
            if (form->Peer() == nullptr) {
                AttachTree(*form, nullptr);
            }
        }
        // Each round swaps the queue out, so parents queued while this round attaches are handled
        // by a later round; the loop ends only when a round queues nothing. Children that already
        // have a peer are moved under the parent's window instead of being made again.
        while (!pendingWindows_.empty()) {
            std::vector<WindowPeer*> parents;
            parents.swap(pendingWindows_);
            for (WindowPeer* parent : parents) {
                for (Control* child : parent->Model().Controls()) {
                    if (auto* peer = dynamic_cast<WindowPeer*>(child->Peer()); peer != nullptr) {
                        peer->Reparent(parent->Window());
                    } else {
                        AttachTree(*child, parent->Window());
                    }
                }
                if (Form* form = parent->Model().ParentForm(); form != nullptr) {
                    SyncFocus(*form);
                }
            }
        }
        // Menus come last, because they need their form's FormPeer.
        AttachMenus();
    } catch (const std::exception& e) {
        ShowError(e);
    }
}

void NativeUi::AttachTree(Control& control, HWND parent) {
    // The peer is set on the control and owned by peers_ before Create, so messages sent while the
    // window is made can find it.
    std::unique_ptr<WindowPeer> made = MakePeer(*this, control);
    WindowPeer& peer = *made;
    control.SetPeer(&peer);
    peers_[&control] = std::move(made);
    peer.Create(parent);
    for (Control* child : control.Controls()) {
        if (auto* existing = dynamic_cast<WindowPeer*>(child->Peer()); existing != nullptr) {
            existing->Reparent(peer.Window());
        } else {
            AttachTree(*child, peer.Window());
        }
    }
    // Finished runs only after every child has its window.
    peer.Finished();
}

void NativeUi::AttachMenus() {
    for (Form* form : app_.Forms()) {
        // Forms whose peer is not a FormPeer get no menus yet.
        auto* formPeer = dynamic_cast<FormPeer*>(form->Peer());
        if (formPeer == nullptr) {
            continue;
        }
        if (MainMenu* menu = form->Menu(); menu != nullptr && menu->Peer() == nullptr) {
            AttachMenu(*menu, std::make_unique<MenuPeer>(*this, *menu, *formPeer));
        }
        if (SystemMenu* menu = form->SystemMenu(); menu != nullptr && menu->Peer() == nullptr) {
            AttachMenu(*menu, std::make_unique<MenuPeer>(*this, *menu, *formPeer));
        }
    }
    std::vector<MenuPeer*> menus;
    menus.swap(pendingMenus_);
    // Sorting and removing duplicates rebuilds each menu once per pass, however many changes
    // queued it.
    std::sort(menus.begin(), menus.end());
    menus.erase(std::unique(menus.begin(), menus.end()), menus.end());
    for (MenuPeer* menu : menus) {
        menu->Rebuild();
    }
}

void NativeUi::AttachMenu(MenuRoot& menu, std::unique_ptr<MenuPeer> peer) {
    // The raw pointer is taken before ownership moves into peers_.
    menu.SetPeer(peer.get());
    pendingMenus_.push_back(peer.get());
    peers_[&menu] = std::move(peer);
}

void NativeUi::ChildPending(WindowPeer& parent) {
    pendingWindows_.push_back(&parent);
}

void NativeUi::MenuPending(MenuPeer& menu) {
    pendingMenus_.push_back(&menu);
}

WindowPeer* NativeUi::PeerOf(HWND window) const {
    auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : it->second;
}

void NativeUi::Register(HWND window, WindowPeer& peer) {
    windows_[window] = &peer;
}

void NativeUi::Unregister(HWND window) {
    windows_.erase(window);
}

void NativeUi::Forget(const Component* component) {
    auto it = peers_.find(component);
    if (it == peers_.end()) {
        return;
    }
    ControlPeer* peer = it->second.get();
    // The peer is taken out of both queues before it is destroyed, so no later pass uses it.
    pendingWindows_.erase(std::remove(pendingWindows_.begin(), pendingWindows_.end(), peer), pendingWindows_.end());
    pendingMenus_.erase(std::remove(pendingMenus_.begin(), pendingMenus_.end(), peer), pendingMenus_.end());
    // The peer is destroyed only after its map entry is gone, so anything its destructor calls
    // back into no longer finds it.
    std::unique_ptr<ControlPeer> owned = std::move(it->second);
    peers_.erase(it);
}

// At the end the model lets go of every peer before its forms are destroyed.
void NativeUi::DetachAll() {
    for (auto& [component, peer] : peers_) {
        // Every component lets go of its peer before any peer is destroyed, so the model never
        // calls into a destroyed peer.
        const_cast<Component*>(component)->SetPeer(nullptr);
    }
    pendingWindows_.clear();
    pendingMenus_.clear();
    peers_.clear();
}

// --- focus

void NativeUi::NativeFocus(WindowPeer& peer) {
    // SetFocus inside SyncFocus produces focus messages of its own; focusing_ keeps them from
    // coming back here.
    if (focusing_) {
        return;
    }
    Control& control = peer.Model();
    Form* form = control.ParentForm();
    if (form == nullptr || form == &control) {
        return;
    }
    // The model is moved only when the control is not already active and can take focus. SyncFocus
    // then puts the native focus where the model ended up, which undoes the click when the model
    // refused it.
    if (form->ActiveControl() != &control && control.Windowed() && control.CanFocus()) {
        app_.Guard([form, &control] { form->FocusControl(&control, FocusReason::Mouse); });
    }
    SyncFocus(*form);
}

void NativeUi::SyncFocus(Form& form) {
    auto* peer = dynamic_cast<FormPeer*>(form.Peer());
    // Nothing is done while the form is not the active window, so focus never pulls a background
    // form forward.
    if (focusing_ || peer == nullptr || peer->Window() == nullptr || GetActiveWindow() != peer->Window()) {
        return;
    }
    HWND target = peer->Window();
    if (Control* active = form.ActiveControl(); active != nullptr) {
        if (auto* activePeer = dynamic_cast<WindowPeer*>(active->Peer());
            activePeer != nullptr && activePeer->Window() != nullptr) {
            // When the active control has no window, the form's own window takes the focus.
            target = activePeer->Window();
        }
    }
    HWND focus = GetFocus();
    if (focus != target && !IsChild(target, focus)) {  // a combo box's edit has it for the box
        focusing_ = true;
        SetFocus(target);
        focusing_ = false;
    }
}

// --- errors

void NativeUi::ShowError(const std::exception& error) {
    app_.ShowError(ErrorText(error));
}

void NativeUi::ShowUnknownError() {
    app_.ShowError(u"予期しないエラーが発生しました。");
}

// --- window procedures

LRESULT CALLBACK NativeUi::WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    // WM_NCCREATE is the first message that carries the creation parameters, and every window of
    // these classes must be made with its peer as the parameter. Messages sent before it find no
    // user data and go to DefWindowProcW.
    if (msg == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        auto* peer = static_cast<WindowPeer*>(create->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(peer));
        peer->hwnd_ = window;
        peer->ui_.Register(window, *peer);
    }
    auto* peer = reinterpret_cast<WindowPeer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (peer == nullptr) {
        return DefWindowProcW(window, msg, wParam, lParam);
    }
    if (msg == WM_NCDESTROY) {
        // The user data is cleared before Detached, so nothing that arrives during teardown
        // reaches the peer.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        peer->Detached();
        return DefWindowProcW(window, msg, wParam, lParam);
    }
    return peer->Dispatch(msg, wParam, lParam);
}

// The answer to a driver's sync: what is in front and where keys go, then the token.
void NativeUi::AnswerSync(WPARAM token) {
    // Windows for controls made by the last handlers exist before the driver is told where things
    // are.
    AttachPending();
    HWND front = nullptr;
    HWND focus = nullptr;
    // Front and focus stay null when there is no visible active form. Focus falls back to the
    // form's window when the active control has no window.
    if (Form* form = app_.ActiveForm(); form != nullptr && form->Visible()) {
        if (auto* peer = dynamic_cast<WindowPeer*>(form->Peer()); peer != nullptr) {
            front = focus = peer->Window();
        }
        if (Control* active = form->ActiveControl(); active != nullptr) {
            if (auto* peer = dynamic_cast<WindowPeer*>(active->Peer()); peer != nullptr && peer->Window() != nullptr) {
                focus = peer->Window();
            }
        }
    }
    SetPropW(port_, Wide(std::u16string(kFrontProperty)), front);
    SetPropW(port_, Wide(std::u16string(kFocusProperty)), focus);
    // The token is set last, so a driver that sees its token can read the other two properties as
    // current.
    SetPropW(port_, Wide(std::u16string(kSyncProperty)), reinterpret_cast<HANDLE>(token));
}

// As a click into the control: the model's focus by mouse, then the window's.
void NativeUi::RemoteFocus(HWND window) {
    WindowPeer* peer = PeerOf(window);
    if (peer == nullptr) {
        return;
    }
    Control& control = peer->Model();
    Form* form = control.ParentForm();
    // Unlike NativeFocus, the control need not be windowed or differ from the active one; the form
    // and windows of other layers are ignored.
    if (form != nullptr && form != &control && control.CanFocus()) {
        app_.Guard([form, &control] { form->FocusControl(&control, FocusReason::Mouse); });
        SyncFocus(*form);
    }
}

// As the user works a grid's cell: select it and open its editor, or close it.
void NativeUi::RemoteCell(HWND window, LPARAM cell) {
    if (auto* grid = dynamic_cast<GridPeer*>(PeerOf(window)); grid != nullptr) {
        // Windows that are not grids ignore the message.
        grid->RemoteCell(static_cast<unsigned>(cell));
    }
}

// Measured in a DC of the control's own window with the font the control shows (the
// one its peer gives a system control, or paints a window of this layer with).
LRESULT NativeUi::MeasureCaption(HWND window) const {
    WindowPeer* peer = PeerOf(window);
    if (peer == nullptr) {
        return -1;
    }
    const int length = GetWindowTextLengthW(window);
    // The buffer has room for the terminator. The string is then cut to the count actually read,
    // with a negative count taken as 0.
    std::u16string caption(static_cast<size_t>(length) + 1, u'\0');
    caption.resize(static_cast<size_t>(std::max(
        GetWindowTextW(window, reinterpret_cast<wchar_t*>(caption.data()), length + 1), 0)));
    HDC dc = GetDC(window);
    HGDIOBJ old = SelectObject(dc, gdi_.FontOf(peer->Model().Font(), peer->DisplayDpi()));
    LONG widest = 0;
    for (const std::u16string& line : ShownCaptionLines(caption)) {
        SIZE size{};
        GetTextExtentPoint32W(dc, Wide(line), static_cast<int>(line.size()), &size);
        widest = std::max(widest, size.cx);
    }
    // The previous font is put back before the DC is released.
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return widest;
}

LRESULT NativeUi::ShownDpi(HWND window) const {
    const WindowPeer* peer = PeerOf(window);
    return peer != nullptr ? peer->DisplayDpi().Value() : -1;
}

LRESULT CALLBACK NativeUi::PortProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* ui = reinterpret_cast<NativeUi*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Measure and dpi answers are the message results themselves, with -1 for a window of no peer.
    if (ui != nullptr && msg == ui->measureMessage_) {
        return ui->MeasureCaption(reinterpret_cast<HWND>(wParam));
    }
    if (ui != nullptr && msg == ui->dpiMessage_) {
        return ui->ShownDpi(reinterpret_cast<HWND>(wParam));
    }
    // Sync, focus and cell messages answer 0. Their exceptions are shown here, so none leaves the
    // window procedure.
    if (ui != nullptr && (msg == ui->syncMessage_ || msg == ui->focusMessage_ || msg == ui->cellMessage_)) {
        try {
            if (msg == ui->syncMessage_) {
                ui->AnswerSync(wParam);
            } else if (msg == ui->focusMessage_) {
                ui->RemoteFocus(reinterpret_cast<HWND>(wParam));
            } else {
                ui->RemoteCell(reinterpret_cast<HWND>(wParam), lParam);
            }
        } catch (const std::exception& e) {
            ui->ShowError(e);
        }
        return 0;
    }
    return DefWindowProcW(window, msg, wParam, lParam);
}

}  // namespace ui::win32
