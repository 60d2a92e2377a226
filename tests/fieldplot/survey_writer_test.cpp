/*
 * Tests the survey writers. SimaLines builds header lines, one A01 record for each index from 1 to
 * Count, and a closing A99 line. CommaSeparatedLines gives one record per station and no header.
 * The round trips encode the lines in code page 932, decode them and run the matching reader, so
 * number formats, name quoting and gaps are checked against what the readers accept.
 */
#include "fieldplot/survey/survey_writer.h"

#include <gtest/gtest.h>

#include "fieldplot/survey/csv_reader.h"
#include "fieldplot/survey/sima_reader.h"
#include "fieldplot/survey/survey_text.h"
#include "platform/headless/services.h"

namespace {

using namespace fieldplot;
using Lines = std::vector<std::u16string>;

// Year, month, day, hour, minute, second; the header shows them as 2025/1/5 and 9:05:03, padding
// only minutes and seconds to two digits.
const platform::LocalDateTime kSaved{2025, 1, 5, 9, 5, 3};

// Index 0 stays empty, so Reset takes a capacity one larger than the points, and SetCount marks 1
// to n as used.
SurveyList Stations(std::initializer_list<SurveyPoint> points) {
    SurveyList list;
    list.Reset(static_cast<int>(points.size()) + 1);
    int i = 0;
    for (const SurveyPoint& p : points) {
        list[++i] = p;
    }
    list.SetCount(i);
    return list;
}

TEST(SurveyWriter, SimaRecordLayout) {
    SurveyList list;
    list.Reset(8);
    list[7] = {u"P7", 1234.5, -56.25, 3.1, true, false};
    list.SetCount(7);
    Lines lines = SimaLines(list, u"C:\\data\\route.sim", kSaved);
    // Five header lines, one record for each index 1 to 7 including the six unset ones, and the
    // A99 line: 13 in all.
    ASSERT_EQ(lines.size(), 5u + 7u + 1u);
    // lines[11] holds index 7. The index is right-aligned in 5 characters and the name padded to
    // 10. X and Y take 14 characters with six decimals, and Z takes 10 with three.
    EXPECT_EQ(lines[5 + 6], u"A01,    7,P7        ,   1234.500000,    -56.250000,     3.100,");
    // gaps are written too, with empty names and zeros
    EXPECT_EQ(lines[5], u"A01,    1,          ,      0.000000,      0.000000,     0.000,");
}

TEST(SurveyWriter, SimaHeaderAndClosingLine) {
    SurveyList list = Stations({{u"A", 1, 2, 3, true, false}});
    Lines lines = SimaLines(list, u"C:\\data\\route.sim", kSaved);
    // The G00 line carries the file name without folder or extension.
    EXPECT_EQ(lines, (Lines{
                         u"Z00,******************　SIMA-FORMAT　DATA　*******************,",
                         u"Z00,Kandoria2023,2025/1/5,9:05:03,",
                         u"G00,01,route",
                         u"Z00,**********************　座標データ　**********************,",
                         u"A00,",
                         u"A01,    1,A         ,      1.000000,      2.000000,     3.000,",
                         u"A99,",
                     }));
}

TEST(SurveyWriter, HeaderLinesAreRejoinedSoABlankInTheFileNameSplitsIt) {
    // Two-digit months, days and hours are written as they are.
    Lines lines = SimaLines(Stations({}), u"/home/u/my route.sim", {2025, 12, 31, 23, 59, 9});
    EXPECT_EQ(lines[1], u"Z00,Kandoria2023,2025/12/31,23:59:09,");
    EXPECT_EQ(lines[2], u"G00,01,my,route");
    // An empty list still gives the four header lines, A00 and A99.
    EXPECT_EQ(lines.size(), 6u);
}

TEST(SurveyWriter, LongNamesAreNotPaddedNorCut) {
    SurveyList list =
        Stations({{u"ABCDEFGHIJKL", 1, 2, 3, true, false}, {u"測点１２３４５６７８", 0, 0, 0, true, false}});
    Lines lines = CommaSeparatedLines(list);
    // Names over ten characters are written whole, which moves the later columns to the right.
    EXPECT_EQ(lines, (Lines{u"ABCDEFGHIJKL,      1.000000,      2.000000,     3.000,",
                            u"測点１２３４５６７８,      0.000000,      0.000000,     0.000,"}));
}

TEST(SurveyWriter, CommaSeparatedHasNoHeader) {
    SurveyList list = Stations({{u"P1", -10.1234567, 20, 1.2345, true, false}});
    // -10.1234567 rounds to -10.123457 at six decimals, and 1.2345 rounds to 1.235 at three.
    EXPECT_EQ(CommaSeparatedLines(list), (Lines{u"P1        ,    -10.123457,     20.000000,     1.235,"}));
}

struct NumberCase {
    double value;
    const char16_t* coordinate;
    const char16_t* height;
};

class NumberFormTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberFormTest, SixAndThreeDecimals) {
    EXPECT_EQ(FormatCoordinate(GetParam().value), GetParam().coordinate);
    EXPECT_EQ(FormatHeight(GetParam().value), GetParam().height);
}

