#include "platform/win32/shell.h"

#include "platform/win32/win.h"

#include <shellapi.h>

#include "platform/win32/wide.h"

namespace platform::win32 {

// ShellExecuteW reports success with a value above 32.
bool Win32Shell::Open(const std::u16string& path) {
    HINSTANCE result = ShellExecuteW(nullptr, L"open", Wide(path), nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace platform::win32
