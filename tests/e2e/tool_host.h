// The stand-in host CAD (kndr-cadhost.exe) for one scenario: it answers picks and
// selections from the scenario, types its `cad` lines at start and records every
// command it receives.
#pragma once
#include <string>

#include "tests/e2e/tool_process.h"

namespace e2e {

class HostCad {
public:
    // All paths as Windows paths. Without a scenario the host takes its picks from
    // the mouse, as for a user. `options` follow on the host's command line.
    HostCad(std::u16string program, std::u16string scenario, std::u16string record, std::u16string options = {});

    // Starts the host and waits until its command line shows the idle prompt.
    bool Start(DWORD milliseconds);
    // Until its command line shows the idle prompt (a busy host has worked off its
    // queue); false when that does not come in time.
    bool WaitIdle(DWORD milliseconds);
    // Closes its main window as a user would; the record is complete once it ended.
    bool Close(DWORD milliseconds);
    [[nodiscard]] bool Running() const { return process_.Running(); }
    [[nodiscard]] DWORD ExitCode() const { return process_.ExitCode(); }
    [[nodiscard]] HANDLE Handle() const { return process_.Handle(); }
    [[nodiscard]] HWND MainWindow() const { return mainWindow_; }

private:
    std::u16string program_;
    std::u16string scenario_;
    std::u16string record_;
    std::u16string options_;
    ChildProcess process_;
    HWND mainWindow_ = nullptr;
};

}  // namespace e2e
