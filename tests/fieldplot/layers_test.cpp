// Kandoria2025's folders include only downwards: the windows (main/, section/,
// foundation/, none of another) over session/, over levels/, over survey/; and
// nothing below the windows includes window code (ui/). Read from the sources'
// #include lines, so that a new include across the layers fails here, naming the
// file and the line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each folder of fieldplot/ with its layer; a folder includes from its own or a lower one.
const std::map<std::string, int> kLayers{{"survey", 1}, {"levels", 2},  {"session", 3},
                                         {"main", 4},   {"section", 4}, {"foundation", 4}};

// The fieldplot folder an include names, or "" for another part of the suite.
std::string FieldplotFolder(const std::string& included) {
    const std::string prefix = "fieldplot/";
    if (included.compare(0, prefix.size(), prefix) != 0) {
        return "";
    }
    const size_t slash = included.find('/', prefix.size());
    return slash == std::string::npos ? "" : included.substr(prefix.size(), slash - prefix.size());
}

std::vector<std::string> UpwardIncludes(const fs::path& fieldplot) {
    std::vector<std::string> found;
    for (const auto& [folder, layer] : kLayers) {
        for (const auto& entry : fs::directory_iterator(fieldplot / folder)) {
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                const std::string directive = "#include \"";
                if (line.compare(0, directive.size(), directive) != 0) {
                    continue;
                }
                const std::string included =
                    line.substr(directive.size(), line.find('"', directive.size()) - directive.size());
                const std::string target = FieldplotFolder(included);
                const auto it = kLayers.find(target);
                const bool windowCode = layer < 4 && included.compare(0, 3, "ui/") == 0;
                const bool upward = it != kLayers.end() && target != folder && it->second >= layer;
                if (windowCode || upward) {
                    found.push_back(folder + "/" + entry.path().filename().string() + ":" + std::to_string(number) +
                                    " " + included);
                }
            }
        }
    }
    return found;
}

TEST(FieldplotLayers, IncludesPointDownOnly) {
    const fs::path fieldplot = fs::path(KNDR_TEST_DATA) / ".." / ".." / "fieldplot";
    if (fs::absolute(fs::path(KNDR_TEST_DATA)).has_root_name()) {
        GTEST_SKIP() << "the sources on a drive letter are not reachable from the Windows build";
    }
    ASSERT_TRUE(fs::is_directory(fieldplot / "survey")) << fieldplot;
    EXPECT_EQ(UpwardIncludes(fieldplot), std::vector<std::string>{});
}

}  // namespace
