/*
 * Loads survey fixtures through the headless platform and checks stations for the reader tests.
 * DataPath builds a fixture path from KNDR_TEST_DATA and ToolPath turns it into the tool's form.
 * Load reads the fixture into a list, and LoadError returns the message of the SurveyFileError
 * raised, or an empty string when none is raised.
 */
#include "reader_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "fieldplot/survey/survey_error.h"
#include "fieldplot/survey/survey_files.h"
#include "platform/headless/services.h"
#include "platform/text.h"

namespace fieldplot_test {

// A path with a drive letter loses it, so C:\data\x.sim becomes \data\x.sim; other paths pass
// unchanged.
std::u16string ToolPath(const std::filesystem::path& path) {
    std::string p = path.string();
    if (p.size() >= 2 && p[1] == ':') {
        p.erase(0, 2);
    }
    return platform::FromUtf8(p);
}

std::u16string DataPath(const std::string& name) {
    return ToolPath(std::filesystem::path(KNDR_TEST_DATA) / "fieldplot" / name);
}

void Load(const std::string& name, fieldplot::SurveyList& list) {
    // The tool's paths are mapped below the system temp directory, and the file is decoded with
    // the Cp932CodePage object.
    platform::headless::PathMap paths(std::filesystem::temp_directory_path());
    platform::headless::LocalFiles files(paths, u"C:\\Kandoria");
    platform::headless::Cp932CodePage cp;
    fieldplot::LoadSurveyFile(files, cp, DataPath(name), list);
}

std::u16string LoadError(const std::string& name, fieldplot::SurveyList& list) {
    try {
        Load(name, list);
    } catch (const fieldplot::SurveyFileError& e) {
        return e.Message();
    }
    return {};
}

// SCOPED_TRACE adds k to every failure below, and EXPECT_DOUBLE_EQ lets each coordinate differ
// only by a few units in the last place.
void ExpectStation(const fieldplot::SurveyList& list, int k, std::u16string_view name, double x, double y, double z) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(list[k].Present);
    EXPECT_EQ(list[k].Name, name);
    EXPECT_DOUBLE_EQ(list[k].X, x);
    EXPECT_DOUBLE_EQ(list[k].Y, y);
    EXPECT_DOUBLE_EQ(list[k].Z, z);
}

}  // namespace fieldplot_test
