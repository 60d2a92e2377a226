// Two ways to the same foundation input, played as scenarios (tests/data/foundation)
// in the session runner: the drawing of the detour must be the drawing of the direct
// way, send by send.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fieldplot/kandoria2025_tool.h"
#include "play/runner.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

struct Played {
    Lines sends;     // the transcript lines of the sends, in order
    Lines messages;  // the transcript lines of the message boxes
    size_t errors = 0;
};

Played Play(const char* name) {
    kndr_test::TempFolder folder("kndr-foundation-scenario-");
    play::RunOptions options;
    options.scenario = fs::path(KNDR_TEST_DATA) / "foundation" / name;
    options.transcript = folder.Path() / "transcript.jsonl";
    options.root = folder.Path() / "session";
    fs::create_directories(*options.root);
    play::ToolRegistry tools{{"Kandoria2025", [](ui::Application& app) { fieldplot::StartTool(app); }}};
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(play::RunScenario(options, tools, out, err), 0) << name << ": " << err.str();
    Played played;
    std::ifstream in(*options.transcript, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("{\"ev\":\"send\"")) {
            played.sends.push_back(line);
        } else if (line.starts_with("{\"ev\":\"message\"")) {
            played.messages.push_back(line);
        } else if (line.starts_with("{\"ev\":\"error\"")) {
            ++played.errors;
        }
    }
    return played;
}

void ExpectSameSends(const Played& direct, const Played& detour) {
    ASSERT_FALSE(direct.sends.empty());
    EXPECT_EQ(detour.sends.size(), direct.sends.size());
    for (size_t i = 0; i < direct.sends.size() && i < detour.sends.size(); ++i) {
        EXPECT_EQ(detour.sends[i], direct.sends[i]) << "send " << i + 1;
    }
}

// A refused "プロット" opens page 2 on the leg it names; Back and Next must not
// carry page 3's boxes (the scale, the last leg's rows) into FL or that leg.
TEST(KisoScenarios, BackAfterARefusalDrawsTheDirectInput) {
    const Played direct = Play("face-direct.scn");
    const Played detour = Play("face-back-after-refusal.scn");
    EXPECT_TRUE(direct.messages.empty());
    ASSERT_EQ(detour.messages.size(), 1u);
    EXPECT_NE(detour.messages[0].find("基礎条件を正しく入力して下さい。"), std::string::npos);
    EXPECT_EQ(direct.errors + detour.errors, 0u);
    ExpectSameSends(direct, detour);
}

// Enter in leg a's last box shows leg b as its button does: 0.000 for its own 片継
// and ポスト継, leg a's other dimensions.
TEST(KisoScenarios, EnterToTheNextLegDrawsWhatItsButtonDraws) {
    const Played byButton = Play("plan-legs-by-button.scn");
    const Played byEnter = Play("plan-legs-by-enter.scn");
    EXPECT_TRUE(byButton.messages.empty());
    EXPECT_TRUE(byEnter.messages.empty());
    EXPECT_EQ(byButton.errors + byEnter.errors, 0u);
    ExpectSameSends(byButton, byEnter);
}

}  // namespace
