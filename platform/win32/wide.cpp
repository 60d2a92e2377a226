/*
 * Measures a zero-terminated wide text with wcslen and copies it; nullptr gives empty text.
 */
#include "platform/win32/wide.h"

#include <cwchar>

namespace platform::win32 {

std::u16string FromWide(const wchar_t* text) {
    return text ? FromWide(text, std::wcslen(text)) : std::u16string();
}

}  // namespace platform::win32
