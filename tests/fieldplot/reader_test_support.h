// Reading survey fixtures and texts in the reader tests.
#pragma once
#include <string>

#include "fieldplot/main/survey_list.h"

namespace fieldplot_test {

// tests/data/fieldplot/<name>
[[nodiscard]] std::u16string DataPath(const std::string& name);
// Loads a fixture with the headless platform's files and code page.
void Load(const std::string& name, fieldplot::SurveyList& list);
// The message of the SurveyFileError that loading the fixture raises ("" when none).
[[nodiscard]] std::u16string LoadError(const std::string& name, fieldplot::SurveyList& list);

}  // namespace fieldplot_test
