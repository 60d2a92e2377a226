// PaintBoxPeer: a paint box whose OnPaint runs when the window is painted; the
// canvas record it leaves is drawn into the window (through a memory bitmap, so
// that nothing flickers). A click is the box's click.
#pragma once
#include "ui/paintbox.h"
#include "ui/win32/window_peer.h"

namespace ui::win32 {

class PaintBoxPeer : public WindowPeer {
public:
    PaintBoxPeer(NativeUi& ui, PaintBox& box) : WindowPeer(ui, box), box_(box) {}

protected:
    [[nodiscard]] Native Describe() const override { return {L"KndrPaint", 0, 0, false}; }
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    PaintBox& box_;
};

}  // namespace ui::win32
