/*
 * Tests loading and saving survey files through headless platform services over a folder made for
 * each test under the current directory. Each test writes raw bytes with Write and calls
 * LoadSurveyFile or SaveSurveyLines with tool-style paths from PathOf. It then checks the list, or
 * reads the bytes back with Read. Text goes through the code page 932 service.
 */
#include "fieldplot/survey/survey_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fieldplot/survey/survey_error.h"
#include "platform/headless/services.h"
#include "platform/text.h"
#include "reader_test_support.h"

namespace {

namespace fs = std::filesystem;
using namespace fieldplot;

class SurveyFilesTest : public ::testing::Test {
protected:
    // On the current drive, as ToolPath needs it.
    fs::path dir = fs::current_path() /
                   (std::string("kndr-survey-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // paths and files come after dir because members are initialized in declaration order, so they
    // are built from the finished folder path.
    platform::headless::PathMap paths{dir};
    platform::headless::LocalFiles files{paths, u"C:\\Kandoria"};
    platform::headless::Cp932CodePage cp;

    void SetUp() override {
        // The folder name comes only from the test name, so removing it first clears whatever an
        // earlier run of the same test left behind.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::u16string PathOf(const std::string& name) { return fieldplot_test::ToolPath(dir / name); }
    void Write(const std::string& name, const std::string& bytes) {
        // The stream is a temporary that is closed at the end of the statement, so the bytes are
        // on disk before the next call reads them.
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) {
        std::ifstream in(dir / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(SurveyFilesTest, TheKindOfTheFileChoosesTheReader) {
    Write("a.sim", "A01,2,P,1,2,3,\r\n");
    Write("b.Sim", "A01,1,P,1,2,3,\r\n");  // another name: Windows folds the case
    SurveyList list;
    LoadSurveyFile(files, cp, PathOf("a.sim"), list);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.FileName, PathOf("a.sim"));
    // The same list is reused, and the second load replaces the two records of the first file, so
    // Count drops to one.
    LoadSurveyFile(files, cp, PathOf("b.Sim"), list);  // the extension's case does not matter
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.FileKind, u"Sim");
    EXPECT_TRUE(list.SimaForm);
}

TEST_F(SurveyFilesTest, AFileBeyondTheCapIsNotRead) {
    // One byte past kMaxSurveyFileBytes is enough for the file to be refused, and the message
    // names only the file part of the path.
    Write("huge.csv", std::string(kMaxSurveyFileBytes + 1, ' '));
    SurveyList list;
    try {
        LoadSurveyFile(files, cp, PathOf("huge.csv"), list);
        FAIL() << "no error";
    } catch (const SurveyFileError& e) {
        EXPECT_EQ(e.Message(),
                  u"ファイル「huge.csv」を読み込めません。\r\n開けないファイルか、16 MB を超えるファイルです。");
    }
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(SurveyFilesTest, SavingWritesTheWholeFileAndLeavesNoTemporaryFile) {
    Write("out.sim", "old data\r\n");
    SaveSurveyLines(files, cp, PathOf("out.sim"), {u"A00,", u"点"});
    EXPECT_EQ(Read("out.sim"), "A00,\r\n\x93\x5f\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(SurveyFilesTest, AFailedSaveSaysSoAndLeavesTheOriginal) {
    Write("keep.csv", "P,1,2,3\r\n");
    // The temporary name is the target name with .kndr-tmp added, so a folder with that name stops
    // the save before the original is replaced.
    fs::create_directories(dir / "keep.csv.kndr-tmp");  // the temporary file cannot be made
    try {
        SaveSurveyLines(files, cp, PathOf("keep.csv"), {u"X,0,0,0,"});
        FAIL() << "no error";
    } catch (const SurveyFileError& e) {
        EXPECT_EQ(e.Message(), u"ファイル「keep.csv」に保存できませんでした。\r\n元のファイルは変更されていません。");
    }
    EXPECT_EQ(Read("keep.csv"), "P,1,2,3\r\n");
}

TEST_F(SurveyFilesTest, SavingIntoAMissingFolderFails) {
    EXPECT_THROW(SaveSurveyLines(files, cp, PathOf("no/such/dir/x.sim"), {u"A99,"}), SurveyFileError);
}

}  // namespace
