// SpeedButtonPeer: a flat picture button drawn by the layer. Its glyph is a bitmap
// resource of the program, named as the model names it; the lower left pixel's
// colour is transparent, as in the form designer's glyphs. Down shows sunken.
#pragma once
#include "ui/button.h"
#include "ui/win32/window_peer.h"

namespace ui::win32 {

class SpeedButtonPeer : public WindowPeer {
public:
    SpeedButtonPeer(NativeUi& ui, SpeedButton& button) : WindowPeer(ui, button), button_(button) {}
    void StateChanged() override { Invalidate(); }

protected:
    [[nodiscard]] Native Describe() const override { return {L"KndrSpeed", 0, 0, false}; }
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint(HDC dc, const RECT& r);
    SpeedButton& button_;
};

}  // namespace ui::win32
