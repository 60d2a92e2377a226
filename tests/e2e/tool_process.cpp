/*
 * Wraps one child process started with CreateProcessW and put into a shared job that kills it when
 * the test process ends. It offers checks for whether the child runs, a wait for its exit, its
 * exit code and termination. WindowsOf lists a process's top-level windows of one class by
 * enumerating every top-level window.
 */
#include "tests/e2e/tool_process.h"

#include <vector>

#include "platform/win32/wide.h"

namespace e2e {

namespace {

// The programs a test starts end with the test, also when it is stopped from
// outside: they belong to a job that is closed with the test's process.
HANDLE TestJob() {
    // Created once on first use and kept for the whole test process; if creation fails, children
    // are started outside any job.
    static HANDLE job = [] {
        HANDLE handle = CreateJobObjectW(nullptr, nullptr);
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        if (handle != nullptr) {
            SetInformationJobObject(handle, JobObjectExtendedLimitInformation, &limits, sizeof(limits));
        }
        return handle;
    }();
    return job;
}

}  // namespace

ChildProcess::~ChildProcess() {
    // A child still running when its wrapper is destroyed is terminated with exit code 4 and given
    // up to five seconds to end before its handles are closed.
    if (info_.hProcess != nullptr) {
        if (Running()) {
            TerminateProcess(info_.hProcess, 4);
            WaitForSingleObject(info_.hProcess, 5000);
        }
        CloseHandle(info_.hThread);
        CloseHandle(info_.hProcess);
    }
}

bool ChildProcess::Start(const std::u16string& commandLine) {
    // CreateProcessW may write into the command-line buffer, so it gets a writable copy.
    std::u16string line = commandLine;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    if (!CreateProcessW(nullptr, reinterpret_cast<wchar_t*>(line.data()), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &info_)) {
        // A failed start leaves the handles null, so Running, WaitExit, ExitCode and the
        // destructor treat the process as never started.
        info_ = PROCESS_INFORMATION{};
        return false;
    }
    if (HANDLE job = TestJob(); job != nullptr) {
        AssignProcessToJobObject(job, info_.hProcess);
    }
    return true;
}

bool ChildProcess::Running() const {
    return info_.hProcess != nullptr && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

bool ChildProcess::WaitExit(DWORD milliseconds) {
    // With no process started, WaitExit reports success at once.
    return info_.hProcess == nullptr || WaitForSingleObject(info_.hProcess, milliseconds) == WAIT_OBJECT_0;
}

DWORD ChildProcess::ExitCode() const {
    DWORD code = 0;
    if (info_.hProcess != nullptr) {
        GetExitCodeProcess(info_.hProcess, &code);
    }
    return code;
}

void ChildProcess::Terminate() {
    if (Running()) {
        TerminateProcess(info_.hProcess, 4);
        WaitForSingleObject(info_.hProcess, 5000);
    }
}

namespace {

struct Search {
    DWORD processId;
    const wchar_t* className;
    bool visibleOnly;
    std::vector<HWND> found;
};

BOOL CALLBACK Collect(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    // Windows of other processes are skipped, and so are hidden ones when only visible ones are
    // wanted; returning TRUE keeps the enumeration going over every top-level window.
    if (pid != search->processId || (search->visibleOnly && !IsWindowVisible(window))) {
        return TRUE;
    }
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    if (lstrcmpiW(name, search->className) == 0) {
        search->found.push_back(window);
    }
    return TRUE;
}

}  // namespace

std::vector<HWND> WindowsOf(DWORD processId, const wchar_t* className, bool visibleOnly) {
    Search search{processId, className, visibleOnly, {}};
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace e2e
