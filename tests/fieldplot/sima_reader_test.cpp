/*
 * Drives the SIMA reader over fixture files and inline texts. Stations land in a SurveyList at the
 * index of their point number, and Capacity is the largest number plus three. Records with the
 * wrong kind or field count are passed over silently. A bad number stops reading with a message
 * that names the file and line. The error cases pre-fill the list to show which failures leave it
 * as it was and which keep the stations read before the failing line.
 */
#include "fieldplot/survey/sima_reader.h"

#include <gtest/gtest.h>

#include "fieldplot/survey/survey_error.h"
#include "reader_test_support.h"

namespace {

using namespace fieldplot;
using fieldplot_test::ExpectStation;
using fieldplot_test::Load;
using fieldplot_test::LoadError;

// Checks that the given index is a gap: not present, no name, all three coordinates zero.
// SCOPED_TRACE adds the index to any failure.
void ExpectEmpty(const SurveyList& list, int k) {
    SCOPED_TRACE(k);
    EXPECT_FALSE(list[k].Present);
    EXPECT_TRUE(list[k].Name.empty());
    EXPECT_EQ(list[k].X, 0);
    EXPECT_EQ(list[k].Y, 0);
    EXPECT_EQ(list[k].Z, 0);
}

TEST(SimaReader, StationsSitAtTheirPointNumbersWithGapsLeftEmpty) {
    SurveyList list;
    Load("gaps.sim", list);
    EXPECT_EQ(list.FileKind, u"sim");
    EXPECT_EQ(list.Count(), 12);     // the last A01 record read
    EXPECT_EQ(list.Capacity(), 15);  // largest number + 3
    ExpectStation(list, 1, u"BM1", 100, 200, 10.5);
    ExpectStation(list, 2, u"No.2", 110.25, 205.125, 11);
    ExpectStation(list, 5, u"杭5", 130, 220, 0);  // five fields: no height
    ExpectStation(list, 12, u"No.5", -1234.567, 5678.9, 12.3);
    for (int k : {0, 3, 4, 6, 7, 8, 9, 10, 11}) {
        ExpectEmpty(list, k);  // 6 had eight fields and was passed over
    }
}

// Numbers read out of order still land at 3, 4 and 9, and Capacity 12 is 9 + 3.
TEST(SimaReader, UnorderedNumbersFitAndCountIsTheLargest) {
    SurveyList list;
    Load("unordered.sim", list);
    EXPECT_EQ(list.Capacity(), 12);
    EXPECT_EQ(list.Count(), 9);
    ExpectStation(list, 3, u"P3", 3, 30, 0.3);
    ExpectStation(list, 4, u"P4", 4, 40, 0.4);
    ExpectStation(list, 9, u"P9", 9, 90, 0.9);
    EXPECT_EQ(Get_Search(list, u"P9"), 9);
}

TEST(SimaReader, ByteOrderMarkSelectsUtf8) {
    SurveyList list;
    Load("bom_utf8.sim", list);
    EXPECT_EQ(list.Count(), 2);
    ExpectStation(list, 1, u"測点Ａ", 1.5, 2.25, 3.125);
    ExpectStation(list, 2, u"測点Ｂ", 4, 5, 6);
}

struct LineCase {
    const char16_t* text;
    int count;
    int k;  // the station to check (0: none)
    const char16_t* name;
    double x, y, z;
};

class SimaLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(SimaLineTest, RecordsAreTakenOrPassedOver) {
    const LineCase& c = GetParam();
    SurveyList list;
    // ReadSima takes the text directly; the second argument is the name that error messages quote.
    ReadSima(c.text, u"t.sim", list);
    EXPECT_EQ(list.Count(), c.count);
    if (c.k > 0) {
        ExpectStation(list, c.k, c.name, c.x, c.y, c.z);
    }
}

// Blanks around fields are trimmed, but a blank inside an unquoted name stays. Five fields leave
// the height at 0. Four or eight fields, a lower-case record kind, or no A01 at all take nothing
// and leave Count at 1.
INSTANTIATE_TEST_SUITE_P(
    SimaReader,
    SimaLineTest,
    ::testing::Values(LineCase{u"A01,12,No.5,-1234.567,5678.9,12.3,", 12, 12, u"No.5", -1234.567, 5678.9, 12.3},
                      LineCase{u"A01, 3 , P3 ,1,2,3", 3, 3, u"P3", 1, 2, 3},     // six fields, blanks around
                      LineCase{u"A01,3,P3,1,2", 3, 3, u"P3", 1, 2, 0},           // five fields
                      LineCase{u"A01,3,P3,,,,", 3, 3, u"P3", 0, 0, 0},           // empty coordinates stay 0
                      LineCase{u"A01,3,\"P 3\",1,2,3,", 3, 3, u"P 3", 1, 2, 3},  // quoted name with a blank
                      LineCase{u"A01,3,P 3,1,2,3,", 3, 3, u"P 3", 1, 2, 3},      // unquoted: a blank stays in the name
                      LineCase{u"A01,3,P3,1,2,3,4,5", 1, 0, u"", 0, 0, 0},       // eight fields
                      LineCase{u"A01,3,P3,1", 1, 0, u"", 0, 0, 0},               // four fields
                      LineCase{u"a01,3,P3,1,2,3,", 1, 0, u"", 0, 0, 0},          // record kind is exact
                      LineCase{u"Z00,x,\r\nA00,\r\nA99,", 1, 0, u"", 0, 0, 0},   // no A01 at all
                      LineCase{u"", 1, 0, u"", 0, 0, 0}));

struct ErrorCase {
    const char16_t* text;
    const char16_t* message;
    int countAfter;  // -1: the list as it was before
};

class SimaErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(SimaErrorTest, BadLinesAreNamedAndEarlierStationsStay) {
    const ErrorCase& c = GetParam();
    SurveyList list;
    // The list starts at Count 4 with a station named old at index 4, so each case shows whether
    // the failure kept the list as it was (-1) or replaced it.
    list.Reset(5);
    list.SetCount(4);
    list[4].Name = u"old";
    try {
        // The full path is passed, yet the messages quote only t.sim.
        ReadSima(c.text, u"C:\\data\\t.sim", list);
        FAIL() << "no error";
    } catch (const SurveyFileError& e) {
        EXPECT_EQ(e.Message(), c.message);
    }
    if (c.countAfter < 0) {
        EXPECT_EQ(list.Count(), 4);
        EXPECT_EQ(list[4].Name, u"old");
    } else {
        EXPECT_EQ(list.Count(), c.countAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SimaReader,
    SimaErrorTest,
    ::testing::Values(
        ErrorCase{u"A01,1,P1,1,2,3,\r\nA01,2,P2,1x,2,3,\r\nA01,3,P3,1,2,3,",
                  u"ファイル「t.sim」の 2 行目：'1x' は有効な数値ではありません。\r\n読み込みはこの行で中止しました。",
                  1},
        ErrorCase{
            u"A01,1,P1,1,2,3,\r\nA01,x2,P2,1,2,3,",
            u"ファイル「t.sim」の 2 行目：'x2' は有効な整数値ではありません。\r\n読み込みはこの行で中止しました。", -1},
        ErrorCase{u"A00,\r\nA01",
                  u"ファイル「t.sim」の 2 行目：項目が足りません（2 項目が必要です）。\r\n"
                  u"読み込みはこの行で中止しました。",
                  -1},
        ErrorCase{u"A01,2000000000,P,1,2,3,",
                  u"ファイル「t.sim」の 1 行目：点番号 2000000000 は扱えません（1 ～ 999999 の番号にして下さい）。\r\n"
                  u"読み込みはこの行で中止しました。",
                  -1},
        ErrorCase{u"A01,0,P,1,2,3,",
                  u"ファイル「t.sim」の 1 行目：点番号 0 は扱えません（1 ～ 999999 の番号にして下さい）。\r\n"
                  u"読み込みはこの行で中止しました。",
                  -1},
        ErrorCase{u"A01,99999999999,P,1,2,3,",
                  u"ファイル「t.sim」の 1 行目：'99999999999' は有効な整数値ではありません。\r\n"
                  u"読み込みはこの行で中止しました。",
                  -1},
        ErrorCase{u"A01,-5,P,1,2,3,",
                  u"ファイル「t.sim」の 1 行目：点番号 -5 は扱えません（1 ～ 999999 の番号にして下さい）。\r\n"
                  u"読み込みはこの行で中止しました。",
                  -1}));

TEST(SimaReader, TheFailingLineLeavesNoHalfReadStation) {
    SurveyList list;
    EXPECT_EQ(
        LoadError("bad_number.sim", list),
        u"ファイル「bad_number.sim」の 3 行目：'1x' は有効な数値ではありません。\r\n読み込みはこの行で中止しました。");
    EXPECT_EQ(list.Count(), 2);
    ExpectStation(list, 2, u"P2", 1, 2, 3);
    ExpectEmpty(list, 3);
    ExpectEmpty(list, 4);
}

TEST(SimaReader, AHugePointNumberIsRefusedBeforeAnyMemoryIsTaken) {
    SurveyList list;
    // Capacity stays 1 and Count 0: the number 2000000000 is refused without the list growing to
    // hold it.
    EXPECT_NE(LoadError("bad_point_number.sim", list).find(u"2 行目：点番号 2000000000"), std::u16string::npos);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 1);
}

}  // namespace
