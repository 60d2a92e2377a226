// The end-to-end test under Wine: the real CAD link on the Win32 platform drives
// the stand-in host as a Windows program (kndr-cadhost.exe, a separate process)
// through window messages and the clipboard. The same scenario then runs against
// the headless host in this process, and everything the link read back, every
// command the host received and the host's final drawing must be the same.
//
//   e2e_cadlink_wine --cadhost EXE --picks SCENARIO --work DIR [gtest options]
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "cadhost/app/script_file.h"
#include "cadhost/export/dxf_writer.h"
#include "cadhost/headless/headless_cad.h"
#include "platform/headless/services.h"
#include "platform/text.h"
#include "platform/win32/services.h"
#include "platform/win32/win.h"
#include "platform/win32/wide.h"
#include "tests/e2e/cadlink_scenario.h"
#include "tests/e2e/host_process.h"
#include "tests/e2e/screen_capture.h"

namespace {

namespace fs = std::filesystem;
using platform::win32::Wide;

struct Arguments {
    std::u16string cadhost;
    std::u16string picks;
    std::u16string work;
};
// Filled by ParseArguments in wmain before RUN_ALL_TESTS, and read from RunBoth.
Arguments arguments;

constexpr DWORD kStartTimeoutMs = 20000;
constexpr DWORD kExitTimeoutMs = 20000;
constexpr std::chrono::seconds kWholeRunLimit{120};

// The text is split at '\n', and a final line without a newline is kept. Empty text gives no
// lines.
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
    // Both runs must record the same events in the same order for HostReceivedTheSameCommands to
    // pass.
    std::vector<std::string> record;  // send and post events, as JSON lines
    std::string dxf;
};

// The headless host loads the same picks file as the Windows host, so the two runs can only differ
// in transport.
Run RunHeadless(const fs::path& work) {
    platform::headless::HeadlessPlatform platform(work / "headless-root");
    cadhost::headless::HeadlessCad cad(platform.desktop);
    cadhost::app::LoadPicks(fs::path(arguments.picks), cad.Picks());
    cadlink::CadLink link(platform.services(), u"e2e");
    Run run;
    run.results = e2e::RunCadlinkScenario(link);
    // Only send and post events are kept, matching what is compared against the Windows host's
    // record file.
    for (const auto& event : platform.transcript.Events()) {
        if (event.kind == "send" || event.kind == "post") {
            run.record.push_back(event.json);
        }
    }
    run.dxf = cadhost::exporting::WriteDxf(cad.Cad().GetDrawing());
    return run;
}

// Exact comparison, the doubles included: both runs must read the same text.
bool SameResults(const e2e::CadlinkResults& a, const e2e::CadlinkResults& b) {
    return a.pickX == b.pickX && a.pickY == b.pickY && a.lineweight == b.lineweight && a.linetype == b.linetype &&
           a.color == b.color && a.layer == b.layer && a.listing == b.listing && a.clipboardAtEnd == b.clipboardAtEnd;
}

struct Outcome {
    std::string failure;  // empty when both runs completed
    Run headless;
    Run windows;
    DWORD hostExitCode = 0;
    double startSeconds = 0;  // until the host's windows were there
    double seconds = 0;       // the scenario itself
};

// The headless run goes first, entirely in this process, and then the Windows host is started and
// driven. Any early return sets failure, and then every test fails in SetUp with that message.
Outcome RunBoth() {
    Outcome o;
    fs::path work = fs::path(arguments.work);
    fs::create_directories(work);
    o.headless = RunHeadless(work);

    fs::path record = work / "cadhost.jsonl";
    // A stale record from an earlier run must not be read back.
    fs::remove(record);
    e2e::HostProcess host;
    if (!host.Start(arguments.cadhost,
                    u"--picks \"" + arguments.picks + u"\" --record \"" + record.u16string() + u"\"")) {
        o.failure = "kndr-cadhost did not start: " + platform::ToUtf8(arguments.cadhost);
        return o;
    }
    e2e::Watchdog watchdog(host.Handle(), kWholeRunLimit, work / "failure.bmp");
    platform::win32::Win32Platform platform;
    cadlink::CadLink link(platform.services(), u"e2e");
    // Timing starts before the wait for the windows, so startSeconds measures the host's start-up.
    auto t0 = std::chrono::steady_clock::now();
    if (!e2e::WaitForHostWindows(link, kStartTimeoutMs)) {
        o.failure = "the host's windows did not appear";
        return o;
    }
    auto t1 = std::chrono::steady_clock::now();
    o.windows.results = e2e::RunCadlinkScenario(link);
    auto t2 = std::chrono::steady_clock::now();
    o.startSeconds = std::chrono::duration<double>(t1 - t0).count();
    o.seconds = std::chrono::duration<double>(t2 - t1).count();
    // The screen is worth keeping only while the host still shows what went wrong.
    if (!SameResults(o.windows.results, o.headless.results)) {
        e2e::SaveScreen(work / "failure.bmp");
    }
    // Closing the main window lets the host exit. Only after that are its record and its .dxf,
    // written next to the record, read back.
    platform.desktop.PostMessage(link.Windows().MainWindow, platform::PostedMessage::Close);
    if (!host.WaitForExit(kExitTimeoutMs, o.hostExitCode)) {
        o.failure = "the host did not close";
        return o;
    }
    o.windows.record = Lines(e2e::ReadFile(record));
    o.windows.dxf = e2e::ReadFile(fs::path(record).replace_extension(".dxf"));
    return o;
}

class CadlinkUnderWine : public testing::Test {
protected:
    // Both runs happen once for the whole suite, and each test only reads the shared Outcome.
    static void SetUpTestSuite() { outcome_ = new Outcome(RunBoth()); }
    static void TearDownTestSuite() {
        delete outcome_;
        outcome_ = nullptr;
    }
    // A failed run fails every test with its reason.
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
    // Arguments come in name and value pairs, and a trailing lone argument is ignored. Each value
    // is turned into a Windows path.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::u16string name = platform::win32::FromWide(argv[i]);
        std::u16string value = e2e::WindowsPath(platform::win32::FromWide(argv[i + 1]));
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
    // All three options are required.
    return !arguments.cadhost.empty() && !arguments.picks.empty() && !arguments.work.empty();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    // InitGoogleTest runs first, so the gtest options are taken out of argv before the remaining
    // pairs are parsed.
    testing::InitGoogleTest(&argc, argv);
    if (!ParseArguments(argc, argv)) {
        std::fprintf(stderr, "usage: e2e_cadlink_wine --cadhost EXE --picks SCENARIO --work DIR\n");
        return 2;
    }
    return RUN_ALL_TESTS();
}
