// e2e_tool: one scenario against the real programs under Wine. It starts the
// stand-in host (kndr-cadhost.exe) with the scenario's picks, selections and `cad`
// lines, starts the tool's .exe, performs the scenario's actions on the tool's
// windows through window messages, answers its message boxes and file dialogs as
// queued, and finally compares what the host received with the `send` and `post`
// events of the headless transcript of the same scenario (made by kndr-play).
//
//   e2e_tool --scenario FILE --headless TRANSCRIPT --cadhost EXE --tool NAME=EXE ... --work DIR
//            [--hold FILE]
//
// With --hold the run compares nothing: it leaves out `close`, writes DIR/ready when
// the scenario is done, keeps the windows open until FILE exists (a screenshot is
// taken meanwhile) and then ends both programs. Exit status: 0 equal, 1 different or failed, 2 wrong arguments.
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

bool ParseArguments(int argc, wchar_t** argv, e2e::RunOptions& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::u16string name = platform::win32::FromWide(argv[i]);
        const std::u16string value = e2e::WindowsPath(platform::win32::FromWide(argv[i + 1]));
        if (name == u"--scenario") {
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
                     "--tool NAME=EXE ... --work DIR\n");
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
