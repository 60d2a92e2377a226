/*
 * Keeps the UTF-16 message; runtime_error gets its UTF-8 form for what().
 */
#include "platform/automation.h"

#include "platform/text.h"

namespace platform {

AutomationError::AutomationError(const std::u16string& message)
    : std::runtime_error(ToUtf8(message)), message_(message) {}

}  // namespace platform
