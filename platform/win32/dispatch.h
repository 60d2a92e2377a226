// One automation object behind its IDispatch interface.
#pragma once
#include <memory>

#include "platform/automation.h"

namespace platform::win32 {

// Takes over one reference of `dispatch` (an IDispatch*).
[[nodiscard]] std::shared_ptr<AutomationObject> WrapDispatch(void* dispatch);

}  // namespace platform::win32
