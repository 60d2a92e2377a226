/*
 * Drives a tool's process from outside through its port window. Connect polls the process's
 * top-level windows until one of the port class appears, and the other calls post registered
 * messages to that window. Sync posts a fresh token and polls a property on the port until it
 * equals that token, then reads the front and focus windows from two more properties. Front and
 * Focus return those as of the last successful Sync. Connect must succeed first: Sync returns
 * false while there is no port.
 */
#include "tests/e2e/tool_remote.h"

#include "platform/win32/wide.h"
#include "ui/win32/remote.h"

namespace e2e {

namespace {

// char16_t and wchar_t are both 16-bit UTF-16 units on Windows, so the pointer is only
// reinterpreted.
const wchar_t* W(const char16_t* text) {
    return reinterpret_cast<const wchar_t*>(text);
}

}  // namespace

RemoteTool::RemoteTool(ChildProcess& process)
    : process_(process),
      syncMessage_(RegisterWindowMessageW(W(ui::win32::kSyncMessage))),
      focusMessage_(RegisterWindowMessageW(W(ui::win32::kFocusMessage))),
      cellMessage_(RegisterWindowMessageW(W(ui::win32::kCellMessage))) {}

bool RemoteTool::Connect(DWORD milliseconds) {
    const ULONGLONG until = GetTickCount64() + milliseconds;
    while (GetTickCount64() < until && process_.Running()) {
        std::vector<HWND> ports = WindowsOf(process_.Id(), W(ui::win32::kPortClass), false);
        if (!ports.empty()) {
            port_ = ports.front();
            return true;
        }
        Sleep(10);
    }
    return false;
}

bool RemoteTool::Sync(DWORD milliseconds) {
    // Counting up before the post means a property value left by an earlier sync never matches the
    // new token.
    ++token_;
    if (port_ == nullptr || !PostMessageW(port_, syncMessage_, token_, 0)) {
        return false;
    }
    const ULONGLONG until = GetTickCount64() + milliseconds;
    while (GetTickCount64() < until) {
        if (reinterpret_cast<WPARAM>(GetPropW(port_, W(ui::win32::kSyncProperty))) == token_) {
            front_ = static_cast<HWND>(GetPropW(port_, W(ui::win32::kFrontProperty)));
            focus_ = static_cast<HWND>(GetPropW(port_, W(ui::win32::kFocusProperty)));
            return true;
        }
        if (!process_.Running()) {
            return false;
        }
        Sleep(1);
    }
    return false;
}

void RemoteTool::FocusControl(HWND control) {
    PostMessageW(port_, focusMessage_, reinterpret_cast<WPARAM>(control), 0);
}

void RemoteTool::Cell(HWND grid, unsigned request) {
    PostMessageW(port_, cellMessage_, reinterpret_cast<WPARAM>(grid), static_cast<LPARAM>(request));
}

std::vector<HWND> RemoteTool::Dialogs() const {
    return WindowsOf(process_.Id(), L"#32770", true);
}

}  // namespace e2e
