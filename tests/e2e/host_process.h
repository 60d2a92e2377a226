// The stand-in host as a separate Windows process, for the end-to-end tests under
// Wine: started, waited for, watched, and closed.
#pragma once
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "cadlink/connection.h"
#include "platform/win32/win.h"

namespace e2e {

// Wine runs Linux paths through its drive Z:.
[[nodiscard]] std::u16string WindowsPath(std::u16string path);
[[nodiscard]] std::string ReadFile(const std::filesystem::path& path);

class HostProcess {
public:
    HostProcess() = default;
    ~HostProcess();  // ends the host if it still runs
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

    // `arguments` follow the program on its command line.
    bool Start(const std::u16string& program, const std::u16string& arguments);
    [[nodiscard]] HANDLE Handle() const { return info_.hProcess; }
    // False when the host is still running after `ms`.
    bool WaitForExit(DWORD ms, DWORD& exitCode);

private:
    PROCESS_INFORMATION info_{};
    bool started_ = false;
};

// Until the host's command line shows the idle prompt, at most `ms`.
[[nodiscard]] bool WaitForHostWindows(cadlink::CadLink& link, DWORD ms);

// The CAD link waits for the host without a limit, as the tools do; a host that
// never answers must not hang the test run. After `limit` the screen is saved to
// `screen`, the host is ended and the test program exits with status 3.
class Watchdog {
public:
    Watchdog(HANDLE process, std::chrono::seconds limit, std::filesystem::path screen);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    void Watch();
    HANDLE process_;
    std::chrono::seconds limit_;
    std::filesystem::path screen_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

}  // namespace e2e
