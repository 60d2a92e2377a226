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

// Paints `width` x `height` through a memory bitmap: `draw` gets the bitmap's DC.
template <class Draw>
void PaintBuffered(HDC target, int width, int height, Draw draw) {
    HDC memory = CreateCompatibleDC(target);
    HBITMAP bitmap = CreateCompatibleBitmap(target, width > 0 ? width : 1, height > 0 ? height : 1);
    HGDIOBJ old = SelectObject(memory, bitmap);
    draw(memory);
    BitBlt(target, 0, 0, width, height, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

}  // namespace ui::win32
