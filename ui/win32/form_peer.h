// FormPeer: a form as a top-level window. The model's outer size is nominal (the
// frame the forms were designed with); what the window keeps exact is the client
// area, so that the form's layout fits it whatever frame the system draws. The
// client area is the model's scaled to the window's DPI; a window moved to a monitor
// of another DPI takes the size the system suggests and shows its controls anew.
#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ui/form.h"
#include "ui/win32/remote.h"
#include "ui/win32/window_peer.h"

namespace ui::win32 {

class FormPeer : public WindowPeer {
public:
    FormPeer(NativeUi& ui, ui::Form& form);
    ~FormPeer() override;

    [[nodiscard]] ui::Form& Model() const { return model_; }

    // A control window of this form takes its id, is named in the form window's
    // properties, and gives both back when it goes.
    int Join(WindowPeer& member);
    void Publish(WindowPeer& member);
    void Leave(WindowPeer& member);
    // The member's hint as its tooltip (none for an empty hint).
    void ShowHint(WindowPeer& member);

    // The menu bar and the properties that name its items' command ids.
    [[nodiscard]] IdAllocator& Ids() { return ids_; }
    void SetMenuBar(HMENU menu, const std::vector<std::pair<std::u16string, int>>& names);
    // The properties that name the form's items in its system menu.
    void SetSystemMenuNames(const std::vector<std::pair<std::u16string, int>>& names);

    // Raises the form over the host again when it stays on top, at once rather than
    // when its timer comes: a handler about to block wants it seen now.
    void KeepOnTop();

    [[nodiscard]] Dpi DisplayDpi() const override { return dpi_; }

    void Finished() override;
    void BoundsChanged() override;
    void VisibleChanged() override;
    void AppearanceChanged() override;
    void WindowStateChanged() override;

protected:
    [[nodiscard]] Native Describe() const override;
    void Sync() override;
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void TakeNativeBounds();
    void DpiChanged(int dpi, const RECT& suggested);
    void DropMenuBar();
    // Names `names` in the window's properties in place of those in `published`; a
    // property already there (a name taken first) stays.
    void PublishNames(std::vector<std::u16string>& published, const std::vector<std::pair<std::u16string, int>>& names);
    void Unpublish(std::vector<std::u16string>& published);
    void Activated(bool byUser);
    void DisableOthers();
    void EnableOthers();

    ui::Form& model_;
    IdAllocator ids_;
    std::set<WindowPeer*> members_;
    std::map<WindowPeer*, std::u16string> published_;
    std::vector<std::u16string> menuNames_;
    std::vector<std::u16string> systemMenuNames_;
    std::vector<HWND> disabled_;  // the windows a modal showing disabled
    HMENU menu_ = nullptr;
    Dpi dpi_ = SystemDpi();
    HWND tooltip_ = nullptr;  // made with the first hint; goes with the form's window
};

}  // namespace ui::win32
