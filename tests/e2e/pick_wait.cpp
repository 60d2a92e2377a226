// e2e_pick_wait: what waiting for a pick costs. The flag-label tool asks the
// stand-in host for a point (プロット) and the host waits for the mouse, as for a
// user who takes his time. Over a fixed wait the processor time of both programs is
// read (GetProcessTimes; under Wine, which reports there only the calling process's
// own time, the Linux account of each program's process, and of the Wine server
// that carries every message between them); the screen is saved (the tool's window
// must stay painted meanwhile); then a click into the host's drawing answers the
// pick, and the time until the tool asks for the history is the response the user
// feels.
//
//   e2e_pick_wait --cadhost EXE --tool EXE --work DIR
//
//   e2e_pick_wait --bench --cadhost EXE --tool EXE --work DIR
//
// Prints one line of figures. The figures depend on everything else the machine and
// the shared Wine server do meanwhile, so they are measured (--bench, run alone by
// ./kndr bench pickwait), not held against a tight line. As a test the run fails
// only where no correct program can be: when it did not complete, or when the two
// programs together kept more than 15 % of a core busy over the wait; a poll loop
// that never rests took a quarter and more, a resting one takes a few per cent.
// Exit status 0, 1 when the run failed (or crossed that line), 2 wrong arguments.
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "cadlink/connection.h"
#include "platform/text.h"
#include "platform/win32/services.h"
#include "platform/win32/wide.h"
#include "tests/e2e/host_process.h"
#include "tests/e2e/screen_capture.h"
#include "tests/e2e/tool_controls.h"
#include "tests/e2e/tool_host.h"
#include "tests/e2e/tool_remote.h"

namespace {

namespace fs = std::filesystem;

constexpr DWORD kMeasureMs = 5000;
constexpr double kMostCoreShare = 0.15;

// Under Wine the Linux processes are seen through drive Z:. The process of this
// Wine prefix (other runs may use other prefixes at the same time) whose program
// is `program`, or 0.
long UnixProcess(const std::string& program) {
    wchar_t prefix[1024]{};
    if (GetEnvironmentVariableW(L"WINEPREFIX", prefix, 1024) == 0) {
        return 0;
    }
    const std::string ownPrefix = "WINEPREFIX=" + platform::ToUtf8(platform::win32::FromWide(prefix));
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fs::path(u"Z:\\proc"), error)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        const std::string commandLine = e2e::ReadFile(entry.path() / "cmdline");
        const std::string program0 = commandLine.substr(0, commandLine.find('\0'));
        if (program0.find(program) == std::string::npos) {
            continue;
        }
        const std::string environment = e2e::ReadFile(entry.path() / "environ");
        if (("\0" + environment + "\0").find(std::string(1, '\0') + ownPrefix + '\0') != std::string::npos) {
            return std::stol(name);
        }
    }
    return 0;
}

// User and system time of a Linux process (fields 14 and 15 of its stat, in ticks
// of a hundredth of a second).
double UnixCpuSeconds(long pid) {
    const std::string stat = e2e::ReadFile(fs::path(u"Z:\\proc") / std::to_string(pid) / "stat");
    const size_t end = stat.rfind(')');
    if (end == std::string::npos) {
        return 0;
    }
    std::istringstream fields(stat.substr(end + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i >= 14) {
            ticks += std::stod(field);
        }
    }
    return ticks / 100;
}

struct Meter {
    HANDLE process = nullptr;
    long unixPid = 0;
    [[nodiscard]] double Seconds() const;
};

