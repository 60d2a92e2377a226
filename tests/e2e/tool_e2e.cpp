// e2e_tool: one scenario against the real programs under Wine. It starts the
// stand-in host (kndr-cadhost.exe) with the scenario's picks, selections and `cad`
// lines, starts the tool's .exe, performs the scenario's actions on the tool's
// windows through window messages, answers its message boxes and file dialogs as
// queued, and finally compares what the host received with the `send` and `post`
// events of the headless transcript of the same scenario (made by kndr-play).
//
//   e2e_tool --scenario FILE --headless TRANSCRIPT --cadhost EXE --tool NAME=EXE ... --work DIR
//            [--hold FILE] [--settings INI] [--busy-ms N] [--drop-while-busy] [--action-seconds S]
//
// With --hold the run compares nothing: it leaves out `close`, writes DIR/ready when
// the scenario is done, keeps the windows open until FILE exists (a screenshot is
// taken meanwhile) and then ends both programs. --settings starts the tool with that
// settings file. --busy-ms and --drop-while-busy give the host its pace (see
// kndr-cadhost); the run then waits at its end until the host has worked off its
// queue, and says when that was. --action-seconds is how long one action may take
// (default 120). Exit status: 0 equal, 1 different or failed, 2 wrong arguments.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include "platform/text.h"
#include "platform/win32/wide.h"
#include "scenario/scenario.h"
#include "tests/e2e/tool_compare.h"
#include "tests/e2e/tool_run.h"
#include "ui/win32/dpi.h"

namespace {

namespace fs = std::filesystem;

// A whole number of at least `least`.
bool ReadWhole(const std::u16string& text, int least, int& value) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of(u"0123456789") != std::u16string::npos) {
        return false;
    }
    value = std::stoi(platform::ToUtf8(text));
    return value >= least;
}

bool ParseArguments(int argc, wchar_t** argv, e2e::RunOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::u16string name = platform::win32::FromWide(argv[i]);
        if (name == u"--drop-while-busy") {
            options.hostDropsWhileBusy = true;
            continue;
        }
        if (i + 1 >= argc) {
            return false;
        }
        const std::u16string value = e2e::WindowsPath(platform::win32::FromWide(argv[++i]));
        if (name == u"--busy-ms") {
            if (!ReadWhole(value, 0, options.hostBusyMs)) {
                return false;
            }
        } else if (name == u"--action-seconds") {
            if (!ReadWhole(value, 1, options.actionSeconds)) {
                return false;
            }
        } else if (name == u"--settings") {
            options.settings = value;
        } else if (name == u"--scenario") {
            options.scenario = value;
        } else if (name == u"--headless") {
            options.headless = value;
        } else if (name == u"--cadhost") {
            options.cadhost = value;
        } else if (name == u"--work") {
            options.work = value;
        } else if (name == u"--hold") {
            options.hold = value;
        } else if (name == u"--tool") {
            const size_t equals = value.find(u'=');
            if (equals == std::u16string::npos) {
                return false;
            }
            options.tools[platform::ToUtf8(value.substr(0, equals))] = e2e::WindowsPath(value.substr(equals + 1));
        } else {
            return false;
        }
    }
    return !options.scenario.empty() && !options.cadhost.empty() && !options.work.empty() &&
           (options.hold.empty() != options.headless.empty());
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    e2e::RunOptions options;
    if (!ParseArguments(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: e2e_tool --scenario FILE (--headless TRANSCRIPT | --hold FILE) --cadhost EXE "
                     "--tool NAME=EXE ... --work DIR [--settings INI] [--busy-ms N] [--drop-while-busy] "
                     "[--action-seconds S]\n");
        return 2;
    }
    // The tools' windows in their own pixels, whatever the display scale (./kndr gui --dpi).
    ui::win32::BecomePerMonitorAware();
    const std::string name = fs::path(options.scenario).filename().string();
    e2e::RunResult result = e2e::RunScenarioOnWindows(options);
    if (!result.failure.empty()) {
        std::fprintf(stderr, "e2e %s: %s\n", name.c_str(), result.failure.c_str());
        if (!result.screenshot.empty()) {
            std::fprintf(stderr, "e2e %s: the screen is kept in %s\n", name.c_str(),
                         platform::ToUtf8(result.screenshot).c_str());
        }
        return 1;
    }
    std::printf("e2e %s: host ready in %.2f s, tool ready in %.2f s, %d actions in %.2f s\n", name.c_str(),
                result.hostSeconds, result.toolSeconds, result.actions, result.actionSeconds);
    if (options.hostBusyMs > 0) {
        std::printf("e2e %s: the host was done %.2f s after the first action\n", name.c_str(),
                    result.hostDoneSeconds);
    }
    if (!options.hold.empty()) {
        return 0;
    }
    const std::vector<std::string> headless = e2e::HostEvents(ReadText(fs::path(options.headless)));
    const std::string difference =
        e2e::DescribeDifference(headless, e2e::PutPostsInPlace(headless, result.hostEvents));
    if (!difference.empty()) {
        std::fprintf(stderr, "e2e %s: %s", name.c_str(), difference.c_str());
        return 1;
    }
    std::printf("e2e %s: the host received the same %zu commands as headless\n", name.c_str(), headless.size());
    return 0;
}
