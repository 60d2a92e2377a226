// The peer that shows a control of the model, by the control's kind.
#pragma once
#include <memory>

#include "ui/control.h"

namespace ui::win32 {

class NativeUi;
class WindowPeer;

[[nodiscard]] std::unique_ptr<WindowPeer> MakePeer(NativeUi& ui, Control& control);

}  // namespace ui::win32
