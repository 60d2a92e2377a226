// e2e_settings_keys: the settings window of a real program worked by keys from the X
// server, as the user works it. Alt+Space opens the system menu of the tool's main
// window (it has no menu bar), Up and Enter choose the last item, 「設定(S)...」. In the
// window, which opens with nothing stored unchecked, Space checks the first box, Tab
// and Space the second, and Enter is OK: the settings file has both choices. Opened
// again the same way the boxes show them; Space unchecks the first and Esc closes the
// window: the file is as OK left it.
//
//   e2e_settings_keys --scenario FILE --cadhost EXE --tool NAME=EXE --work DIR
//
// Exit status: 0 as described, 1 otherwise, 2 wrong arguments.
#include <cstdio>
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
#include "tests/e2e/x_input.h"
#include "ui/win32/remote.h"

namespace {

constexpr wchar_t kSettingsFile[] = L"C:\\Users\\Public\\Documents\\Kandoria2025.ini";
constexpr wchar_t kSection[] = L"SendToCad";
constexpr DWORD kWindowMs = 10000;
// The system menu opened from the keyboard, its last item chosen.
constexpr char kSettingsItemKeys[] = "alt+space Up Return";

template <typename Condition>
bool WaitFor(DWORD milliseconds, Condition condition) {
    const ULONGLONG end = GetTickCount64() + milliseconds;
    while (GetTickCount64() < end) {
        if (condition()) {
            return true;
        }
        Sleep(20);
    }
    return condition();
}

std::u16string Stored(const wchar_t* key) {
    wchar_t value[64] = {};
    GetPrivateProfileStringW(kSection, key, L"<missing>", value, 64, kSettingsFile);
    return platform::win32::FromWide(value);
}

class SettingsKeys {
  public:
    void Inspect(e2e::RemoteTool& tool) {
        try {
            Drive(tool);
        } catch (const e2e::DriveError& e) {
            Fail(e.what());
        }
    }
    [[nodiscard]] const std::vector<std::string>& Failures() const { return failures_; }

  private:
    void Drive(e2e::RemoteTool& tool) {
        const HWND main = tool.Front();
        HWND window = Open(tool, main);
        if (window == nullptr) {
            return;
        }
        ExpectChecks(window, false, false, "opened with nothing stored");
        e2e::PressKeysOnXServer(window, "space Tab space Return");
        if (!WaitFor(kWindowMs, [&] { return !IsWindowVisible(window); })) {
            return Fail("Enter did not close the settings window");
        }
        ExpectStored(u"1", u"1", "after Enter");

        window = Open(tool, main);
        if (window == nullptr) {
            return;
        }
        ExpectChecks(window, true, true, "opened again");
        e2e::PressKeysOnXServer(window, "space Escape");
        if (!WaitFor(kWindowMs, [&] { return !IsWindowVisible(window); })) {
            return Fail("Esc did not close the settings window");
        }
        ExpectStored(u"1", u"1", "after Esc");
    }

    // The settings window, chosen from the main window's system menu; nullptr (told)
    // when it does not appear.
    HWND Open(e2e::RemoteTool& tool, HWND main) {
        e2e::PressKeysOnXServer(main, kSettingsItemKeys);
        HWND found = nullptr;
        WaitFor(kWindowMs, [&] {
            for (HWND form : e2e::WindowsOf(tool.ProcessId(), L"KndrForm", true)) {
                found = e2e::TextOf(form) == u"設定" ? form : found;
            }
            return found != nullptr;
        });
        if (found == nullptr) {
            Fail("\"" + std::string(kSettingsItemKeys) + "\" in the main window opened no settings window");
            return nullptr;
        }
        // The window has taken the keys' focus (its first box) before the next keys come.
        if (!tool.Sync(kWindowMs)) {
            Fail("the tool did not answer with its settings window open");
            return nullptr;
        }
        return found;
    }

    void ExpectChecks(HWND window, bool pace, bool undo, const std::string& when) {
        for (const auto& [name, expected] : {std::pair{u"chkPaceToCad", pace}, std::pair{u"chkUndoGroup", undo}}) {
            const e2e::Target box = e2e::FindTarget(window, name);
            const bool checked = SendMessageW(box.window, BM_GETCHECK, 0, 0) == BST_CHECKED;
            if (checked != expected) {
                Fail(when + ": " + platform::ToUtf8(name) + (checked ? " is checked" : " is not checked"));
            }
        }
    }

    void ExpectStored(const std::u16string& pace, const std::u16string& undo, const std::string& when) {
        const std::u16string storedPace = Stored(L"PaceToCad");
        const std::u16string storedUndo = Stored(L"UndoGroup");
        if (storedPace != pace || storedUndo != undo) {
            Fail(when + ": the settings file has PaceToCad=" + platform::ToUtf8(storedPace) +
                 " UndoGroup=" + platform::ToUtf8(storedUndo) + ", not " + platform::ToUtf8(pace) + " and " +
                 platform::ToUtf8(undo));
        }
    }

    void Fail(const std::string& why) { failures_.push_back(why); }

    std::vector<std::string> failures_;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
    e2e::RunOptions run;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::u16string name = platform::win32::FromWide(argv[i]);
        const std::u16string value = e2e::WindowsPath(platform::win32::FromWide(argv[i + 1]));
        if (name == u"--scenario") {
            run.scenario = value;
        } else if (name == u"--cadhost") {
            run.cadhost = value;
        } else if (name == u"--work") {
            run.work = value;
        } else if (name == u"--tool") {
            const size_t equals = value.find(u'=');
            if (equals != std::u16string::npos) {
                run.tools[platform::ToUtf8(value.substr(0, equals))] = value.substr(equals + 1);
            }
        }
    }
    if (run.scenario.empty() || run.cadhost.empty() || run.work.empty() || run.tools.empty()) {
        std::fprintf(stderr, "usage: e2e_settings_keys --scenario FILE --cadhost EXE --tool NAME=EXE --work DIR\n");
        return 2;
    }
    SettingsKeys check;
    run.inspect = [&check](e2e::RemoteTool& tool) { check.Inspect(tool); };
    const e2e::RunResult result = e2e::RunScenarioOnWindows(run);
    int failures = 0;
    if (!result.failure.empty()) {
        std::fprintf(stderr, "e2e_settings_keys: %s\n", result.failure.c_str());
        ++failures;
    }
    for (const std::string& failure : check.Failures()) {
        std::fprintf(stderr, "e2e_settings_keys: %s\n", failure.c_str());
        ++failures;
    }
    if (failures == 0) {
        std::printf("e2e_settings_keys: the system menu, Space, Tab, Enter and Esc work the settings window\n");
    }
    std::fflush(stdout);
    return failures == 0 ? 0 : 1;
}
