/*
 * Runs one session body in a forked child whose standard error is redirected to a file, and turns
 * how that child ended into an Outcome. The child signals its ending by exit code: done, stopped,
 * or found, and it writes finding.txt just before exiting with the found code. When a time limit
 * is set, the parent polls waitpid every 20 ms and kills a child that overruns. Any other ending
 * is rebuilt from the captured stderr: a sanitizer summary, an uncaught exception, or else the
 * signal or exit status.
 */
#include "monkey/child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

namespace monkey {

namespace fs = std::filesystem;

namespace {

// These codes are the only channel from child to parent besides finding.txt and stderr.txt; any
// other code counts as a crash.
constexpr int kExitDone = 0;
constexpr int kExitFound = 3;
constexpr int kExitStopped = 4;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Sanitizers end their report with one SUMMARY line naming the fault and where it is.
Finding FromStandardError(const std::string& text, int status) {
    // A SUMMARY line wins over a "terminate called" line, even one seen earlier; the key drops the
    // 9-character "SUMMARY: " prefix.
    std::istringstream lines(text);
    std::string line;
    std::string first;
    while (std::getline(lines, line)) {
        if (line.rfind("SUMMARY: ", 0) == 0) {
            std::string example;
            std::istringstream again(text);
            std::string l;
            while (std::getline(again, l)) {
                if (l.find("runtime error:") != std::string::npos || l.find("ERROR: ") != std::string::npos) {
                    example = l;
                    break;
                }
            }
            return {"sanitizer", line.substr(9), example};
        }
        if (first.empty() && line.find("terminate called") != std::string::npos) {
            first = line;
        }
    }
    if (!first.empty()) {
        return {"exception", "an exception reached the top", first};
    }
    // With no recognised report, the key is how the process ended and the example is the first 300
    // bytes of stderr.
    std::string how = WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                          : "exit status " + std::to_string(WEXITSTATUS(status));
    return {"crash", how, text.substr(0, 300)};
}

}  // namespace

Outcome RunInChild(const fs::path& dir, int seconds, const std::function<Ending(const Watch::Report&)>& body) {
    const fs::path findingFile = dir / "finding.txt";
    const fs::path errFile = dir / "stderr.txt";
    // A leftover file from an earlier session would otherwise be read as this session's finding.
    fs::remove(findingFile);
    // Unflushed buffers would be copied into the child and written twice.
    std::cout.flush();
    std::cerr.flush();
    pid_t pid = fork();
    if (pid < 0) {
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    }
    if (pid == 0) {
        int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) {
            ::dup2(err, 2);
            ::close(err);
        }
        Watch::Report report = [&findingFile](const Finding& f) {
            std::ofstream out(findingFile, std::ios::binary | std::ios::trunc);
            out << f.kind << '\n' << f.key << '\n' << f.example << '\n';
            out.close();
            // _Exit skips exit handlers, so the leak check does not run after a reported finding.
            std::_Exit(kExitFound);
        };
        Ending ending = body(report);
        // A normal exit: the leak check runs.
        std::exit(ending == Ending::Stopped ? kExitStopped : kExitDone);
    }
    int status = 0;
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        // With seconds at 0 this blocks; otherwise it returns at once and the loop polls.
        pid_t done = waitpid(pid, &status, seconds > 0 ? WNOHANG : 0);
        if (done == pid) {
            break;
        }
        if (done < 0 && errno != EINTR) {
            throw std::runtime_error(std::string("waitpid: ") + std::strerror(errno));
        }
        if (seconds > 0 && std::chrono::steady_clock::now() - start > std::chrono::seconds(seconds)) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return {Ending::Found,
                    Finding{"no end", "the session did not end within " + std::to_string(seconds) + " s", ""}};
        }
        if (seconds > 0) {
            poll(nullptr, 0, 20);
        }
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == kExitDone) {
        return {Ending::Done, std::nullopt};
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == kExitStopped) {
        return {Ending::Stopped, std::nullopt};
    }
    // Code 3 without finding.txt falls through to the stderr parse.
    if (WIFEXITED(status) && WEXITSTATUS(status) == kExitFound && fs::exists(findingFile)) {
        std::istringstream in(ReadAll(findingFile));
        Finding f;
        std::getline(in, f.kind);
        std::getline(in, f.key);
        std::getline(in, f.example);
        return {Ending::Found, f};
    }
    return {Ending::Found, FromStandardError(ReadAll(errFile), status)};
}

}  // namespace monkey