// Neither form pads. A result that rounds to zero loses its minus sign, so -0.0001 keeps it at six
// decimals but not at three.
INSTANTIATE_TEST_SUITE_P(SurveyWriter,
                         NumberFormTest,
                         ::testing::Values(NumberCase{0, u"0.000000", u"0.000"},
                                           NumberCase{-0.0, u"0.000000", u"0.000"},
                                           NumberCase{-0.0000001, u"0.000000", u"0.000"},
                                           NumberCase{-0.0001, u"-0.000100", u"0.000"},
                                           NumberCase{12.3456, u"12.345600", u"12.346"},
                                           NumberCase{-34523.39, u"-34523.390000", u"-34523.390"},
                                           NumberCase{1234567.1234567, u"1234567.123457", u"1234567.123"},
                                           // exact halves go away from zero, as the drawn labels do
                                           NumberCase{12.0625, u"12.062500", u"12.063"},
                                           NumberCase{1.0078125, u"1.007813", u"1.008"},
                                           NumberCase{-0.0625, u"-0.062500", u"-0.063"},
                                           // the decimal as written (15 digits), not the binary value just below it
                                           NumberCase{-5.0000005, u"-5.000001", u"-5.000"},
                                           NumberCase{1.0005, u"1.000500", u"1.001"}));

TEST(SurveyWriter, SimaRoundTripKeepsNumbersNamesAndGaps) {
    SurveyList list;
    list.Reset(6);
    // Index 3 is never set but lies within Count 4, so it is written as a gap.
    list[1] = {u"BM1", -34523.39, 12837.639, 47.857, true, false};
    list[2] = {u"測点２", 0.1234564, -0.5, 0, true, false};
    list[4] = {u"No.4", 1, 2, 3, true, false};
    list.SetCount(4);
    platform::headless::Cp932CodePage cp;
    std::string bytes = EncodeSurveyLines(SimaLines(list, u"r.sim", kSaved), cp);
    SurveyList back;
    ReadSima(DecodeSurveyBytes(bytes, cp), u"r.sim", back);
    ASSERT_EQ(back.Count(), 4);
    EXPECT_EQ(back[1].Name, u"BM1");
    EXPECT_DOUBLE_EQ(back[1].X, -34523.39);
    EXPECT_DOUBLE_EQ(back[1].Y, 12837.639);
    EXPECT_DOUBLE_EQ(back[1].Z, 47.857);
    EXPECT_EQ(back[2].Name, u"測点２");
    // 0.1234564 comes back as 0.123456 because the record holds six decimals.
    EXPECT_DOUBLE_EQ(back[2].X, 0.123456);
    // the gap comes back as a record with an empty name (it was written)
    EXPECT_TRUE(back[3].Present);
    EXPECT_TRUE(back[3].Name.empty());
    EXPECT_EQ(back[4].Name, u"No.4");
}

