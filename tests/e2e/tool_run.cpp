// The scenario's actions on the real windows. After every action the driver waits
// until the tool has done it (a sync through the tool's port) and answers each
// dialog the tool shows meanwhile, as queued by `answer` lines.
#include "tests/e2e/tool_run.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "platform/text.h"
#include "platform/win32/wide.h"
#include "platform/win32/win.h"
#include "scenario/scenario.h"
#include "tests/e2e/screen_capture.h"
#include "tests/e2e/tool_compare.h"
#include "tests/e2e/tool_controls.h"
#include "tests/e2e/tool_dialogs.h"
#include "tests/e2e/tool_host.h"
#include "tests/e2e/tool_remote.h"
#include "ui/win32/remote.h"

namespace e2e {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr DWORD kStartMs = 20000;
constexpr DWORD kExitMs = 20000;
constexpr int kDialogsPerAction = 50;
constexpr char16_t kSettingsFile[] = u"C:\\Users\\Public\\Documents\\Kandoria2025.ini";

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class Run {
public:
    explicit Run(const RunOptions& options)
        : options_(options),
          dir_(fs::path(options.scenario).parent_path()),
          // The tool may wait for the host meanwhile (a plot of many points).
          actionMs_(static_cast<DWORD>(options.actionSeconds) * 1000) {}

    RunResult Perform();

private:
    void Action(const scenario::Action& action);
    void ToolAction(const scenario::Action& action);
    void StartTool(const scenario::Action& action);
    void StartHost(int fromLine);
    void StopHost();
    void Answer(const scenario::Action& action);
    // Key by key into whatever has the focus when each key comes.
    void TypeText(const std::u16string& text);
    void ComboAction(HWND combo, const std::u16string& text);
    void CellAction(HWND grid, const scenario::Action& action);
    // Waits until the tool has done what was posted, answering its dialogs.
    void Settle();
    HWND Front();
    [[nodiscard]] std::u16string Resolve(const std::u16string& path) const;
    void Finish();

    [[nodiscard]] std::u16string HostOptions() const;

    const RunOptions& options_;
    fs::path dir_;
    DWORD actionMs_;
    std::vector<std::string> scenarioLines_;
    DialogAnswers answers_;
    ChildProcess toolProcess_;
    std::unique_ptr<RemoteTool> tool_;
    std::unique_ptr<HostCad> host_;
    int hostRuns_ = 0;
    std::vector<fs::path> records_;
    RunResult result_;
};

std::u16string Run::Resolve(const std::u16string& path) const {
    if (path.size() >= 2 && path[1] == u':') {
        return path;  // the tool's own view of its disk
    }
    return WindowsPath((dir_ / fs::path(path)).lexically_normal().u16string());
}

// The host answers the picks and selections from this line on and types the `cad`
// lines up to the next `cad off` when it starts.
void Run::StartHost(int fromLine) {
    const fs::path work(options_.work);
    const fs::path lines = work / ("host-" + std::to_string(++hostRuns_) + ".scn");
    std::ofstream out(lines, std::ios::binary);
    for (size_t i = static_cast<size_t>(fromLine); i < scenarioLines_.size(); ++i) {
        const std::string& line = scenarioLines_[i];
        if (line.rfind("cad off", 0) == 0) {
            break;
        }
        if (line.rfind("pick ", 0) == 0 || line.rfind("select ", 0) == 0 ||
            (line.rfind("cad ", 0) == 0 && line != "cad on")) {
            out << line << "\n";
        }
    }
    out.close();
    const fs::path record = work / ("host-" + std::to_string(hostRuns_) + ".jsonl");
    fs::remove(record);
    records_.push_back(record);
    host_ = std::make_unique<HostCad>(options_.cadhost, WindowsPath(lines.u16string()), WindowsPath(record.u16string()),
                                      HostOptions());
    const auto start = Clock::now();
    if (!host_->Start(kStartMs)) {
        throw DriveError("the stand-in host did not start: " + platform::ToUtf8(options_.cadhost));
    }
    result_.hostSeconds += Since(start);
}

std::u16string Run::HostOptions() const {
    std::u16string options;
    if (options_.hostBusyMs > 0) {
        options = u"--busy-ms " + platform::FromUtf8(std::to_string(options_.hostBusyMs));
    }
    if (options_.hostDropsWhileBusy) {
        options += std::u16string(options.empty() ? u"" : u" ") + u"--drop-while-busy";
    }
    return options;
}

void Run::StopHost() {
    if (host_ && !host_->Close(kExitMs)) {
        throw DriveError("the stand-in host did not close");
    }
    host_.reset();
}

void Run::StartTool(const scenario::Action& action) {
    const std::string name = platform::ToUtf8(action.args[0]);
    auto it = options_.tools.find(name);
    if (it == options_.tools.end()) {
        throw DriveError("no program given for the tool " + name);
    }
    const auto start = Clock::now();
    if (!toolProcess_.Start(u"\"" + it->second + u"\"")) {
        throw DriveError("the tool did not start: " + platform::ToUtf8(it->second));
    }
    tool_ = std::make_unique<RemoteTool>(toolProcess_);
    if (!tool_->Connect(kStartMs)) {
        throw DriveError("the tool's windows did not appear");
    }
    Settle();
    result_.toolSeconds = Since(start);
}

void Run::Answer(const scenario::Action& action) {
    const std::string kind = platform::ToUtf8(action.args[0]);
    const std::u16string& rest = action.args[1];
    if (kind == "message") {
        answers_.QueueMessage(rest);
        return;
    }
    if (rest == u"cancel") {
        answers_.QueueFile(kind == "save", std::nullopt, 1);
        return;
    }
    std::u16string path = rest;
    int filter = 1;
    const size_t blank = rest.rfind(u' ');
    if (blank != std::u16string::npos) {
        const std::u16string last = rest.substr(blank + 1);
        if (!last.empty() && last.find_first_not_of(u"0123456789") == std::u16string::npos) {
            filter = std::stoi(platform::ToUtf8(last));
            path = rest.substr(0, blank);
        }
    }
    answers_.QueueFile(kind == "save", Resolve(path), filter);
}

void Run::Settle() {
    for (int round = 0; round < kDialogsPerAction; ++round) {
        if (!tool_ || !tool_->Running()) {
            return;
        }
        if (!tool_->Sync(actionMs_)) {
            if (!tool_->Running()) {
                return;
            }
            throw DriveError("the tool did not finish the action in time");
        }
        std::vector<HWND> dialogs = tool_->Dialogs();
        if (dialogs.empty()) {
            return;
        }
        answers_.Answer(dialogs.front());
    }
    throw DriveError("the tool keeps showing dialogs");
}

HWND Run::Front() {
    if (!tool_ || !tool_->Running() || tool_->Front() == nullptr) {
        throw DriveError("the tool has no open window any more");
    }
    return tool_->Front();
}

void Run::ToolAction(const scenario::Action& a) {
    const std::string& verb = a.verb;
    if (verb == "dump") {
        return;  // a look at the state; nothing for the user to do
    }
    if (verb == "close") {
        if (!options_.hold.empty()) {
            return;
        }
        CloseForm(Front());
    } else if (verb == "resize") {
        ResizeForm(Front(), std::stoi(platform::ToUtf8(a.args[0])), std::stoi(platform::ToUtf8(a.args[1])));
    } else if (verb == "maximize") {
        MaximizeForm(Front());
    } else if (verb == "menu") {
        ChooseMenu(Front(), a.args[0]);
    } else {
        HWND form = Front();
        const Target target = FindTarget(form, a.args[0]);
        if (verb == "click") {
            Click(form, target);
        } else if (target.window == nullptr) {
            throw DriveError("'" + platform::ToUtf8(a.args[0]) + "' is not a control");
        } else if (verb == "focus") {
            FocusInto(*tool_, target.window);
        } else if (verb == "type") {
            FocusInto(*tool_, target.window);
            TypeText(a.args[1]);
        } else if (verb == "set") {
            SetText(target.window, a.args[1]);
        } else if (verb == "combo") {
            ComboAction(target.window, a.args[1]);
        } else if (verb == "cell") {
            CellAction(target.window, a);
        } else {
            throw DriveError("unknown action '" + verb + "'");
        }
    }
    Settle();
}

void Run::TypeText(const std::u16string& text) {
    for (char16_t key : text) {
        Settle();
        TypeKey(tool_->Focus() != nullptr ? tool_->Focus() : Front(), key);
    }
}

// An item of the list is chosen from it; other text is typed over the box's text.
void Run::ComboAction(HWND combo, const std::u16string& text) {
    if (ClassOf(combo) != u"ComboBox") {
        throw DriveError("'" + platform::ToUtf8(TextOf(combo)) + "' is not a combo box");
    }
    FocusInto(*tool_, combo);
    if (ChooseComboItem(combo, text)) {
        return;
    }
    if ((GetWindowLongPtrW(combo, GWL_STYLE) & 3) == CBS_DROPDOWNLIST) {
        throw DriveError("the combo box has no item '" + platform::ToUtf8(text) + "'");
    }
    Settle();
    SelectAllText(combo);
    TypeText(text);
}

// The cell is selected and its editor opened, the text typed over the old one, and
// the editor closed again.
void Run::CellAction(HWND grid, const scenario::Action& a) {
    if (ClassOf(grid) != u"KndrGrid") {
        throw DriveError("'" + platform::ToUtf8(a.args[0]) + "' is not a grid");
    }
    const int col = std::stoi(platform::ToUtf8(a.args[1]));
    const int row = std::stoi(platform::ToUtf8(a.args[2]));
    const std::u16string& text = a.args[3];
    tool_->Cell(grid, ui::win32::CellRequest(col, row, text.empty() ? ui::win32::kCellClear : 0));
    TypeText(text);
    Settle();
    tool_->Cell(grid, ui::win32::kCellEnd);
}

void Run::Action(const scenario::Action& a) {
    if (a.verb == "settings") {
        const std::u16string from = Resolve(a.args[0]);
        if (!CopyFileW(platform::win32::Wide(from), reinterpret_cast<const wchar_t*>(kSettingsFile), FALSE)) {
            throw DriveError("the settings file could not be copied: " + platform::ToUtf8(from));
        }
    } else if (a.verb == "tool") {
        StartTool(a);
    } else if (a.verb == "cad") {
        if (a.args[0] == u"off") {
            StopHost();
        } else if (a.args[0] == u"on" && !host_) {
            StartHost(a.line);
        }
    } else if (a.verb == "excel") {
        // Wine has no spreadsheet program: creating its object fails for real, which is
        // what `excel off` asks for; the program that `excel on` asks for cannot be given.
        if (a.args[0] == u"on") {
            throw DriveError("no spreadsheet program under Wine: the scenario can run here only with 'excel off'");
        }
    } else if (a.verb == "host") {
        // The host program's pace is fixed when it starts; a line cannot change it here.
        throw DriveError("'host busy' is for headless runs: under Wine give the driver --busy-ms and "
                         "--drop-while-busy");
    } else if (a.verb == "pick" || a.verb == "select") {
        // answered by the host from its copy of these lines
    } else if (a.verb == "answer") {
        Answer(a);
    } else {
        if (!tool_) {
            throw DriveError("'" + a.verb + "' needs a tool ('tool NAME' first)");
        }
        ToolAction(a);
    }
}

// The tool ends as the headless session does, without closing; then the host
// closes, which completes its record.
void Run::Finish() {
    if (options_.inspect && tool_) {
        options_.inspect(*tool_);
    }
    if (!options_.hold.empty()) {
        std::ofstream(fs::path(options_.work) / "ready") << "ready\n";
        while (!fs::exists(fs::path(options_.hold))) {
            Sleep(100);
        }
    }
    toolProcess_.Terminate();
    StopHost();
    for (const fs::path& record : records_) {
        for (std::string& event : HostEvents(ReadText(record))) {
            result_.hostEvents.push_back(std::move(event));
        }
    }
}

RunResult Run::Perform() {
    fs::create_directories(fs::path(options_.work));
    std::istringstream text(ReadText(fs::path(options_.scenario)));
    for (std::string line; std::getline(text, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        scenarioLines_.push_back(line);
    }
    int current = 0;
    try {
        const std::vector<scenario::Action> actions = scenario::ReadScenario(fs::path(options_.scenario));
        DeleteFileW(reinterpret_cast<const wchar_t*>(kSettingsFile));
        if (!options_.settings.empty() &&
            !CopyFileW(platform::win32::Wide(options_.settings), reinterpret_cast<const wchar_t*>(kSettingsFile),
                       FALSE)) {
            throw DriveError("the settings file could not be copied: " + platform::ToUtf8(options_.settings));
        }
        // The host runs from the start unless the scenario first turns it off.
        bool off = false;
        for (const scenario::Action& a : actions) {
            if (a.verb == "cad" && (a.args[0] == u"off" || a.args[0] == u"on")) {
                off = a.args[0] == u"off";
                break;
            }
            if (a.verb == "tool") {
                break;
            }
        }
        if (!off) {
            StartHost(0);
        }
        const auto start = Clock::now();
        for (const scenario::Action& a : actions) {
            current = a.line;
            Action(a);
            ++result_.actions;
        }
        result_.actionSeconds = Since(start) - result_.toolSeconds;
        // A busy host may still work off what it queued after the tool is done.
        if (host_ && options_.hostBusyMs > 0 && !host_->WaitIdle(actionMs_)) {
            throw DriveError("the host did not become idle in time");
        }
        result_.hostDoneSeconds = Since(start) - result_.toolSeconds;
        Finish();
    } catch (const std::exception& e) {
        result_.failure = (current > 0 ? "line " + std::to_string(current) + ": " : std::string()) + e.what();
        const std::u16string shot = WindowsPath((fs::path(options_.work) / "failure.bmp").u16string());
        if (SaveScreen(fs::path(shot))) {
            result_.screenshot = shot;
        }
        toolProcess_.Terminate();
        if (host_) {
            host_->Close(kExitMs);
        }
    }
    return result_;
}

// Whatever happens inside, the run ends: a tool or host that stops answering is
// ended with the whole test after this long (at least; longer where one action
// may take longer).
constexpr auto kWholeRunLimit = std::chrono::seconds(360);

}  // namespace

RunResult RunScenarioOnWindows(const RunOptions& options) {
    const auto limit = std::max(kWholeRunLimit, std::chrono::seconds(3LL * options.actionSeconds));
    std::thread([limit] {
        std::this_thread::sleep_for(limit);
        std::fprintf(stderr, "e2e: the run took longer than %lld s; stopping\n",
                     static_cast<long long>(limit.count()));
        std::_Exit(3);
    }).detach();
    Run run(options);
    return run.Perform();
}

}  // namespace e2e
