// UTF-16 text between the suite (std::u16string) and the wide-character calls of
// Windows (wchar_t is 16 bits wide there, so no conversion happens, only a cast).
#pragma once
#include <string>
#include <string_view>

namespace platform::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows wide characters are UTF-16 units");

[[nodiscard]] inline const wchar_t* Wide(const std::u16string& text) {
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

[[nodiscard]] inline std::u16string FromWide(const wchar_t* text, std::size_t length) {
    return std::u16string(reinterpret_cast<const char16_t*>(text), length);
}

// A zero-terminated wide text (nullptr reads as empty).
[[nodiscard]] std::u16string FromWide(const wchar_t* text);

// nullptr for an empty text: the optional string arguments of Windows calls.
[[nodiscard]] inline const wchar_t* WideOrNull(const std::u16string& text) {
    return text.empty() ? nullptr : Wide(text);
}

}  // namespace platform::win32
