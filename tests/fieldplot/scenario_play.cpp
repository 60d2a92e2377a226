#include "scenario_play.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "fieldplot/kandoria2025_tool.h"
#include "play/runner.h"

namespace fieldplot_test {

namespace fs = std::filesystem;

size_t Count(const std::string& text, const std::string& piece) {
    size_t n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
        ++n;
    }
    return n;
}

std::string PlayScenario(const fs::path& scenario, const fs::path& root) {
    play::RunOptions options;
    options.scenario = scenario;
    options.iniOut = root / "out.ini";
    if (fs::absolute(options.scenario).has_root_name()) {
        return {};
    }
    options.transcript = root / "demo.jsonl";
    options.root = root / "session";
    fs::create_directories(*options.root);
    play::ToolRegistry tools{{"Kandoria2025", [](ui::Application& app) { fieldplot::StartTool(app); }}};
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(play::RunScenario(options, tools, out, err), 0) << err.str();
    std::ifstream in(*options.transcript, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace fieldplot_test
