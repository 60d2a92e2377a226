// Reading survey fixtures and texts in the reader tests.
#pragma once
#include <filesystem>
#include <string>

#include "fieldplot/main/survey_list.h"

namespace fieldplot_test {

// A path of the test machine as the tool is given it. The headless platform maps
// paths with a drive letter below its own root (as the tools' C:\ paths), so a
// Windows test drops the drive and names the file on the current drive.
[[nodiscard]] std::u16string ToolPath(const std::filesystem::path& path);
// tests/data/fieldplot/<name>
[[nodiscard]] std::u16string DataPath(const std::string& name);
// Loads a fixture with the headless platform's files and code page.
void Load(const std::string& name, fieldplot::SurveyList& list);
// The message of the SurveyFileError that loading the fixture raises ("" when none).
[[nodiscard]] std::u16string LoadError(const std::string& name, fieldplot::SurveyList& list);

}  // namespace fieldplot_test
