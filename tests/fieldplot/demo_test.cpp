// The demo scenario of Kandoria2025 runs to its end in the session runner and
// draws what it says: every station with name and height, a circle, a square and
// a polyline.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fieldplot/kandoria2025_tool.h"
#include "main_session.h"
#include "play/runner.h"

namespace {

namespace fs = std::filesystem;

size_t Count(const std::string& text, const std::string& piece) {
    size_t n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
        ++n;
    }
    return n;
}

TEST(Demo, TheScenarioRunsAndDrawsTheRoute) {
    fs::path root = fieldplot_test::TestRoot();
    play::RunOptions options;
    options.scenario = fs::path(KNDR_TEST_DATA).parent_path().parent_path() / "samples" / "demo" / "Kandoria2025.scn";
    if (fs::absolute(options.scenario).has_root_name()) {
        // The runner hands the tool the scenario's files by absolute path; one with a
        // drive letter is taken for the tool's own C:\ view and mapped below the root.
        GTEST_SKIP() << "scenario files on a drive letter are not reachable headless";
    }
    options.transcript = root / "demo.jsonl";
    options.root = root / "session";
    fs::create_directories(*options.root);
    play::ToolRegistry tools{{"Kandoria2025", [](ui::Application& app) { fieldplot::StartTool(app); }}};
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(play::RunScenario(options, tools, out, err), 0) << err.str();
    std::ifstream in(*options.transcript, std::ios::binary);
    std::string jsonl(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(Count(jsonl, "\"text\":\"_POINT\\r"), 94u);  // every station of the sample
    EXPECT_EQ(Count(jsonl, "-TEXT\\rJ\\rBL\\r"), 94u);
    EXPECT_NE(jsonl.find("\"text\":\"_CIRCLE\\r12907000,-34425000\\rD\\r4000\\r\""), std::string::npos);
    EXPECT_NE(jsonl.find("\"text\":\"_rectang\\r12930000,-34440000\\r12928000,-34442000\\r\""), std::string::npos);
    EXPECT_NE(jsonl.find("\"text\":\"_PLine\\r12843000,-34517000\\r12870000,-34480000\\r12907000,-34425000\\r"
                         "12930000,-34440000\\r12958000,-34325000\\r\\r\""),
              std::string::npos);
    EXPECT_EQ(Count(jsonl, "\"ev\":\"error\""), 0u);
    EXPECT_EQ(Count(jsonl, "\"ev\":\"message\""), 0u);
    std::error_code ec;
    fs::remove_all(root, ec);
}

}  // namespace