double WindowsCpuSeconds(HANDLE process) {
    FILETIME created{};
    FILETIME exited{};
    FILETIME kernel{};
    FILETIME user{};
    GetProcessTimes(process, &created, &exited, &kernel, &user);
    auto seconds = [](const FILETIME& t) {
        return static_cast<double>((static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e7;
    };
    return seconds(kernel) + seconds(user);
}

double Meter::Seconds() const {
    return unixPid != 0 ? UnixCpuSeconds(unixPid) : WindowsCpuSeconds(process);
}

Meter MeterOf(HANDLE process, const std::string& program) {
    return {process, UnixProcess(program)};
}

double Now() {
    LARGE_INTEGER frequency{};
    LARGE_INTEGER counter{};
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&counter);
    return static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The host's command line, read a few times a second only: the reader costs the host too.
bool WaitForPrompt(cadlink::CadLink& link, std::u16string_view start, DWORD milliseconds) {
    const ULONGLONG until = GetTickCount64() + milliseconds;
    while (GetTickCount64() < until) {
        link.FindCadTextWindow();
        if (link.Windows().CommandLine != platform::kNoWindow &&
            link.GetControlText(link.Windows().CommandLine).rfind(start, 0) == 0) {
            return true;
        }
        Sleep(200);
    }
    return false;
}

size_t CountOf(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

int Fail(const std::string& why) {
    std::fprintf(stderr, "e2e_pick_wait: %s\n", why.c_str());
    return 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::u16string cadhost;
    std::u16string tool;
    fs::path work;
    bool bench = false;
    for (int i = 1; i < argc; ++i) {
        if (platform::win32::FromWide(argv[i]) == u"--bench") {
            bench = true;
            continue;
        }
        if (i + 1 >= argc) {
            break;
        }
        const std::u16string name = platform::win32::FromWide(argv[i]);
        const std::u16string value = e2e::WindowsPath(platform::win32::FromWide(argv[i + 1]));
        if (name == u"--cadhost") {
            cadhost = value;
        } else if (name == u"--tool") {
            tool = value;
        } else if (name == u"--work") {
            work = fs::path(value);
        }
        ++i;
    }
    if (cadhost.empty() || tool.empty() || work.empty()) {
        std::fprintf(stderr, "usage: e2e_pick_wait [--bench] --cadhost EXE --tool EXE --work DIR\n");
        return 2;
    }
    fs::create_directories(work);
    const fs::path record = work / "host.jsonl";
    e2e::HostCad host(cadhost, u"", e2e::WindowsPath(record.u16string()));
    if (!host.Start(20000)) {
        return Fail("the stand-in host did not start");
    }
    e2e::ChildProcess toolProcess;
    if (!toolProcess.Start(u"\"" + tool + u"\"")) {
        return Fail("the tool did not start");
    }
    e2e::RemoteTool remote(toolProcess);
    if (!remote.Connect(20000) || !remote.Sync(20000)) {
        return Fail("the tool did not answer");
    }
    try {
        HWND form = remote.Front();
        e2e::Click(form, e2e::FindTarget(form, u"高圧"));
        e2e::SetText(e2e::FindTarget(form, u"txtMoji").window, u"250");
        e2e::SetText(e2e::FindTarget(form, u"txtKakudo").window, u"0");
        e2e::SetText(e2e::FindTarget(form, u"txtRikaku").window, u"0.5");
        if (!remote.Sync(20000)) {
            return Fail("the tool did not take the label");
        }
        e2e::Click(form, e2e::FindTarget(form, u"プロット"));
    } catch (const e2e::DriveError& e) {
        return Fail(e.what());
    }

    platform::win32::Win32Platform platform;
    cadlink::CadLink link(platform.services(), u"e2e");
    if (!WaitForPrompt(link, u"点を指定", 20000)) {
        return Fail("the host was not asked for a point");
    }
    // The measure starts once the tool's first, quicker polls are over: what is
    // measured is the wait of a user who takes his time.
    Sleep(1000);

    const Meter toolMeter = MeterOf(toolProcess.Handle(), fs::path(tool).filename().string());
    const Meter hostMeter = MeterOf(host.Handle(), fs::path(cadhost).filename().string());
    const Meter serverMeter{nullptr, UnixProcess("wineserver")};
    const double tool0 = toolMeter.Seconds();
    const double host0 = hostMeter.Seconds();
    const double server0 = serverMeter.unixPid != 0 ? serverMeter.Seconds() : 0;
    const double wall0 = Now();
    Sleep(kMeasureMs);
    const double wall = Now() - wall0;
    const double toolShare = (toolMeter.Seconds() - tool0) / wall;
    const double hostShare = (hostMeter.Seconds() - host0) / wall;
    const double serverShare = serverMeter.unixPid != 0 ? (serverMeter.Seconds() - server0) / wall : 0;
    e2e::SaveScreen(work / "pick-wait.bmp");

    // The pick: a click in the middle of the drawing, answered by the tool's history copy.
    HWND view = FindWindowExW(host.MainWindow(), nullptr, L"KndrDrawingView", nullptr);
    if (view == nullptr) {
        return Fail("the host's drawing view was not found");
    }
    RECT r{};
    GetClientRect(view, &r);
    const size_t copies = CountOf(e2e::ReadFile(record), "COPYHIST");
    const double clicked = Now();
    PostMessageW(view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(r.right / 2, r.bottom / 2));
    PostMessageW(view, WM_LBUTTONUP, 0, MAKELPARAM(r.right / 2, r.bottom / 2));
    double response = -1;
    while (Now() - clicked < 10) {
        if (CountOf(e2e::ReadFile(record), "COPYHIST") > copies) {
            response = Now() - clicked;
            break;
        }
        Sleep(1);
    }
    remote.Sync(20000);
    toolProcess.Terminate();
    host.Close(20000);

    std::printf("pickwait: tool %.1f %% of a core, host %.1f %%, together %.1f %%; Wine server %.1f %%; "
                "answer %.0f ms after the click (over %.1f s, %s)\n",
                toolShare * 100, hostShare * 100, (toolShare + hostShare) * 100, serverShare * 100,
                response * 1000, wall, toolMeter.unixPid != 0 ? "Linux accounts" : "GetProcessTimes");
    if (!bench) {
        std::printf("screen during the wait: %s\n", (work / "pick-wait.bmp").string().c_str());
    }
    if (response < 0) {
        return Fail("the tool did not take the picked point");
    }
    if (!bench && toolShare + hostShare > kMostCoreShare) {
        return Fail("waiting for a pick keeps the processor busy (a poll loop that does not rest)");
    }
    return 0;
}
