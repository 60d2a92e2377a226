// Code page 932 (Windows Shift_JIS), portable: the system code page of the
// Japanese systems the tools serve, used by the headless platform.
#pragma once
#include <string>

namespace platform {

// Bytes that form no character decode to U+FFFD, so a damaged file stays visible
// as damaged instead of losing bytes silently.
[[nodiscard]] std::u16string DecodeCp932(const std::string& bytes);
// Characters without a code become '?', as the system conversion does.
[[nodiscard]] std::string EncodeCp932(const std::u16string& text);

}  // namespace platform
