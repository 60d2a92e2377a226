#include "platform/win32/profile.h"

#include "platform/win32/win.h"

#include <vector>

#include "platform/win32/wide.h"

namespace platform::win32 {

// GetPrivateProfileStringW cuts a value that does not fit and then returns the
// buffer size minus one; the buffer grows until the whole value fits.
std::u16string Win32Profile::ReadString(const std::u16string& file, const std::u16string& section,
                                        const std::u16string& key, const std::u16string& fallback) {
    DWORD size = 256;
    for (;;) {
        std::vector<wchar_t> buffer(size);
        DWORD n = GetPrivateProfileStringW(Wide(section), Wide(key), Wide(fallback), buffer.data(), size,
                                           Wide(file));
        if (n + 1 < size || size >= (1u << 20)) {
            return FromWide(buffer.data(), n);
        }
        size *= 4;
    }
}

bool Win32Profile::WriteString(const std::u16string& file, const std::u16string& section, const std::u16string& key,
                               const std::u16string& value) {
    return WritePrivateProfileStringW(Wide(section), Wide(key), Wide(value), Wide(file)) != FALSE;
}

}  // namespace platform::win32
