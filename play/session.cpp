#include "play/session.h"

#include <charconv>
#include <filesystem>

#include "platform/conversion.h"
#include "platform/text.h"
#include "ui/driver.h"
#include "ui/form.h"

namespace play {

namespace fs = std::filesystem;
using platform::ToUtf8;

namespace {

// The Windows path the tools use for their settings; SettingsPath gives the host path that
// platform_.paths.ToHost makes of it.
constexpr char16_t kSettingsFile[] = u"C:\\Users\\Public\\Documents\\Kandoria2025.ini";

// A text that does not parse stops the scenario with an error naming the action's line.
double Number(const std::u16string& text, int line) {
    double v = 0;
    if (!platform::TryStrToFloat(text, v)) {
        throw ScenarioError(line, "\"" + ToUtf8(text) + "\" is not a number");
    }
    return v;
}

int Whole(const std::u16string& text, int line) {
    int v = 0;
    if (!platform::TryStrToInt(text, v)) {
        throw ScenarioError(line, "\"" + ToUtf8(text) + "\" is not a whole number");
    }
    return v;
}

// Splits at single spaces and skips empty runs: "  12  drop" gives 12 and drop.
std::vector<std::u16string> Words(const std::u16string& text) {
    std::vector<std::u16string> words;
    size_t i = 0;
    while (i < text.size()) {
        size_t j = text.find(u' ', i);
        if (j == std::u16string::npos) {
            j = text.size();
        }
        if (j > i) {
            words.push_back(text.substr(i, j - i));
        }
        i = j + 1;
    }
    return words;
}

}  // namespace

// The public documents folder exists on every Windows machine: files the user saves
// there (a scenario's answer to a save dialog) find it as they would.
Session::Session(fs::path root, fs::path scenarioDir, const ToolRegistry& tools)
    : platform_(std::move(root)), cad_(platform_.desktop), scenarioDir_(std::move(scenarioDir)), tools_(tools) {
    cad_.UseClock(platform_.clock);
    // The settings folder exists from the start, whether or not a "settings" action later copies a
    // file into it.
    fs::create_directories(SettingsPath().parent_path());
}

Session::~Session() = default;

fs::path Session::SettingsPath() const {
    return platform_.paths.ToHost(kSettingsFile);
}

// Relative paths count from the scenario's folder rather than the working directory: "data/a.ini"
// beside a scenario in /s becomes /s/data/a.ini.
fs::path Session::Resolve(const std::u16string& path) const {
    fs::path p = fs::path(ToUtf8(path));
    return p.is_absolute() ? p : scenarioDir_ / p;
}

void Session::Run(const std::vector<Action>& actions) {
    std::size_t next = 0;
    // `next` is captured by value into a mutable lambda, so the counter lives inside the source
    // and each call hands out a copy of the next action.
    Run([&actions, next]() mutable -> std::optional<Action> {
        if (next >= actions.size()) {
            return std::nullopt;
        }
        return actions[next++];
    });
}

void Session::Run(ActionSource source) {
    // The source is kept in a member because Step is also called from ModalPump inside a tool's
    // modal loop, and it must take from the same source there.
    source_ = std::move(source);
    while (Step()) {
    }
    // Once the source is cleared, later pump calls find no action and return false.
    source_ = nullptr;
    // What the drawing shows at the end is what a CAD given the time makes of it.
    cad_.RunQueued();
}

bool Session::Step() {
    // Each step holds its own action: a modal window opened by it takes further
    // steps before it returns.
    std::optional<Action> next = source_ ? source_() : std::nullopt;
    // No source, or an exhausted one, gives false, which tells a modal pump that nothing more will
    // come.
    if (!next) {
        return false;
    }
    const Action& action = *next;
    // Actions run inside the tool's event handlers when a modal window pumps them, so a
    // stop must pass the application's error box: it travels as a DriverError that
    // already names its line.
    try {
        Perform(action);
    } catch (const StopError&) {
        // A StopError from a nested step is passed on unchanged, so its message gets no second
        // line prefix.
        throw;
    } catch (const ScenarioError& e) {
        // The ScenarioError's message becomes the stop's message unchanged.
        throw StopError(e.what());
    } catch (const ui::DriverError& e) {
        throw StopError("line " + std::to_string(action.line) + ": " + e.what());
    }
    return true;
}

void Session::Perform(const Action& a) {
    if (a.verb == "settings") {
        Settings(a);
    } else if (a.verb == "tool") {
        Tool(a);
    } else if (a.verb == "cad") {
        CadAction(a);
    } else if (a.verb == "host") {
        HostAction(a);
    } else if (a.verb == "excel") {
        ExcelAction(a);
    } else if (a.verb == "pick") {
        Pick(a);
    } else if (a.verb == "select") {
        Select(a);
    } else if (a.verb == "answer") {
        Answer(a);
    } else if (a.verb == "escape") {
        Escape(a);
    } else {
        // Verbs not listed above fall through to here, so a misspelt verb surfaces as a form
        // action.
        FormAction(a);
    }
}

void Session::Settings(const Action& a) {
    // Refused once a tool has started, i.e. once app_ is set.
    if (app_) {
        throw ScenarioError(a.line, "\"settings\" must come before \"tool\"");
    }
    fs::path from = Resolve(a.args[0]);
    if (!fs::is_regular_file(from)) {
        throw ScenarioError(a.line, "settings file not found: " + from.string());
    }
    fs::create_directories(SettingsPath().parent_path());
    // An existing settings file is replaced.
    fs::copy_file(from, SettingsPath(), fs::copy_options::overwrite_existing);
}

void Session::Tool(const Action& a) {
    if (app_) {
        throw ScenarioError(a.line, "a scenario runs one tool");
    }
    std::string name = ToUtf8(a.args[0]);
    for (const auto& tool : tools_) {
        if (tool.name == name) {
            // The application gets every service of the headless platform.
            app_ = std::make_unique<ui::Application>(platform_.services());
            // A modal window pumps the scenario itself: each pump performs the next action and
            // reports whether there was one.
            app_->ModalPump = [this] { return Step(); };
            // A busy or progress text painted during an action is what the user sees then.
            app_->OnRepaint = [this](const ui::Control& control) {
                platform_.transcript.Raw("state", control.Name(), ui::StateMembersJson(control));
            };
            app_->Guard([&] { tool.start(*app_); });
            return;
        }
    }
    std::string known;
    for (const auto& tool : tools_) {
        // The known names are joined with ", ", as in "(known: A, B)".
        known += (known.empty() ? "" : ", ") + tool.name;
    }
    throw ScenarioError(a.line, "unknown tool \"" + name + "\" (known: " + known + ")");
}

void Session::CadAction(const Action& a) {
    const std::u16string& arg = a.args[0];
    // "off" stops the CAD, "on" starts it only if it is not already running, and any other text is
    // typed into it, which needs a running CAD.
    if (arg == u"off") {
        cad_.Stop();
    } else if (arg == u"on") {
        if (!cad_.Running()) {
            cad_.Start();
        }
    } else {
        if (!cad_.Running()) {
            throw ScenarioError(a.line, "the host CAD is not running");
        }
        cad_.Type(arg);
    }
}

// "host busy MS [drop]": the CAD takes MS milliseconds after each command it ends,
// and meanwhile queues (or, with drop, loses) the input that arrives.
void Session::HostAction(const Action& a) {
    const std::vector<std::u16string> words = Words(a.args[1]);
    int ms = -1;
    // For example, "busy 500 drop" gives 500 ms with input dropped; MS has to parse and lie
    // between 0 and kMaxBusyMs, and a second word has to be exactly drop.
    const bool readable = a.args[0] == u"busy" && !words.empty() && words.size() <= 2 &&
                          platform::TryStrToInt(words[0], ms) && ms >= 0 && ms <= cadhost::core::kMaxBusyMs &&
                          (words.size() == 1 || words[1] == u"drop");
    if (!readable) {
        throw ScenarioError(
            a.line, "\"host\" takes: busy MS [drop], MS from 0 to " + std::to_string(cadhost::core::kMaxBusyMs));
    }
    // The second field is true only when drop was given.
    cad_.SetTiming({ms, words.size() == 2});
}

// "excel off": the spreadsheet program is not installed, so creating its automation
// object fails as it does on such a machine.
void Session::ExcelAction(const Action& a) {
    if (a.args[0] != u"on" && a.args[0] != u"off") {
        throw ScenarioError(a.line, "\"excel\" takes on or off");
    }
    // Any word other than on or off was already refused above.
    platform_.automation.SetInstalled(a.args[0] == u"on");
}

void Session::Pick(const Action& a) {
    const std::u16string& arg = a.args[0];
    if (arg == u"cancel") {
        cad_.Picks().QueueCancel();
        return;
    }
    // The text splits at its first comma, so "10.5,-3" queues the point (10.5, -3), while "1,2,3"
    // fails because "2,3" is not a number.
    size_t comma = arg.find(u',');
    if (comma == std::u16string::npos) {
        throw ScenarioError(a.line, "a pick is X,Y or cancel");
    }
    cad_.Picks().QueuePoint(Number(arg.substr(0, comma), a.line), Number(arg.substr(comma + 1), a.line));
}

void Session::Select(const Action& a) {
    std::vector<int> numbers;
    // "3 7 12" queues the selection 3, 7, 12.
    for (const auto& w : Words(a.args[0])) {
        numbers.push_back(Whole(w, a.line));
    }
    if (numbers.empty()) {
        throw ScenarioError(a.line, "\"select\" needs entity numbers");
    }
    cad_.Picks().QueueSelection(std::move(numbers));
}

void Session::Answer(const Action& a) {
    const std::string kind = ToUtf8(a.args[0]);
    const std::u16string& rest = a.args[1];
    if (kind == "message") {
        static const std::pair<const char16_t*, platform::MessageAnswer> answers[] = {
            {u"Yes", platform::MessageAnswer::Yes},
            {u"No", platform::MessageAnswer::No},
            {u"Cancel", platform::MessageAnswer::Cancel},
            {u"OK", platform::MessageAnswer::OK},
        };
        // The match is exact and case-sensitive: "yes" is refused.
        for (const auto& [text, answer] : answers) {
            if (rest == text) {
                platform_.dialogs.QueueMessageAnswer(answer);
                return;
            }
        }
        throw ScenarioError(a.line, "a message is answered Yes, No, Cancel or OK");
    }
    if (kind != "open" && kind != "save") {
        throw ScenarioError(a.line, "\"answer\" takes message, open or save");
    }
    platform::headless::ScriptedFileAnswer answer;
    if (rest != u"cancel") {
        std::u16string path = rest;
        size_t blank = rest.rfind(u' ');
        int index = 0;
        // A trailing number after the last blank is the filter index, so "out/a.csv 2" gives the
        // path out/a.csv and index 2; when the last word is not a number, the whole text stays the
        // path.
        if (blank != std::u16string::npos && platform::TryStrToInt(rest.substr(blank + 1), index)) {
            path = rest.substr(0, blank);
            answer.filterIndex = index;
        }
        // shownAs keeps the path as the scenario wrote it, while path is where the file really is.
        answer.shownAs = path;
        // Windows paths (C:\...) are the tool's own view; other paths are the scenario's files.
        bool windowsPath = path.size() >= 2 && path[1] == u':';
        answer.path = windowsPath ? path : platform::FromUtf8(Resolve(path).string());
    }
    if (kind == "open") {
        platform_.dialogs.QueueOpenAnswer(std::move(answer));
    } else {
        platform_.dialogs.QueueSaveAnswer(std::move(answer));
    }
}

// "escape after N": the user presses Esc once N more commands have gone out to the
// host; the action that is sending them sees it before its next send.
void Session::Escape(const Action& a) {
    if (a.args[0] != u"after") {
        throw ScenarioError(a.line, "\"escape\" takes: after N");
    }
    // The count has to be a whole number of 0 or more.
    const int sends = Whole(a.args[1], a.line);
    if (sends < 0) {
        throw ScenarioError(a.line, "\"escape after\" needs a count of sends, 0 or more");
    }
    platform_.clock.EscapeAfterSends(sends);
}

void Session::FormAction(const Action& a) {
    if (!app_) {
        throw ScenarioError(a.line, "\"" + a.verb + "\" needs a tool (\"tool NAME\" first)");
    }
    // Form actions need a tool that is still running and has a window open; they go to the active
    // form.
    if (app_->Terminated() || app_->OpenForms().empty()) {
        throw ScenarioError(a.line, "the tool has no open window any more");
    }
    ui::Form& form = ui::ActiveForm(*app_);
    if (a.verb == "close") {
        ui::Close(form);
    } else if (a.verb == "resize") {
        ui::Resize(form, Whole(a.args[0], a.line), Whole(a.args[1], a.line));
    } else if (a.verb == "maximize") {
        ui::Maximize(form);
    } else if (a.verb == "menu") {
        ui::Menu(form, a.args[0]);
    } else if (a.verb == "dump") {
        const ui::Component& target =
            a.args[0] == u"form" ? static_cast<const ui::Component&>(form) : ui::FindControl(form, a.args[0]);
        platform_.transcript.Raw("state", a.args[0], ui::StateMembersJson(target));
    } else {
        ui::Component& target = ui::FindControl(form, a.args[0]);
        // Clicking works on any component; the other verbs need a Control.
        if (a.verb == "click") {
            ui::Click(target);
            return;
        }
        auto* control = dynamic_cast<ui::Control*>(&target);
        if (control == nullptr) {
            throw ScenarioError(a.line, "\"" + ToUtf8(a.args[0]) + "\" is not a control");
        }
        if (a.verb == "focus") {
            ui::Focus(*control);
        } else if (a.verb == "type") {
            ui::Type(*control, a.args[1]);
        } else if (a.verb == "set") {
            ui::SetText(*control, a.args[1]);
        } else if (a.verb == "combo") {
            ui::Combo(*control, a.args[1]);
        } else if (a.verb == "cell") {
            // Both numbers have to be whole numbers, and the fourth argument is passed on as text.
            ui::Cell(*control, Whole(a.args[1], a.line), Whole(a.args[2], a.line), a.args[3]);
        }
    }
}

}  // namespace play
