// The end-to-end test under Wine: the real CAD link on the Win32 platform drives
// the stand-in host as a Windows program (kndr-cadhost.exe, a separate process)
// through window messages and the clipboard. The same scenario then runs against
// the headless host in this process, and everything the link read back, every
// command the host received and the host's final drawing must be the same.
//
//   e2e_cadlink_wine --cadhost EXE --picks SCENARIO --work DIR [gtest options]
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "cadhost/app/script_file.h"
#include "cadhost/export/dxf_writer.h"
#include "cadhost/headless/headless_cad.h"
#include "platform/headless/services.h"
#include "platform/text.h"
#include "platform/win32/services.h"
#include "platform/win32/win.h"
#include "platform/win32/wide.h"
#include "tests/e2e/cadlink_scenario.h"

namespace {

namespace fs = std::filesystem;
using platform::win32::Wide;

struct Arguments {
    std::u16string cadhost;
    std::u16string picks;
    std::u16string work;
};
Arguments arguments;

constexpr DWORD kStartTimeoutMs = 20000;
constexpr DWORD kExitTimeoutMs = 20000;
// The link waits for the host without a limit, as the tools do; a host that never
// answers must not hang the test run.
constexpr auto kWholeRunLimit = std::chrono::seconds(120);

// Wine runs Linux paths through its drive Z:.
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

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

struct Run {
    e2e::CadlinkResults results;
    std::vector<std::string> record;  // send and post events, as JSON lines
    std::string dxf;
};

Run RunHeadless(const fs::path& work) {
    platform::headless::HeadlessPlatform platform(work / "headless-root");
    cadhost::headless::HeadlessCad cad(platform.desktop);
    cadhost::app::LoadPicks(fs::path(arguments.picks), cad.Picks());
    cadlink::CadLink link(platform.services(), u"e2e");
    Run run;
    run.results = e2e::RunCadlinkScenario(link);
    for (const auto& event : platform.transcript.Events()) {
        if (event.kind == "send" || event.kind == "post") {
            run.record.push_back(event.json);
        }
    }
    run.dxf = cadhost::exporting::WriteDxf(cad.Cad().GetDrawing());
    return run;
}

// Kills the host and ends the test run when the run takes too long.
class Watchdog {
public:
    explicit Watchdog(HANDLE process) : process_(process), thread_([this] { Watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    void Watch() {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!wake_.wait_for(lock, kWholeRunLimit, [this] { return done_; })) {
            std::fprintf(stderr, "e2e: the host did not answer within %lld s; stopping\n",
                         static_cast<long long>(kWholeRunLimit.count()));
            TerminateProcess(process_, 3);
            std::_Exit(3);
        }
    }
    HANDLE process_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

struct HostProcess {
    PROCESS_INFORMATION info{};
    bool started = false;
    ~HostProcess() {
        if (started) {
            if (WaitForSingleObject(info.hProcess, 0) == WAIT_TIMEOUT) {
                TerminateProcess(info.hProcess, 4);
            }
            CloseHandle(info.hThread);
            CloseHandle(info.hProcess);
        }
    }
};

bool StartHost(HostProcess& host, const fs::path& record) {
    std::u16string command = u"\"" + arguments.cadhost + u"\" --picks \"" + arguments.picks + u"\" --record \"" +
                             record.u16string() + u"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    host.started = CreateProcessW(nullptr, const_cast<wchar_t*>(Wide(command)), nullptr, nullptr, FALSE, 0, nullptr,
                                  nullptr, &startup, &host.info) != FALSE;
    return host.started;
}

// The host is ready once its command line shows the idle prompt.
bool WaitForHostWindows(cadlink::CadLink& link) {
    ULONGLONG until = GetTickCount64() + kStartTimeoutMs;
    while (GetTickCount64() < until) {
        link.FindCadTextWindow();
        const auto& w = link.Windows();
        if (w.CommandLine != platform::kNoWindow && link.GetControlText(w.CommandLine) == cadlink::kIdlePrompt) {
            return true;
        }
        Sleep(50);
    }
    return false;
}

struct Outcome {
    std::string failure;  // empty when both runs completed
    Run headless;
    Run windows;
    DWORD hostExitCode = 0;
    double startSeconds = 0;  // until the host's windows were there
    double seconds = 0;       // the scenario itself
};

Outcome RunBoth() {
    Outcome o;
    fs::path work = fs::path(arguments.work);
    fs::create_directories(work);
    o.headless = RunHeadless(work);

    fs::path record = work / "cadhost.jsonl";
    fs::remove(record);
    HostProcess host;
    if (!StartHost(host, record)) {
        o.failure = "kndr-cadhost did not start: " + platform::ToUtf8(arguments.cadhost);
        return o;
    }
    Watchdog watchdog(host.info.hProcess);
    platform::win32::Win32Platform platform;
    cadlink::CadLink link(platform.services(), u"e2e");
    auto t0 = std::chrono::steady_clock::now();
    if (!WaitForHostWindows(link)) {
        o.failure = "the host's windows did not appear";
        return o;
    }
    auto t1 = std::chrono::steady_clock::now();
    o.windows.results = e2e::RunCadlinkScenario(link);
    auto t2 = std::chrono::steady_clock::now();
    o.startSeconds = std::chrono::duration<double>(t1 - t0).count();
    o.seconds = std::chrono::duration<double>(t2 - t1).count();
    platform.desktop.PostMessage(link.Windows().MainWindow, platform::PostedMessage::Close);
    if (WaitForSingleObject(host.info.hProcess, kExitTimeoutMs) != WAIT_OBJECT_0) {
        o.failure = "the host did not close";
        return o;
    }
    GetExitCodeProcess(host.info.hProcess, &o.hostExitCode);
    o.windows.record = Lines(ReadFile(record));
    o.windows.dxf = ReadFile(fs::path(record).replace_extension(".dxf"));
    return o;
}

class CadlinkUnderWine : public testing::Test {
protected:
    static void SetUpTestSuite() { outcome_ = new Outcome(RunBoth()); }
    static void TearDownTestSuite() {
        delete outcome_;
        outcome_ = nullptr;
    }
    void SetUp() override { ASSERT_EQ(outcome_->failure, ""); }

