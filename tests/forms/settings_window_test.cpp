// The settings window 「設定」 of each tool, opened from its menus as the user opens
// it (tests/data/<tool>/settings-window-*.scn): what it shows, what OK, Enter,
// キャンセル, Esc and the close box leave in the settings file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/headless/services.h"
#include "platform/text.h"
#include "play/registry.h"
#include "tests/support/scenario_transcript.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using kndr_test::OfKind;
using kndr_test::PlayedEvent;

struct Tool {
    const char* name;
    const char* folder;  // below tests/data
    const char* mainForm;
};

constexpr Tool kTools[] = {
    {"Kandoria2025", "fieldplot", "frmMain"},
    {"KndrSansya2025", "sansya", "frmSansya"},
    {"KndrOudan2025", "oudan", "OudanbutuPlot"},
    {"KndrHataage2025", "hataage", "frmHataage"},
};

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The keys and values of one section of a settings file (in the system code page).
std::map<std::string, std::string> Section(const std::string& bytes, const std::string& name) {
    platform::headless::Cp932CodePage codePage;
    const std::string text = platform::ToUtf8(codePage.Decode(bytes));
    std::map<std::string, std::string> keys;
    bool inside = false;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        start = end + 1;
        if (!line.empty() && line.front() == '[') {
            inside = line == "[" + name + "]";
        } else if (const size_t equals = line.find('='); inside && equals != std::string::npos) {
            keys[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    return keys;
}

// The "state" events of the control `name`, in order.
std::vector<PlayedEvent> StatesOf(const std::vector<PlayedEvent>& events, const std::string& name) {
    std::vector<PlayedEvent> found;
    for (const PlayedEvent& e : OfKind(events, "state")) {
        if (e.Has("\"name\":\"" + name + "\",")) {
            found.push_back(e);
        }
    }
    return found;
}

bool Checked(const PlayedEvent& state) {
    return state.Has("\"checked\":true");
}

class SettingsWindow : public ::testing::Test {
  protected:
    // Plays tests/data/`folder`/`scenario`; the settings file at the end is in OutIni().
    std::vector<PlayedEvent> Play(const Tool& tool, const std::string& scenario) {
        const fs::path root = temp.Path() / tool.folder;
        fs::create_directories(root);
        out = root / "out.ini";
        return kndr_test::PlayScenarioEvents(fs::path(KNDR_TEST_DATA) / tool.folder / scenario, root, tools);
    }
    [[nodiscard]] std::string OutIni() const { return ReadBytes(out); }

    const play::ToolRegistry tools = play::BuiltInTools();
    kndr_test::TempFolder temp{"kndr-settings-window-"};
    fs::path out;
};

// The window is one and the same in every tool: the caption, the two boxes with
// their captions and explanations, the buttons; it opens with nothing stored unchecked.
TEST_F(SettingsWindow, ShowsTheSameTwoChoicesInEveryTool) {
    const std::vector<std::string> controls = {"chkPaceToCad", "lblPaceToCad", "chkUndoGroup",
                                               "lblUndoGroup", "btnOK",        "btnCancel"};
    std::vector<std::string> first;
    for (const Tool& tool : kTools) {
        SCOPED_TRACE(tool.name);
        const std::vector<PlayedEvent> events = Play(tool, "settings-window-ok.scn");
        const std::vector<PlayedEvent> form = StatesOf(events, "frmSettings");
        ASSERT_EQ(form.size(), 1u);
        EXPECT_TRUE(form[0].Has("\"text\":\"設定\",\"visible\":true")) << form[0].json;
        std::vector<std::string> shown;
        for (const std::string& name : controls) {
            const std::vector<PlayedEvent> states = StatesOf(events, name);
            ASSERT_FALSE(states.empty()) << name;
            shown.push_back(states.front().json);
        }
        EXPECT_TRUE(StatesOf(events, "chkPaceToCad")[0].Has("\"text\":\"CAD の応答に合わせて送る\""));
        EXPECT_TRUE(
            StatesOf(events, "chkUndoGroup")[0].Has("\"text\":\"作図を 1 回の「元に戻す」で取り消せるようにする\""));
        EXPECT_TRUE(StatesOf(events, "btnOK")[0].Has("\"text\":\"OK\""));
        EXPECT_TRUE(StatesOf(events, "btnCancel")[0].Has("\"text\":\"キャンセル\""));
        EXPECT_FALSE(Checked(StatesOf(events, "chkPaceToCad")[0])) << "nothing stored: off";
        EXPECT_FALSE(Checked(StatesOf(events, "chkUndoGroup")[0])) << "nothing stored: off";
        EXPECT_TRUE(StatesOf(events, "chkPaceToCad")[0].Has("\"focused\":true")) << "the first box has the focus";
        if (first.empty()) {
            first = shown;
        } else {
            EXPECT_EQ(shown, first) << "the window as the first tool shows it";
        }
    }
}

// Enter stores both boxes checked, OK stores one unchecked and then both checked
// again; each time the window opens again with what was stored.
TEST_F(SettingsWindow, EnterAndOkStoreBothChoices) {
    for (const Tool& tool : kTools) {
        SCOPED_TRACE(tool.name);
        const std::vector<PlayedEvent> events = Play(tool, "settings-window-ok.scn");
        const std::vector<PlayedEvent> pace = StatesOf(events, "chkPaceToCad");
        const std::vector<PlayedEvent> undo = StatesOf(events, "chkUndoGroup");
        ASSERT_EQ(pace.size(), 3u);
        ASSERT_EQ(undo.size(), 3u);
        EXPECT_TRUE(Checked(pace[1]) && Checked(undo[1])) << "opened again after Enter";
        EXPECT_TRUE(!Checked(pace[2]) && Checked(undo[2])) << "opened again after OK";
        EXPECT_TRUE(OfKind(events, "error").empty());
        const std::map<std::string, std::string> stored = Section(OutIni(), "SendToCad");
        EXPECT_EQ(stored, (std::map<std::string, std::string>{{"PaceToCad", "1"}, {"UndoGroup", "1"}}));
    }
}

// A stored value other than "1" opens unchecked; キャンセル, Esc and the close box
// close the window with the boxes checked and leave the file as it was.
TEST_F(SettingsWindow, CancelEscAndTheCloseBoxStoreNothing) {
    const std::string before = ReadBytes(fs::path(KNDR_TEST_DATA) / "forms" / "odd-send-options.ini");
    ASSERT_FALSE(before.empty());
    for (const Tool& tool : kTools) {
        SCOPED_TRACE(tool.name);
        const std::vector<PlayedEvent> events = Play(tool, "settings-window-cancel.scn");
        const std::vector<PlayedEvent> pace = StatesOf(events, "chkPaceToCad");
        const std::vector<PlayedEvent> undo = StatesOf(events, "chkUndoGroup");
        ASSERT_EQ(pace.size(), 1u);
        ASSERT_EQ(undo.size(), 1u);
        EXPECT_FALSE(Checked(pace[0])) << "stored \"2\"";
        EXPECT_FALSE(Checked(undo[0])) << "stored \"yes\"";
        const std::vector<PlayedEvent> states = OfKind(events, "state");
        ASSERT_FALSE(states.empty());
        EXPECT_TRUE(states.back().Has(std::string("\"name\":\"") + tool.mainForm + "\"")) << "the window closed";
        EXPECT_EQ(OutIni(), before);
    }
}

}  // namespace
