// PagesPeer: a page control as a system tab control. Its sheets are the layer's
// boxes inside it, shown as the model shows them. The user's choice of a tab goes to
// the model (OnChanging may refuse it); owner-drawn tabs are drawn by the form's
// OnDrawTab on the model's canvas and replayed into each tab.
#pragma once
#include <string>
#include <vector>

#include "ui/pages.h"
#include "ui/win32/window_peer.h"

namespace ui::win32 {

class PagesPeer : public WindowPeer {
public:
    PagesPeer(NativeUi& ui, PageControl& pages) : WindowPeer(ui, pages), pages_(pages) {}
    void StateChanged() override;
    void AppearanceChanged() override;
    LRESULT Notification(NMHDR& header) override;
    bool DrawItem(DRAWITEMSTRUCT& item) override;

protected:
    [[nodiscard]] Native Describe() const override;
    void Sync() override { StateChanged(); }

private:
    PageControl& pages_;
    std::vector<std::u16string> tabs_;  // the captions in the native tabs
};

}  // namespace ui::win32
