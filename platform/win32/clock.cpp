#include "platform/win32/clock.h"

#include "platform/win32/win.h"

namespace platform::win32 {

// The tools' fixed pauses block the thread, messages included, as they always have.
void Win32Clock::Sleep(int milliseconds) {
    ::Sleep(milliseconds > 0 ? static_cast<DWORD>(milliseconds) : 0);
}

// A poll loop waiting for the user (a pick in the host CAD) may last minutes; one
// millisecond per round keeps it from holding a core while costing the poll nothing.
void Win32Clock::Yield() {
    ::Sleep(1);
}

LocalDateTime Win32Clock::LocalNow() const {
    SYSTEMTIME t{};
    GetLocalTime(&t);
    return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
}

}  // namespace platform::win32
