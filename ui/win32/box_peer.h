// BoxPeer: a container the layer draws — a group box (frame and caption), a panel
// (raised edge) or a plain area. A click on its free area is the control's click.
#pragma once
#include "ui/win32/window_peer.h"

namespace ui::win32 {

class BoxPeer : public WindowPeer {
public:
    enum class Look { Plain, Group, Panel };
    BoxPeer(NativeUi& ui, Control& control, Look look) : WindowPeer(ui, control), look_(look) {}

protected:
    [[nodiscard]] Native Describe() const override { return {L"KndrBox", WS_CLIPCHILDREN, 0, false}; }
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint(HDC dc);
    Look look_;
};

}  // namespace ui::win32
