// A program of the test started as its own process under Wine: the tool or the
// stand-in host. Ended by the test at the latest when the object goes.
#pragma once
#include <string>
#include <vector>

#include "platform/win32/win.h"

namespace e2e {

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // `commandLine` with the program quoted; false when the program does not start.
    bool Start(const std::u16string& commandLine);
    [[nodiscard]] bool Started() const { return info_.hProcess != nullptr; }
    [[nodiscard]] bool Running() const;
    [[nodiscard]] DWORD Id() const { return info_.dwProcessId; }
    [[nodiscard]] HANDLE Handle() const { return info_.hProcess; }
    // Waits for the end; false when it does not come in time.
    bool WaitExit(DWORD milliseconds);
    [[nodiscard]] DWORD ExitCode() const;
    void Terminate();

private:
    PROCESS_INFORMATION info_{};
};

// The visible top-level windows of a process with this class.
[[nodiscard]] std::vector<HWND> WindowsOf(DWORD processId, const wchar_t* className, bool visibleOnly);

}  // namespace e2e