TEST(SurveyWriter, CommaSeparatedRoundTrip) {
    SurveyList list = Stations({{u"P1", 1.5, 2.25, 3.125, true, false}, {u"杭２", -7, 8, -9.5, true, false}});
    platform::headless::Cp932CodePage cp;
    std::string bytes = EncodeSurveyLines(CommaSeparatedLines(list), cp);
    // The last line ends with CRLF as well.
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    SurveyList back;
    ReadCommaSeparated(DecodeSurveyBytes(bytes, cp), u"r.csv", back);
    ASSERT_EQ(back.Count(), 2);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(back[i].Name, list[i].Name);
        EXPECT_DOUBLE_EQ(back[i].X, list[i].X);
        EXPECT_DOUBLE_EQ(back[i].Y, list[i].Y);
        EXPECT_DOUBLE_EQ(back[i].Z, list[i].Z);
    }
}

// A name that holds a comma or a double quote is quoted as the reader expects, so
// the columns stay in place; the others are written bare as before.
TEST(SurveyWriter, CommaSeparatedQuotesNamesWithCommasOrQuotes) {
    SurveyList list = Stations({{u"A,B", 1.5, 2.25, 3.125, true, false},
                                {u"say \"hi\"", -7, 8, -9.5, true, false},
                                {u"P1", 1, 2, 3, true, false}});
    Lines lines = CommaSeparatedLines(list);
    // A quoted name doubles each inner quote and is padded after the closing quote to the
    // ten-character width; "A,B" with its quotes is 5 characters, plus 5 blanks.
    EXPECT_EQ(lines[0], u"\"A,B\"     ,      1.500000,      2.250000,     3.125,");
    // The quoted form here is 12 characters, past the width, so no padding follows.
    EXPECT_EQ(lines[1], u"\"say \"\"hi\"\"\",     -7.000000,      8.000000,    -9.500,");
    EXPECT_EQ(lines[2], u"P1        ,      1.000000,      2.000000,     3.000,");
}

// "A,B" written, encoded, read back: one station named A,B with its own numbers.
TEST(SurveyWriter, ANameWithACommaRoundTripsThroughTheCommaSeparatedForm) {
    SurveyList list = Stations(
        {{u"A,B", 1.5, 2.25, 3.125, true, false}, {u"C\"D", -7, 8, -9.5, true, false}, {u"E", 4, 5, 6, true, false}});
    platform::headless::Cp932CodePage cp;
    SurveyList back;
    ReadCommaSeparated(DecodeSurveyBytes(EncodeSurveyLines(CommaSeparatedLines(list), cp), cp), u"r.csv", back);
    ASSERT_EQ(back.Count(), 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(back[i].Name, list[i].Name);
        // Exact equality is used because every value has few enough decimals to come back bit for
        // bit.
        EXPECT_EQ(back[i].X, list[i].X);
        EXPECT_EQ(back[i].Y, list[i].Y);
        EXPECT_EQ(back[i].Z, list[i].Z);
    }
}

// SIMA records are written bare: a name with a comma cannot be held, and the
// station is named so that the save can be refused.
TEST(SurveyWriter, TheFirstNameSimaCannotHold) {
    // StationNotSima gives the index of the first name that holds a comma, or 0 if none does. A
    // double quote alone does not count.
    EXPECT_EQ(StationNotSima(Stations({{u"P1", 1, 2, 3, true, false}, {u"say \"hi\"", 1, 2, 3, true, false}})), 0);
    EXPECT_EQ(StationNotSima(Stations(
                  {{u"P1", 1, 2, 3, true, false}, {u"A,B", 1, 2, 3, true, false}, {u"C,D", 1, 2, 3, true, false}})),
              2);
    EXPECT_EQ(StationNotSima(SurveyList{}), 0);
}

}  // namespace