    static const Outcome& O() { return *outcome_; }
    static const e2e::CadlinkResults& Win() { return outcome_->windows.results; }
    static const e2e::CadlinkResults& Headless() { return outcome_->headless.results; }

private:
    static inline Outcome* outcome_ = nullptr;
};

TEST_F(CadlinkUnderWine, PickPointEqualsHeadless) {
    EXPECT_DOUBLE_EQ(Win().pickX, 1234.5);
    EXPECT_DOUBLE_EQ(Win().pickY, 678.25);
    EXPECT_EQ(Win().pickX, Headless().pickX);
    EXPECT_EQ(Win().pickY, Headless().pickY);
}

TEST_F(CadlinkUnderWine, CurrentSettingsEqualHeadless) {
    EXPECT_EQ(platform::ToUtf8(Win().lineweight), platform::ToUtf8(Headless().lineweight));
    EXPECT_EQ(platform::ToUtf8(Win().linetype), platform::ToUtf8(Headless().linetype));
    EXPECT_EQ(platform::ToUtf8(Win().color), platform::ToUtf8(Headless().color));
    EXPECT_EQ(platform::ToUtf8(Win().layer), platform::ToUtf8(Headless().layer));
    EXPECT_EQ(Win().linetype, u"DASHED");
}

TEST_F(CadlinkUnderWine, CaptureListEqualsHeadless) {
    EXPECT_FALSE(Win().listing.empty());
    EXPECT_EQ(platform::ToUtf8(Win().listing), platform::ToUtf8(Headless().listing));
}

TEST_F(CadlinkUnderWine, ClipboardIsEmptiedAfterTheQueries) {
    EXPECT_TRUE(Win().clipboardAtEnd.empty());
}

// Every command (the list's Enter answers included) and the posted close of the
// text window arrived at the Windows host exactly as at the headless one.
TEST_F(CadlinkUnderWine, HostReceivedTheSameCommands) {
    EXPECT_GT(O().windows.record.size(), 20u);
    EXPECT_EQ(O().windows.record, O().headless.record);
}

TEST_F(CadlinkUnderWine, HostDrewTheSameDrawingAndExitedCleanly) {
    EXPECT_EQ(O().hostExitCode, 0u);
    EXPECT_FALSE(O().windows.dxf.empty());
    EXPECT_TRUE(O().windows.dxf == O().headless.dxf) << "the DXF files of the two hosts differ";
    std::printf("e2e: the host started in %.2f s; the scenario took %.2f s\n", O().startSeconds, O().seconds);
}

bool ParseArguments(int argc, wchar_t** argv) {
    for (int i = 1; i + 1 < argc; i += 2) {
        std::u16string name = platform::win32::FromWide(argv[i]);
        std::u16string value = WindowsPath(platform::win32::FromWide(argv[i + 1]));
        if (name == u"--cadhost") {
            arguments.cadhost = value;
        } else if (name == u"--picks") {
            arguments.picks = value;
        } else if (name == u"--work") {
            arguments.work = value;
        } else {
            return false;
        }
    }
    return !arguments.cadhost.empty() && !arguments.picks.empty() && !arguments.work.empty();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (!ParseArguments(argc, argv)) {
        std::fprintf(stderr, "usage: e2e_cadlink_wine --cadhost EXE --picks SCENARIO --work DIR\n");
        return 2;
    }
    return RUN_ALL_TESTS();
}
