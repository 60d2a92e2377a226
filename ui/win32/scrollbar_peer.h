// ScrollBarPeer: a system SCROLLBAR showing the model's range and position; its
// arrows and thumb move the model's position (OnChange).
#pragma once
#include "ui/scrollbar.h"
#include "ui/win32/window_peer.h"

namespace ui::win32 {

class ScrollBarPeer : public WindowPeer {
public:
    ScrollBarPeer(NativeUi& ui, ScrollBar& bar) : WindowPeer(ui, bar), bar_(bar) {}
    void StateChanged() override;
    void Scroll(WORD code, int position) override;

protected:
    [[nodiscard]] Native Describe() const override {
        return {L"SCROLLBAR", static_cast<DWORD>(bar_.Kind() == sbVertical ? SBS_VERT : SBS_HORZ), 0, true};
    }
    void Sync() override { StateChanged(); }

private:
    ScrollBar& bar_;
};

}  // namespace ui::win32
