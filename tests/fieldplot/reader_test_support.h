// Reading survey fixtures and texts in the reader tests.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "fieldplot/survey/survey_list.h"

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

// Station k is present with this name and these coordinates (a failure names k).
void ExpectStation(const fieldplot::SurveyList& list, int k, std::u16string_view name, double x, double y, double z);

}  // namespace fieldplot_test
