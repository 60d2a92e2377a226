// e2e_captions: no caption cut off at any display scale. For each DPI the Wine
// prefix's LogPixels is set (the scale a new program starts with), every scenario
// is performed on the real programs, and in every window the scenario leaves open
// each label, button, check box and radio button — on every page, shown or not — is
// checked: its caption, measured by the tool in the control's own font, must fit the
// control's client width (a check or radio button's less its box). Every caption that
// does not fit is listed; the prefix's LogPixels is put back at the end.
//
//   e2e_captions --dpi N ... --scenario FILE ... --cadhost EXE --tool NAME=EXE ... --work DIR
//
// Exit status: 0 all fit, 1 some do not or a run failed, 2 wrong arguments.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/text.h"
#include "platform/win32/wide.h"
#include "platform/win32/win.h"
#include "tests/e2e/tool_compare.h"
#include "tests/e2e/tool_controls.h"
#include "tests/e2e/tool_process.h"
#include "tests/e2e/tool_remote.h"
#include "tests/e2e/tool_run.h"
#include "ui/win32/dpi.h"
#include "ui/win32/remote.h"

namespace {

namespace fs = std::filesystem;
using ui::win32::Dpi;

constexpr wchar_t kDesktopKey[] = L"Control Panel\\Desktop";
constexpr wchar_t kLogPixels[] = L"LogPixels";
// The gap between a check or radio button's box and its caption, at 96 DPI.
constexpr int kBoxGap = 4;

struct Options {
    std::vector<int> dpis;
    std::vector<std::u16string> scenarios;
    e2e::RunOptions run;
};

bool ParseArguments(int argc, wchar_t** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::u16string name = platform::win32::FromWide(argv[i]);
        const std::u16string value = platform::win32::FromWide(argv[i + 1]);
        if (name == u"--dpi") {
            options.dpis.push_back(std::stoi(platform::ToUtf8(value)));
        } else if (name == u"--scenario") {
            options.scenarios.push_back(e2e::WindowsPath(value));
        } else if (name == u"--cadhost") {
            options.run.cadhost = e2e::WindowsPath(value);
        } else if (name == u"--work") {
            options.run.work = e2e::WindowsPath(value);
        } else if (name == u"--tool") {
            const std::u16string path = e2e::WindowsPath(value);
            const size_t equals = path.find(u'=');
            if (equals == std::u16string::npos) {
                return false;
            }
            options.run.tools[platform::ToUtf8(path.substr(0, equals))] = e2e::WindowsPath(path.substr(equals + 1));
        } else {
            return false;
        }
    }
    return !options.dpis.empty() && !options.scenarios.empty() && !options.run.cadhost.empty() &&
           !options.run.work.empty();
}

// The prefix's LogPixels: read, set, and put back as it was (absent or a value).
std::optional<DWORD> ReadLogPixels() {
    DWORD value = 0;
    DWORD size = sizeof(value);
    if (RegGetValueW(HKEY_CURRENT_USER, kDesktopKey, kLogPixels, RRF_RT_REG_DWORD, nullptr, &value, &size) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    return value;
}

bool WriteLogPixels(std::optional<DWORD> value) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kDesktopKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS) {
        return false;
    }
    LONG status = ERROR_SUCCESS;
    if (value) {
        const DWORD dpi = *value;
        status = RegSetValueExW(key, kLogPixels, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof(dpi));
    } else {
        RegDeleteValueW(key, kLogPixels);
    }
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

