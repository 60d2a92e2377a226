#include "tests/e2e/host_process.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/win32/wide.h"
#include "tests/e2e/screen_capture.h"

namespace e2e {

// Only a path starting with '/' changes: "/tmp/w" becomes "Z:\tmp\w"; any other path is returned
// as given.
std::u16string WindowsPath(std::u16string path) {
    if (path.empty() || path.front() != u'/') {
        return path;
    }
    for (char16_t& c : path) {
        if (c == u'/') {
            c = u'\\';
        }
    }
    return u"Z:" + path;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

HostProcess::~HostProcess() {
    if (started_) {
        // A zero wait gives WAIT_TIMEOUT only while the host still runs, so a host that already
        // exited is not terminated; exit code 4 marks one ended here.
        if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(info_.hProcess, 4);
        }
        CloseHandle(info_.hThread);
        CloseHandle(info_.hProcess);
    }
}

bool HostProcess::Start(const std::u16string& program, const std::u16string& arguments) {
    // The program is quoted so that spaces in its path do not split it.
    std::u16string command = u"\"" + program + u"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    started_ = CreateProcessW(nullptr, const_cast<wchar_t*>(platform::win32::Wide(command)), nullptr, nullptr, FALSE,
                              0, nullptr, nullptr, &startup, &info_) != FALSE;
    return started_;
}

bool HostProcess::WaitForExit(DWORD ms, DWORD& exitCode) {
    // Returns false, leaving exitCode untouched, when never started or still running after `ms`.
    if (!started_ || WaitForSingleObject(info_.hProcess, ms) != WAIT_OBJECT_0) {
        return false;
    }
    GetExitCodeProcess(info_.hProcess, &exitCode);
    return true;
}

bool WaitForHostWindows(cadlink::CadLink& link, DWORD ms) {
    ULONGLONG until = GetTickCount64() + ms;
    while (GetTickCount64() < until) {
        // Looked up again on each round, since the host's text window may appear only after
        // startup.
        link.FindCadTextWindow();
        const auto& w = link.Windows();
        if (w.CommandLine != platform::kNoWindow && link.GetControlText(w.CommandLine) == cadlink::kIdlePrompt) {
            return true;
        }
        Sleep(50);
    }
    return false;
}

Watchdog::Watchdog(HANDLE process, std::chrono::seconds limit, std::filesystem::path screen)
    : process_(process), limit_(limit), screen_(std::move(screen)), thread_([this] { Watch(); }) {}

Watchdog::~Watchdog() {
    {
        // done_ is set under the mutex before the notify, so Watch cannot miss the wake.
        std::lock_guard<std::mutex> lock(mutex_);
        done_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void Watchdog::Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    // False only when the limit passes with done_ still false; _Exit then ends the program without
    // running destructors.
    if (!wake_.wait_for(lock, limit_, [this] { return done_; })) {
        std::fprintf(stderr, "e2e: the host did not answer within %lld s; stopping\n",
                     static_cast<long long>(limit_.count()));
        if (SaveScreen(screen_)) {
            std::fprintf(stderr, "e2e: the screen then: %s\n", screen_.string().c_str());
        }
        std::fflush(stderr);
        TerminateProcess(process_, 3);
        std::_Exit(3);
    }
}

}  // namespace e2e
