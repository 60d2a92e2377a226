/*
 * Plays scenario files below tests/data through the session runner, with the Kandoria2025 tool
 * registered, and provides the fixture that runs each test in a folder of its own. A scenario path
 * whose absolute form has a root name plays to an empty transcript. SetUp skips such builds before
 * any body runs, and PlayData fails on an empty transcript. TearDown removes the folder and
 * ignores any error.
 */
#include "scenario_play.h"

#include <gtest/gtest.h>

#include "fieldplot/kandoria2025_tool.h"
#include "main_session.h"
#include "tests/support/scenario_transcript.h"

namespace fieldplot_test {

namespace fs = std::filesystem;

size_t Count(const std::string& text, const std::string& piece) {
    size_t n = 0;
    // Each search restarts one past the last match, so overlapping pieces count: "aaa" holds "aa"
    // twice.
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
        ++n;
    }
    return n;
}

std::string PlayScenario(const fs::path& scenario, const fs::path& root) {
    if (fs::absolute(scenario).has_root_name()) {
        return {};
    }
    const play::ToolRegistry tools{{"Kandoria2025", [](ui::Application& app) { fieldplot::StartTool(app); }}};
    return kndr_test::PlayScenarioTranscript(scenario, root, tools);
}

void ScenarioTest::SetUp() {
    root = TestRoot();
    if (fs::absolute(fs::path(KNDR_TEST_DATA)).has_root_name()) {
        GTEST_SKIP() << "scenario files on a drive letter are not reachable headless";
    }
}

void ScenarioTest::TearDown() {
    std::error_code ec;
    fs::remove_all(root, ec);
}

void ScenarioTest::PlayData(const fs::path& relative) {
    jsonl = PlayScenario(fs::path(KNDR_TEST_DATA) / relative, root);
    ASSERT_FALSE(jsonl.empty()) << relative;
}

}  // namespace fieldplot_test
