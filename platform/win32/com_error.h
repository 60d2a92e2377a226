// The text the system gives for a failed COM call, as the tools show it.
#pragma once
#include <cstdint>
#include <string>

namespace platform::win32 {

// The system's message for the HRESULT; where the system has none, the usual
// Japanese wording of the common automation failures, else "OLE エラー 800401F3".
[[nodiscard]] std::u16string ComErrorMessage(std::int32_t hresult);

}  // namespace platform::win32
