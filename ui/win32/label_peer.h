// LabelPeer: static text drawn by the layer (colour, font, alignment, the disabled
// look), clickable, with the model's cursor.
#pragma once
#include "ui/label.h"
#include "ui/win32/window_peer.h"

namespace ui::win32 {

class LabelPeer : public WindowPeer {
public:
    LabelPeer(NativeUi& ui, Label& label) : WindowPeer(ui, label), label_(label) {}

protected:
    [[nodiscard]] Native Describe() const override { return {L"KndrLabel", 0, 0, false}; }
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint(HDC dc);
    Label& label_;
};

}  // namespace ui::win32
