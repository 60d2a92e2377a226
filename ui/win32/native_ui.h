// NativeUi: the control model of one application shown as real Win32 windows.
// It makes a peer for every form and control (also those made later, before the
// next message is handled), runs the message loop as the application's modal pump,
// keeps the native focus where the model has it, and answers a test driver's sync
// messages (see remote.h).
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/application.h"
#include "ui/control.h"
#include "ui/menu.h"
#include "ui/win32/gdi.h"
#include "ui/win32/win.h"

namespace ui::win32 {

class WindowPeer;
class FormPeer;
class MenuPeer;

class NativeUi {
public:
    NativeUi(HINSTANCE instance, Application& app, Gdi& gdi);
    ~NativeUi();
    NativeUi(const NativeUi&) = delete;
    NativeUi& operator=(const NativeUi&) = delete;

    [[nodiscard]] Application& App() const { return app_; }
    [[nodiscard]] Gdi& Graphics() const { return gdi_; }
    [[nodiscard]] HINSTANCE Instance() const { return instance_; }

    // Shows the main form and handles messages until the application ends.
    void Run();
    // Handles one message (the application's modal pump); false once the queue is closed.
    bool PumpOne();
    // Gives native windows to the forms, controls and menus made since the last call.
    void AttachPending();
    // A control of `parent` was added; its window is made at the next AttachPending.
    void ChildPending(WindowPeer& parent);
    // The items of `menu` changed; the native menu is rebuilt at the next AttachPending.
    void MenuPending(MenuPeer& menu);

    [[nodiscard]] WindowPeer* PeerOf(HWND window) const;
    void Register(HWND window, WindowPeer& peer);
    void Unregister(HWND window);
    // The component is going away (only its address is used): its peer and window go too.
    void Forget(const Component* component);

    // The native focus moved to `peer`'s window (the user clicked it): the model follows.
    void NativeFocus(WindowPeer& peer);
    // Puts the native focus where the model has it, when `form` is the active window.
    void SyncFocus(Form& form);

    // The layer itself shows, hides or activates windows: activation that follows is
    // not the user's choice of a form.
    [[nodiscard]] bool Programmatic() const { return programmatic_ > 0; }
    class ProgrammaticScope {
    public:
        explicit ProgrammaticScope(NativeUi& ui) : ui_(ui) { ++ui_.programmatic_; }
        ~ProgrammaticScope() { --ui_.programmatic_; }
        ProgrammaticScope(const ProgrammaticScope&) = delete;
        ProgrammaticScope& operator=(const ProgrammaticScope&) = delete;

    private:
        NativeUi& ui_;
    };

    // The program's bitmap resource of this name (nullptr when there is none).
    [[nodiscard]] HBITMAP Picture(const std::u16string& name);

    // An exception from the layer itself, shown as the application shows a handler's.
    void ShowError(const std::exception& error);
    void ShowUnknownError();

    // The window of the layer's own classes; the procedure of every one of them.
    static LRESULT CALLBACK WindowProc(HWND, UINT, WPARAM, LPARAM);

private:
    void RegisterClasses();
    void CreatePort();
    void AnswerSync(WPARAM token);
    void RemoteFocus(HWND window);
    void RemoteCell(HWND window, LPARAM cell);
    [[nodiscard]] LRESULT MeasureCaption(HWND window) const;
    [[nodiscard]] LRESULT ShownDpi(HWND window) const;
    // Makes peers for `control` and every child under the native window `parent`.
    void AttachTree(Control& control, HWND parent);
    void AttachForm(Form& form);
    void AttachMenus();
    void AttachMenu(MenuRoot& menu, std::unique_ptr<MenuPeer> peer);
    void DetachAll();
    static LRESULT CALLBACK PortProc(HWND, UINT, WPARAM, LPARAM);

    HINSTANCE instance_;
    Application& app_;
    Gdi& gdi_;
    HWND port_ = nullptr;
    UINT syncMessage_ = 0;
    UINT focusMessage_ = 0;
    UINT cellMessage_ = 0;
    UINT measureMessage_ = 0;
    UINT dpiMessage_ = 0;
    int programmatic_ = 0;
    bool focusing_ = false;
    std::unordered_map<const Component*, std::unique_ptr<ControlPeer>> peers_;
    std::unordered_map<HWND, WindowPeer*> windows_;
    std::vector<WindowPeer*> pendingWindows_;
    std::vector<MenuPeer*> pendingMenus_;
    std::unordered_map<std::u16string, HBITMAP> pictures_;
};

}  // namespace ui::win32