// The names the form publishes for its controls, by control id.
std::map<int, std::u16string> ControlNames(HWND form) {
    std::map<int, std::u16string> names;
    EnumPropsExW(
        form,
        [](HWND, LPWSTR name, HANDLE data, ULONG_PTR into) -> BOOL {
            if ((reinterpret_cast<ULONG_PTR>(name) >> 16) == 0) {
                return TRUE;  // an atom, not a name of ours
            }
            const std::u16string property = platform::win32::FromWide(name);
            const std::u16string prefix = ui::win32::ControlProperty(u"");
            if (property.rfind(prefix, 0) == 0) {
                (*reinterpret_cast<std::map<int, std::u16string>*>(into))[static_cast<int>(
                    reinterpret_cast<INT_PTR>(data))] = property.substr(prefix.size());
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&names));
    return names;
}

std::vector<HWND> Descendants(HWND form) {
    std::vector<HWND> found;
    EnumChildWindows(
        form,
        [](HWND child, LPARAM into) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(into)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

enum class Kind { None, Label, Push, Box };

Kind KindOf(HWND control) {
    const std::u16string cls = e2e::ClassOf(control);
    if (cls == u"KndrLabel") {
        return Kind::Label;
    }
    if (cls != u"Button") {
        return Kind::None;
    }
    switch (GetWindowLongPtrW(control, GWL_STYLE) & BS_TYPEMASK) {
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON: return Kind::Push;
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: return Kind::Box;
        default: return Kind::None;  // group boxes: their caption sits on the frame
    }
}

class CaptionCheck {
public:
    CaptionCheck(UINT measure, UINT askDpi, int dpi) : measure_(measure), askDpi_(askDpi), dpi_(dpi) {}

    void Inspect(e2e::RemoteTool& tool) {
        for (HWND form : e2e::WindowsOf(tool.ProcessId(), L"KndrForm", true)) {
            // Asked of the tool: this process's own view of another's window is its
            // system DPI as it started, before LogPixels was set.
            const LRESULT shownDpi = SendMessageW(tool.Port(), askDpi_, reinterpret_cast<WPARAM>(form), 0);
            if (shownDpi != dpi_) {
                failures_.push_back("window " + platform::ToUtf8(e2e::TextOf(form)) + " is shown at " +
                                    std::to_string(shownDpi) + " DPI, not " + std::to_string(dpi_));
                continue;
            }
            const std::map<int, std::u16string> names = ControlNames(form);
            for (HWND control : Descendants(form)) {
                CheckControl(tool.Port(), form, names, control, Dpi(dpi_));
            }
        }
    }

    [[nodiscard]] int Checked() const { return static_cast<int>(checked_.size()); }
    [[nodiscard]] const std::set<std::string>& Misfits() const { return misfits_; }
    [[nodiscard]] const std::vector<std::string>& Failures() const { return failures_; }
    // The captions with the least room to spare, fewest pixels first.
    [[nodiscard]] std::vector<std::pair<int, std::string>> Tightest(size_t count) const {
        std::vector<std::pair<int, std::string>> spare;
        for (const auto& [where, pixels] : tightest_) {
            spare.emplace_back(pixels, where);
        }
        std::sort(spare.begin(), spare.end());
        spare.resize(std::min(count, spare.size()));
        return spare;
    }

private:
    void CheckControl(HWND port, HWND form, const std::map<int, std::u16string>& names, HWND control, Dpi dpi) {
        const Kind kind = KindOf(control);
        const std::u16string caption = e2e::TextOf(control);
        if (kind == Kind::None || caption.empty()) {
            return;
        }
        const auto id = names.find(GetDlgCtrlID(control));
        const std::string name = id != names.end() ? platform::ToUtf8(id->second) : "(unnamed)";
        const std::string where = platform::ToUtf8(e2e::TextOf(form)) + " / " + name;
        checked_.insert(where + platform::ToUtf8(caption));
        const LRESULT needed = SendMessageW(port, measure_, reinterpret_cast<WPARAM>(control), 0);
        if (needed < 0) {
            failures_.push_back(where + ": the tool did not measure its caption");
            return;
        }
        RECT client{};
        GetClientRect(control, &client);
        int room = client.right;
        if (kind == Kind::Box) {
            room -= ui::win32::SystemMetricAt(SM_CXMENUCHECK, dpi) + dpi.Px(kBoxGap);
        }
        tightest_[where + " \"" + platform::ToUtf8(caption) + "\""] = static_cast<int>(room - needed);
        if (needed > room) {
            misfits_.insert(where + " \"" + platform::ToUtf8(caption) + "\": " + std::to_string(needed) +
                            " px in " + std::to_string(room) + " px");
        }
    }

    UINT measure_;
    UINT askDpi_;
    int dpi_;
    std::set<std::string> checked_;
    std::set<std::string> misfits_;
    std::map<std::string, int> tightest_;
    std::vector<std::string> failures_;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
    Options options;
    if (!ParseArguments(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: e2e_captions --dpi N ... --scenario FILE ... --cadhost EXE --tool NAME=EXE ... "
                     "--work DIR\n");
        return 2;
    }
    // Pixels of the tools' windows as they are, whatever their scale.
    ui::win32::BecomePerMonitorAware();
    const UINT measure = RegisterWindowMessageW(platform::win32::Wide(std::u16string(ui::win32::kMeasureMessage)));
    const UINT askDpi = RegisterWindowMessageW(platform::win32::Wide(std::u16string(ui::win32::kDpiMessage)));
    const std::optional<DWORD> before = ReadLogPixels();
    int misfits = 0;
    int failures = 0;
    for (int dpi : options.dpis) {
        if (!WriteLogPixels(static_cast<DWORD>(dpi))) {
            std::fprintf(stderr, "e2e_captions: cannot set LogPixels to %d\n", dpi);
            ++failures;
            break;
        }
        CaptionCheck check(measure, askDpi, dpi);
        for (const std::u16string& scenario : options.scenarios) {
            e2e::RunOptions run = options.run;
            run.scenario = scenario;
            const std::string name = fs::path(scenario).stem().string();
            run.work = e2e::WindowsPath((fs::path(options.run.work) / (std::to_string(dpi) + "-" + name)).u16string());
            run.inspect = [&check](e2e::RemoteTool& tool) { check.Inspect(tool); };
            const e2e::RunResult result = e2e::RunScenarioOnWindows(run);
            if (!result.failure.empty()) {
                std::fprintf(stderr, "e2e_captions: %d DPI, %s: %s\n", dpi, name.c_str(), result.failure.c_str());
                ++failures;
            }
        }
        for (const std::string& failure : check.Failures()) {
            std::fprintf(stderr, "e2e_captions: %d DPI: %s\n", dpi, failure.c_str());
            ++failures;
        }
        std::printf("e2e_captions: %d DPI: %d captions checked, %zu cut off\n", dpi, check.Checked(),
                    check.Misfits().size());
        for (const auto& [spare, where] : check.Tightest(5)) {
            std::printf("  tightest at %d DPI: %s, %d px to spare\n", dpi, where.c_str(), spare);
        }
        for (const std::string& misfit : check.Misfits()) {
            std::printf("  cut off at %d DPI: %s\n", dpi, misfit.c_str());
        }
        misfits += static_cast<int>(check.Misfits().size());
    }
    if (!WriteLogPixels(before)) {
        std::fprintf(stderr, "e2e_captions: cannot put LogPixels back\n");
        ++failures;
    }
    std::fflush(stdout);
    return misfits == 0 && failures == 0 ? 0 : 1;
}
