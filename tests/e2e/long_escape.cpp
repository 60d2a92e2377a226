// e2e_long_escape: Esc stops a long action of the real programs. The scenario leaves
// Kandoria2025 ready for a network of some hundred thousand marks; the test starts
// it, agrees to the question the tool asks first, waits until the main window shows
// its progress ("…（Esc で中止）") and saves the screen, then presses Esc in the
// tool's window. Within one mark the host's drawing stops growing, the colour and
// layer the tool found come back, and the tool tells how far it came.
//
//   e2e_long_escape --scenario FILE --cadhost EXE --tool NAME=EXE --work DIR
//
// Exit status: 0 as described, 1 otherwise, 2 wrong arguments.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text.h"
#include "platform/win32/wide.h"
#include "platform/win32/win.h"
#include "tests/e2e/screen_capture.h"
#include "tests/e2e/tool_compare.h"
#include "tests/e2e/tool_controls.h"
#include "tests/e2e/tool_dialogs.h"
#include "tests/e2e/tool_remote.h"
#include "tests/e2e/tool_run.h"

namespace {

namespace fs = std::filesystem;

// A mark is at most four commands (layer, colour, the cross, its number): the one
// under way when Esc comes may end, and one more may be on its way to the record.
constexpr size_t kMostSendsAfterEsc = 2 * 4;
const std::vector<std::string> kRestore = {"-COLOR\\rByLayer\\r", "-LAYER\\rm\\r0\\r\\n\\r\\r"};

std::vector<std::string> Sends(const fs::path& record) {
    std::vector<std::string> sends;
    std::ifstream in(record, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    const std::string head = "{\"ev\":\"send\",\"text\":\"";
    for (size_t at = text.find(head); at != std::string::npos; at = text.find(head, at + 1)) {
        const size_t start = at + head.size();
        const size_t end = text.find("\"}", start);
        sends.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    }
    return sends;
}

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

// The message text of a message box (its static control).
std::u16string BoxText(HWND box) {
    std::u16string text;
    EnumChildWindows(
        box,
        [](HWND child, LPARAM into) -> BOOL {
            if (e2e::ClassOf(child) == u"Static" && !e2e::TextOf(child).empty()) {
                *reinterpret_cast<std::u16string*>(into) += e2e::TextOf(child);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&text));
    return text;
}

class EscapeCheck {
  public:
    explicit EscapeCheck(fs::path work) : work_(std::move(work)) {}

    void Inspect(e2e::RemoteTool& tool) {
        try {
            Drive(tool);
        } catch (const e2e::DriveError& e) {
            failures_.push_back(e.what());
        }
    }
    [[nodiscard]] const std::vector<std::string>& Failures() const { return failures_; }

  private:
    void Drive(e2e::RemoteTool& tool) {
        const fs::path record = work_ / "host-1.jsonl";
        HWND form = tool.Front();
        e2e::Click(form, e2e::FindTarget(form, u"cmdSend"));
        // "…（約 M 分かかります）。続けますか？": Yes.
        std::vector<HWND> boxes;
        if (!WaitFor(20000, [&] { return !(boxes = tool.Dialogs()).empty(); })) {
            return Fail("the tool did not ask before the long network");
        }
        const std::u16string question = BoxText(boxes.front());
        if (question.find(u"続けますか？") == std::u16string::npos) {
            return Fail("the first box is not the question: " + platform::ToUtf8(question));
        }
        e2e::DialogAnswers answers;
        answers.QueueMessage(u"Yes");
        answers.Answer(boxes.front());

        const HWND label = e2e::FindTarget(form, u"Label3").window;
        if (!WaitFor(30000, [&] { return e2e::TextOf(label).find(u"（Esc で中止）") != std::u16string::npos; })) {
            return Fail("no progress on Label3 (it shows \"" + platform::ToUtf8(e2e::TextOf(label)) + "\")");
        }
        std::printf("e2e_long_escape: progress \"%s\"\n", platform::ToUtf8(e2e::TextOf(label)).c_str());
        e2e::SaveScreen(work_ / "network-progress.bmp");

        PostMessageW(form, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
        PostMessageW(form, WM_KEYUP, VK_ESCAPE, 0xC0010001);
        // Counted once the Esc is in the queue: a pause of this test on a busy machine
        // can only make the count later, never put the tool's sends before it after it.
        const size_t atEscape = Sends(record).size();
        if (!WaitFor(20000, [&] { return !(boxes = tool.Dialogs()).empty(); })) {
            return Fail("Esc did not stop the network");
        }
        const std::u16string told = BoxText(boxes.front());
        std::printf("e2e_long_escape: told \"%s\"\n", platform::ToUtf8(told).c_str());
        if (told.find(u"中止しました。（") == std::u16string::npos) {
            Fail("the tool did not say it stopped: " + platform::ToUtf8(told));
        }
        // The record is complete up to the box: nothing is sent while it waits.
        const std::vector<std::string> sends = Sends(record);
        answers.Answer(boxes.front());
        const size_t after = sends.size() - std::min(atEscape, sends.size());
        std::printf("e2e_long_escape: %zu sends before Esc, %zu after (ending with colour and layer restored)\n",
                    atEscape, after);
        if (after > kMostSendsAfterEsc + kRestore.size()) {
            Fail(std::to_string(after) + " sends after Esc");
        }
        if (sends.size() < kRestore.size() ||
            std::vector<std::string>(sends.end() - static_cast<long>(kRestore.size()), sends.end()) != kRestore) {
            Fail("the colour and layer were not restored last");
        }
    }
    void Fail(const std::string& why) { failures_.push_back(why); }

    fs::path work_;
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
        std::fprintf(stderr, "usage: e2e_long_escape --scenario FILE --cadhost EXE --tool NAME=EXE --work DIR\n");
        return 2;
    }
    EscapeCheck check{fs::path(run.work)};
    run.inspect = [&check](e2e::RemoteTool& tool) { check.Inspect(tool); };
    const e2e::RunResult result = e2e::RunScenarioOnWindows(run);
    int failures = 0;
    if (!result.failure.empty()) {
        std::fprintf(stderr, "e2e_long_escape: %s\n", result.failure.c_str());
        ++failures;
    }
    for (const std::string& failure : check.Failures()) {
        std::fprintf(stderr, "e2e_long_escape: %s\n", failure.c_str());
        ++failures;
    }
    std::fflush(stdout);
    return failures == 0 ? 0 : 1;
}
