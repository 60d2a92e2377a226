// Survey files written by other programs: records in any order, names with blanks,
// SIMA content under another extension, header and comment lines, stations
// without a height. Nothing of them is lost or shifted without a word.
#include <gtest/gtest.h>

#include "fieldplot/survey/sima_reader.h"
#include "fieldplot/survey/survey_files.h"
#include "fieldplot/survey/survey_text.h"
#include "fieldplot/survey/survey_writer.h"
#include "platform/headless/services.h"
#include "reader_test_support.h"

namespace {

using namespace fieldplot;
using fieldplot_test::ExpectStation;
using fieldplot_test::Load;
using fieldplot_test::LoadError;

TEST(ForeignFiles, RecordsInDescendingOrderAreAllCounted) {
    SurveyList list;
    Load("foreign/descending.sim", list);
    EXPECT_EQ(list.Count(), 6);  // the highest point number read
    ExpectStation(list, 5, u"T5", 5, 50, 0.5);
    ExpectStation(list, 6, u"T6", 6, 60, 0.6);
    EXPECT_EQ(Get_Search(list, u"T6"), 6);
    // A number the file skips stays a slot that is not Present, yet still counts toward Count.
    EXPECT_FALSE(list[3].Present);
    EXPECT_EQ(SimaLines(list, u"d.sim", {}).size(), 5u + 6u + 1u);  // a save keeps all six
}

// One file name; the blank-name, SIMA-content and no-height suites all use it as their parameter.
struct BlankNameCase {
    const char* file;
};

class BlankNameTest : public ::testing::TestWithParam<BlankNameCase> {};

// The same three stations are expected whether the file is SIMA or comma separated.
TEST_P(BlankNameTest, ABlankInsideANameKeepsTheRecordWhole) {
    SurveyList list;
    Load(std::string("foreign/") + GetParam().file, list);
    ASSERT_EQ(list.Count(), 3);
    ExpectStation(list, 1, u"STORM MH", 100, 200, 3.5);
    ExpectStation(list, 2, u"IP 1", 2, 3, 4);
    ExpectStation(list, 3, u"Q ,1", 4, 5, 6);  // quotes keep working
}

INSTANTIATE_TEST_SUITE_P(ForeignFiles, BlankNameTest,
                         ::testing::Values(BlankNameCase{"blank_names.sim"}, BlankNameCase{"blank_names.csv"}));

class SimaContentTest : public ::testing::TestWithParam<BlankNameCase> {};

TEST_P(SimaContentTest, SimaRecordsAreReadAsSimaWhateverTheExtension) {
    SurveyList list;
    // An empty message means the load raised no error.
    EXPECT_EQ(LoadError(std::string("foreign/") + GetParam().file, list), u"");
    EXPECT_TRUE(list.SimaForm);  // and saved as SIMA again
    // sima_upper.Sim holds two stations; the other two files hold four each.
    ASSERT_EQ(list.Count(), GetParam().file == std::string("sima_upper.Sim") ? 2 : 4);
    ExpectStation(list, 1, u"P1", 1, 2, 3);
}

INSTANTIATE_TEST_SUITE_P(ForeignFiles, SimaContentTest,
                         ::testing::Values(BlankNameCase{"sima_content.dat"}, BlankNameCase{"sima_content.txt"},
                                           BlankNameCase{"sima_upper.Sim"}));

TEST(ForeignFiles, CommentLinesAndAHeaderLineAreSkipped) {
    SurveyList list;
    EXPECT_EQ(LoadError("foreign/header_comments.csv", list), u"");
    // A header line does not make the file count as SIMA.
    EXPECT_FALSE(list.SimaForm);
    ASSERT_EQ(list.Count(), 2);
    ExpectStation(list, 1, u"PR1", 10.5, 20.5, 1.5);
    ExpectStation(list, 2, u"PR2", 11.5, 21.5, 2.5);
}

TEST(ForeignFiles, ABadLineAfterTheHeaderIsStillNamed) {
    SurveyList list;
    std::u16string message = LoadError("foreign/header_then_bad.csv", list);
    // On failure only the message's length is printed; the station read before the bad line stays
    // in the list.
    EXPECT_NE(message.find(u"3 行目：'north' は有効な数値ではありません。"), std::u16string::npos) << message.size();
    EXPECT_EQ(list.Count(), 1);
}

class NoHeightTest : public ::testing::TestWithParam<BlankNameCase> {};

TEST_P(NoHeightTest, AnEmptyHeightIsRememberedAsMissing) {
    SurveyList list;
    Load(std::string("foreign/") + GetParam().file, list);
    int n2 = Get_Search(list, u"N2");
    int z4 = Get_Search(list, u"Z4");
    // Guards the list[n2] lookups below, which need a station that was found.
    ASSERT_GT(n2, 0);
    ExpectStation(list, n2, u"N2", 4, 5, 0);  // Z stays 0 where it is read
    EXPECT_FALSE(list[n2].HasHeight());
    EXPECT_TRUE(list[Get_Search(list, u"H1")].HasHeight());
    EXPECT_TRUE(list[z4].HasHeight());  // a height of 0 is a height
    // The five-field record exists only in the SIMA file, so the CSV case skips it.
    if (list.SimaForm) {
        EXPECT_FALSE(list[Get_Search(list, u"N3")].HasHeight());  // five fields
    }
}

INSTANTIATE_TEST_SUITE_P(ForeignFiles, NoHeightTest,
                         ::testing::Values(BlankNameCase{"no_height.sim"}, BlankNameCase{"no_height.csv"}));

TEST(ForeignFiles, TheWritersLeaveAMissingHeightEmpty) {
    SurveyList list;
    list.Reset(3);
    list[1] = {u"N1", 1, 2, 0, true};
    // H2 keeps a height of 0; N1 is marked as having none, and the writers must tell the two
    // apart.
    list[1].NoHeight = true;
    list[2] = {u"H2", 3, 4, 0, true};
    list.SetCount(2);
    std::vector<std::u16string> csv = CommaSeparatedLines(list);
    // The missing height is written as blanks of the field's width, where a height of 0 is written
    // as 0.000.
    EXPECT_EQ(csv[0], u"N1        ,      1.000000,      2.000000,          ,");
    EXPECT_EQ(csv[1], u"H2        ,      3.000000,      4.000000,     0.000,");
    platform::headless::Cp932CodePage cp;
    SurveyList back;
    // The whole round trip through SIMA lines, CP932 bytes and the reader, so the missing height
    // has to survive both encoding and parsing.
    ReadSima(DecodeSurveyBytes(EncodeSurveyLines(SimaLines(list, u"r.sim", {}), cp), cp), u"r.sim", back);
    EXPECT_FALSE(back[1].HasHeight());
    EXPECT_TRUE(back[2].HasHeight());
}

}  // namespace
