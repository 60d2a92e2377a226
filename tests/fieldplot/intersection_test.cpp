// The crossing of a base line with a surveyed line: position, height on either side
// of the surveyed stations, parallel lines, the name and the room of the new station.
#include "fieldplot/levels/intersection.h"

#include <gtest/gtest.h>

#include <cmath>

#include <optional>
#include <string>
#include <vector>

#include "cadlink/geometry.h"
#include "platform/whole_number.h"

namespace fieldplot {
namespace {

SurveyPoint At(double x, double y, double z = 0) {
    SurveyPoint p;
    p.X = x;
    p.Y = y;
    p.Z = z;
    p.Present = true;
    return p;
}

struct KoutenCase {
    const char* name;
    SurveyPoint base1, base2, cross1, cross2;
    std::optional<KoutenPoint> expected;
};

void PrintTo(const KoutenCase& c, std::ostream* os) {
    *os << c.name;
}

class KoutenTest : public ::testing::TestWithParam<KoutenCase> {};

TEST_P(KoutenTest, CrossingAndHeight) {
    const KoutenCase& c = GetParam();
    EXPECT_EQ(Danmen_Kouten(c.base1, c.base2, c.cross1, c.cross2), c.expected);
}

// The base line runs east along X 0 from Y 0 to Y 10 unless a case says otherwise.
INSTANTIATE_TEST_SUITE_P(
    Lines,
    KoutenTest,
    ::testing::Values(
        KoutenCase{"BetweenTheStations", At(0, 0), At(0, 10), At(-5, 5, 10), At(5, 5, 12), KoutenPoint{0, 5, 11}},
        KoutenCase{"BeforeTheFirstStation", At(0, 0), At(0, 10), At(5, 5, 12), At(15, 5, 14), KoutenPoint{0, 5, 11}},
        KoutenCase{"BeyondTheSecondStation", At(0, 0), At(0, 10), At(-15, 5, 10), At(-5, 5, 12), KoutenPoint{0, 5, 13}},
        KoutenCase{"OnTheFirstStation", At(0, 0), At(0, 10), At(0, 4, 7.25), At(8, 4, 9), KoutenPoint{0, 4, 7.25}},
        // the base line beyond its own stations still counts
        KoutenCase{"OutsideTheBaseStations", At(0, 0), At(0, 10), At(-2, 30, 20), At(2, 30, 21),
                   KoutenPoint{0, 30, 20.5}},
        // a diagonal base line through (0, 0) and (10, 10), the surveyed line across it
        KoutenCase{"Slanting", At(0, 0), At(10, 10), At(0, 6, 50.2), At(6, 0, 49.5), KoutenPoint{3, 3, 49.85}},
        KoutenCase{"ParallelSameDirection", At(0, 0), At(0, 10), At(3, 0, 1), At(3, 10, 2), std::nullopt},
        KoutenCase{"ParallelOppositeDirection", At(0, 0), At(0, 10), At(3, 10, 1), At(3, 0, 2), std::nullopt},
        KoutenCase{"OppositeAfterRounding", At(0, 0), At(0, 10), At(3, 10, 1), At(3.000000001, 0, 2), std::nullopt}),
    [](const ::testing::TestParamInfo<KoutenCase>& info) { return std::string(info.param.name); });

// Directions rounded to four decimals that lie exactly 180 degrees apart in
// decimals but not in binary (321.009 − 141.009 is 180.00000000000003): the
// surveyed line runs back along the base vector, from a station beside the base
// line. Also the same direction, from the same base vector added.
struct HalfTurnCase {
    const char* name;
    double north, east;   // the base vector B1 → B2
    double sign;          // −1: the surveyed line runs back along it; +1: along it
    bool binaryHalfTurn;  // whether the binary difference of the rounded directions is 180
};

void PrintTo(const HalfTurnCase& c, std::ostream* os) {
    *os << c.name;
}

class HalfTurnTest : public ::testing::TestWithParam<HalfTurnCase> {};

TEST_P(HalfTurnTest, ParallelLinesAddNothing) {
    const HalfTurnCase& c = GetParam();
    SurveyPoint b1 = At(0, 0);
    SurveyPoint b2 = At(c.north, c.east);
    SurveyPoint c1 = At(12.5, 40.25, 10);
    SurveyPoint c2 = At(12.5 + c.sign * c.north, 40.25 + c.sign * c.east, 12);
    double thetaA = cadlink::RoundHalfAway(cadlink::AzimuthDeg(b2.Y - b1.Y, b2.X - b1.X), 4);
    double thetaB = cadlink::RoundHalfAway(cadlink::AzimuthDeg(c2.Y - c1.Y, c2.X - c1.X), 4);
    // the case is what it says: the directions, written in decimals, are equal or 180 apart
    ASSERT_EQ(platform::RoundedWhole<long long>(std::fabs(thetaA - thetaB) * 10000), c.sign < 0 ? 1800000 : 0);
    ASSERT_EQ(std::fabs(thetaA - thetaB) == 180, c.binaryHalfTurn) << thetaA << " " << thetaB;
    EXPECT_EQ(Danmen_Kouten(b1, b2, c1, c2), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(DecimalDirections,
                         HalfTurnTest,
                         ::testing::Values(HalfTurnCase{"Back141To321", -77.7, 62.9, -1, false},
                                           HalfTurnCase{"Back319To139", 31.41, -27.18, -1, false},
                                           HalfTurnCase{"Back179To359", -250.0, 1.3, -1, false},
                                           HalfTurnCase{"Back285To105", 12.3, -45.6, -1, true},
                                           HalfTurnCase{"Along141", -77.7, 62.9, 1, false},
                                           HalfTurnCase{"Along319", 31.41, -27.18, 1, false}),
                         [](const ::testing::TestParamInfo<HalfTurnCase>& info) {
                             return std::string(info.param.name);
                         });

// A surveyed station without a height: the crossing keeps its place but gets no
// height, whichever station lacks it.
TEST(Danmen_Kouten, NoHeightOnTheSurveyedLineGivesNone) {
    struct Case {
        bool first, second;
    };
    for (Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        SurveyPoint s1 = At(-5, 5, 10);
        SurveyPoint s2 = At(5, 5, 0);
        s1.NoHeight = c.first;
        s2.NoHeight = c.second;
        std::optional<KoutenPoint> at = Danmen_Kouten(At(0, 0), At(0, 10), s1, s2);
        ASSERT_TRUE(at.has_value());
        EXPECT_EQ(at->X, 0);
        EXPECT_EQ(at->Y, 5);
        EXPECT_FALSE(at->HasHeight);
        EXPECT_EQ(at->Z, 0);  // not the 5.000 halfway between 10 and nothing
    }
    // heights only on the base line do not matter
    SurveyPoint b1 = At(0, 0);
    b1.NoHeight = true;
    std::optional<KoutenPoint> at = Danmen_Kouten(b1, At(0, 10), At(-5, 5, 10), At(5, 5, 12));
    ASSERT_TRUE(at.has_value());
    EXPECT_TRUE(at->HasHeight);
    EXPECT_EQ(at->Z, 11);
}

TEST(AppendKoutenStation, AStationWithoutHeightIsAddedWithoutOne) {
    SurveyList list;
    list.Reset(10);
    list.SetCount(3);
    int k = AppendKoutenStation(list, u"4", KoutenPoint{1, 2, 0, false});
    EXPECT_FALSE(list[k].HasHeight());
    EXPECT_TRUE(list[k].Added);
    k = AppendKoutenStation(list, u"5", KoutenPoint{1, 2, 3});
    EXPECT_TRUE(list[k].HasHeight());
}

SurveyList Named(const std::vector<const char16_t*>& names) {
    SurveyList list;
    list.Reset(static_cast<int>(names.size()) + 1);
    int i = 0;
    for (const char16_t* n : names) {
        list[++i].Name = n;
        list[i].Present = true;
    }
    list.SetCount(i);
    return list;
}

// 27 stations, the last three named 25, 26 and BM: BM is passed over.
TEST(NextKoutenName, TheLastAllDigitNamePlusOne) {
    SurveyList list;
    list.Reset(30);
    for (int i = 1; i <= 26; ++i) {
        std::string digits = std::to_string(i);
        list[i].Name = std::u16string(digits.begin(), digits.end());
        list[i].Present = true;
    }
    list[27].Name = u"BM";
    list[27].Present = true;
    list.SetCount(27);
    EXPECT_EQ(NextKoutenName(list), u"27");
}

struct NameCase {
    std::vector<const char16_t*> names;
    const char16_t* expected;
};

class NameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameTest, Name) {
    EXPECT_EQ(NextKoutenName(Named(GetParam().names)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(NextKoutenName,
                         NameTest,
                         ::testing::Values(NameCase{{u"7", u"K1", u"No.3"}, u"1"},        // station 1 is not looked at
                                           NameCase{{u"A", u"12", u"", u"BM"}, u"13"},    // empty names passed over
                                           NameCase{{u"A", u"12", u"1a", u"３"}, u"13"},  // only 0–9 count
                                           NameCase{{u"A", u"009"}, u"10"},
                                           NameCase{{u"A", u"0"}, u"1"},
                                           NameCase{{u"A", u"99999999999999999999"}, u"100000000000000000000"},
                                           NameCase{{}, u"1"}));

// Room is made in blocks of ten; a list entered with a count ending in 9 (room for
// exactly that count) still takes the new station.
TEST(AppendKoutenStation, GrowsInBlocksOfTen) {
    struct Case {
        int count;
        int capacity;
        int after;
    };
    for (Case c : {Case{27, 30, 30}, Case{28, 30, 40}, Case{29, 30, 41}, Case{0, 10, 10}, Case{8, 10, 20}}) {
        SurveyList list;
        list.Reset(c.capacity);
        list.SetCount(c.count);
        list[c.count].Name = u"last";
        int k = AppendKoutenStation(list, u"9", {1.5, 2.5, 3.5});
        EXPECT_EQ(k, c.count + 1);
        EXPECT_EQ(list.Count(), c.count + 1);
        EXPECT_EQ(list.Capacity(), c.after) << "count " << c.count;
        EXPECT_EQ(list[c.count].Name, u"last");
        const SurveyPoint& p = list[k];
        EXPECT_EQ(p.Name, u"9");
        EXPECT_EQ(p.X, 1.5);
        EXPECT_EQ(p.Y, 2.5);
        EXPECT_EQ(p.Z, 3.5);
        EXPECT_FALSE(p.Present);  // the single-point plot leaves it alone
        EXPECT_TRUE(p.Added);
    }
}

}  // namespace
}  // namespace fieldplot
