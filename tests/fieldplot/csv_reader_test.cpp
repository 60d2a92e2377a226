#include "fieldplot/survey/csv_reader.h"

#include <gtest/gtest.h>

#include "fieldplot/survey/survey_error.h"
#include "reader_test_support.h"

namespace {

using namespace fieldplot;
using fieldplot_test::ExpectStation;
using fieldplot_test::Load;
using fieldplot_test::LoadError;

TEST(CsvReader, QuotedNamesBlankLinesAndAnUnquotedBlank) {
    SurveyList list;
    Load("quoted.csv", list);
    EXPECT_EQ(list.FileKind, u"csv");
    EXPECT_EQ(list.Count(), 4);  // the two blank lines take no number
    ExpectStation(list, 1, u"P 1", 100, 200, 3);
    ExpectStation(list, 2, u"Say \"Hi\"", 1.5, 2.5, 3.5);  // fields after the fourth ignored
    ExpectStation(list, 3, u"P 2", 10, 20, 30);            // a blank inside a name stays
    ExpectStation(list, 4, u"測点名", 1, 2, 3);
}

TEST(CsvReader, Utf16ByteOrderMarksInEitherByteOrder) {
    for (const char* name : {"bom_utf16le.csv", "bom_utf16be.csv"}) {
        SCOPED_TRACE(name);
        SurveyList list;
        Load(name, list);
        EXPECT_EQ(list.Count(), 2);
        ExpectStation(list, 1, u"北1", 1, 2, 3);
        ExpectStation(list, 2, u"南2", 4, 5, 6);
    }
}

TEST(CsvReader, EveryOtherExtensionIsReadAsCommaSeparated) {
    SurveyList list;
    ReadCommaSeparated(u"P1,100,200,3\r\n\r\nP2, 1 , 2 , 3 ,", u"x.dat", list);
    EXPECT_EQ(list.Count(), 2);
    ExpectStation(list, 1, u"P1", 100, 200, 3);
    ExpectStation(list, 2, u"P2", 1, 2, 3);
    EXPECT_FALSE(list[0].Present);
}

struct ErrorCase {
    const char16_t* text;
    const char16_t* message;
    int countAfter;
};

class CsvErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(CsvErrorTest, BadLinesAreNamedAndEarlierStationsStay) {
    const ErrorCase& c = GetParam();
    SurveyList list;
    try {
        ReadCommaSeparated(c.text, u"/data/t.csv", list);
        FAIL() << "no error";
    } catch (const SurveyFileError& e) {
        EXPECT_EQ(e.Message(), c.message);
    }
    EXPECT_EQ(list.Count(), c.countAfter);
    if (c.countAfter + 1 < list.Capacity()) {
        EXPECT_FALSE(list[c.countAfter + 1].Present);  // the failing line left nothing behind
    }
}

INSTANTIATE_TEST_SUITE_P(
    CsvReader,
    CsvErrorTest,
    ::testing::Values(
        ErrorCase{
            u"P1,1,2,3\r\nP2,1,2\r\nP3,1,2,3",
            u"ファイル「t.csv」の 2 行目：項目が足りません（4 項目が必要です）。\r\n読み込みはこの行で中止しました。",
            1},
        ErrorCase{u"P1,1,2,3\r\nP2,,2,3",
                  u"ファイル「t.csv」の 2 行目：'' は有効な数値ではありません。\r\n"
                  u"読み込みはこの行で中止しました。",
                  1},  // missing X
        ErrorCase{u"\r\n\r\nP1,1,a,3",
                  u"ファイル「t.csv」の 3 行目：'a' は有効な数値ではありません。\r\n"
                  u"読み込みはこの行で中止しました。",
                  0},
        ErrorCase{u"名前,X,Y,Z\r\nP1,1,2,3\r\nP2,1,Y,3",
                  u"ファイル「t.csv」の 3 行目：'Y' は有効な数値ではありません。\r\n"
                  u"読み込みはこの行で中止しました。",
                  1}));  // a heading line is skipped, a later bad line is not

TEST(CsvReader, FixtureWithTooFewFields) {
    SurveyList list;
    EXPECT_EQ(LoadError("too_few.csv", list),
              u"ファイル「too_few.csv」の 2 行目：項目が足りません（4 "
              u"項目が必要です）。\r\n読み込みはこの行で中止しました。");
    EXPECT_EQ(list.Count(), 1);
}

}  // namespace

// What 開く takes for the comma form whatever the extension: the first station line,
// after blank and comment lines and one header line, has a name, X, Y and a height
// field with X and Y numbers. SIMA records never do (a number, then a name).
struct FormCase {
    const char16_t* text;
    bool commaForm;
};

class CommaFormTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(CommaFormTest, TheFirstStationLineTells) {
    EXPECT_EQ(LooksLikeCommaForm(GetParam().text), GetParam().commaForm);
}

INSTANTIATE_TEST_SUITE_P(
    CsvReader,
    CommaFormTest,
    ::testing::Values(FormCase{u"B1        ,      0.000000,      0.000000,    10.000,\r\n", true},
                      FormCase{u"P1,1,2,\r\n", true},  // a station without a height
                      FormCase{u"\r\n# exported\r\n; note\r\nName,North,East,Height\r\nPR1,10.5,20.5,1.5\r\n", true},
                      FormCase{u"A01,1,P1,1.0,2.0,3.0,\r\n", false},
                      FormCase{u"G00,01,route,\r\nA01,1,P1,1,2,3,\r\n", false},
                      FormCase{u"B01,1,P1,1,2,\r\n", false},
                      FormCase{u"P1,1,2\r\n", false},  // too few fields: no station of this form
                      FormCase{u"Name,North,East,Height\r\n", false},
                      FormCase{u"", false}));
