#include "platform/win32/codepage.h"

#include "platform/win32/win.h"

#include <climits>

#include "platform/win32/wide.h"

namespace platform::win32 {

// The conversion calls count in int; the tools' files are far below that, and a
// larger text is refused as empty rather than cut silently.
std::u16string Win32CodePage::Decode(const std::string& bytes) {
    if (bytes.empty() || bytes.size() > INT_MAX / 2) {
        return {};
    }
    int inLength = static_cast<int>(bytes.size());
    int n = MultiByteToWideChar(CP_ACP, 0, bytes.data(), inLength, nullptr, 0);
    if (n <= 0) {
        return {};
    }
    std::u16string text(static_cast<std::size_t>(n), u'\0');
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), inLength, reinterpret_cast<wchar_t*>(text.data()), n);
    return text;
}

// Characters the code page lacks become '?', the system's default character; the
// look-alikes the system would otherwise pick ("e" for "é") are not used, so that a
// file reads the same as it does headless.
std::string Win32CodePage::Encode(const std::u16string& text) {
    if (text.empty() || text.size() > INT_MAX / 4) {
        return {};
    }
    int inLength = static_cast<int>(text.size());
    int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, Wide(text), inLength, nullptr, 0, "?", nullptr);
    if (n <= 0) {
        return {};
    }
    std::string bytes(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, Wide(text), inLength, bytes.data(), n, "?", nullptr);
    return bytes;
}

}  // namespace platform::win32
