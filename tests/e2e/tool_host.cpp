#include "tests/e2e/tool_host.h"

#include "cadlink/connection.h"
#include "platform/win32/services.h"

namespace e2e {

HostCad::HostCad(std::u16string program, std::u16string scenario, std::u16string record, std::u16string options)
    : program_(std::move(program)),
      scenario_(std::move(scenario)),
      record_(std::move(record)),
      options_(std::move(options)) {}

// The host is found as the tools find it, and is ready when it is idle.
bool HostCad::Start(DWORD milliseconds) {
    std::u16string line = u"\"" + program_ + u"\"";
    if (!scenario_.empty()) {
        // The same scenario file is both the source of picks and the script of cad lines.
        line += u" --picks \"" + scenario_ + u"\" --script \"" + scenario_ + u"\"";
    }
    line += u" --record \"" + record_ + u"\"";
    if (!options_.empty()) {
        line += u" " + options_;
    }
    if (!process_.Start(line)) {
        return false;
    }
    return WaitIdle(milliseconds);
}

bool HostCad::WaitIdle(DWORD milliseconds) {
    platform::win32::Win32Platform platform;
    cadlink::CadLink link(platform.services(), u"e2e");
    const ULONGLONG until = GetTickCount64() + milliseconds;
    // Polls every 20 ms; a host that exits ends the wait with false before the time is up.
    while (GetTickCount64() < until && process_.Running()) {
        link.FindCadTextWindow();
        const cadlink::CadWindows& w = link.Windows();
        // The window must belong to this process, so another running host is not taken for it.
        if (w.ProcessId == process_.Id() && w.CommandLine != platform::kNoWindow &&
            link.GetControlText(w.CommandLine) == cadlink::kIdlePrompt) {
            mainWindow_ = reinterpret_cast<HWND>(w.MainWindow);
            return true;
        }
        Sleep(20);
    }
    return false;
}

bool HostCad::Close(DWORD milliseconds) {
    if (!process_.Running()) {
        return true;
    }
    PostMessageW(mainWindow_, WM_CLOSE, 0, 0);
    return process_.WaitExit(milliseconds);
}

}  // namespace e2e
