#include "fieldplot/survey/survey_list.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace fieldplot;

SurveyList Named(std::initializer_list<const char16_t*> names) {
    SurveyList list;
    list.Reset(static_cast<int>(names.size()) + 1);
    int i = 0;
    for (const char16_t* n : names) {
        ++i;
        list[i].Name = n;
        list[i].Present = true;
    }
    list.SetCount(i);
    return list;
}

struct SearchCase {
    const char16_t* typed;
    int expected;
};

class GetSearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(GetSearchTest, MatchesTheUpperOrLowerFormOrTheTextAsTyped) {
    SurveyList list = Named({u"BM1", u"Bm2", u"no.3", u"ＫＰ４", u"杭5", u"BM1"});
    EXPECT_EQ(Get_Search(list, GetParam().typed), GetParam().expected) << std::string(1, '?');
}

INSTANTIATE_TEST_SUITE_P(SurveyList,
                         GetSearchTest,
                         ::testing::Values(SearchCase{u"BM1", 1},  // first of two equal names
                                           SearchCase{u"bm1", 1},  // upper form matches
                                           SearchCase{u"Bm1", 1},
                                           SearchCase{u"Bm2", 2},  // mixed case stored: found as typed
                                           SearchCase{u"BM2", 0},
                                           SearchCase{u"bm2", 0},
                                           SearchCase{u"bM2", 0},
                                           SearchCase{u"No.3", 3},    // its lower form
                                           SearchCase{u"NO.3", 3},    // lower form matches
                                           SearchCase{u"ｋｐ４", 4},  // full-width letters fold too
                                           SearchCase{u"杭5", 5},
                                           SearchCase{u"P9", 0},
                                           SearchCase{u"", 0}));

// The upper and lower forms are tried first, over all stations, and only then the
// text as typed: a name that one of them finds keeps the station it found before.
struct OrderCase {
    const char16_t* typed;
    int expected;
};

class GetSearchOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(GetSearchOrderTest, TheFoldedFormsComeFirst) {
    SurveyList list = Named({u"No.3", u"NO.3", u"Bm1", u"k2", u"K2x"});
    EXPECT_EQ(Get_Search(list, GetParam().typed), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(SurveyList,
                         GetSearchOrderTest,
                         ::testing::Values(OrderCase{u"No.3", 2},  // its upper form names station 2
                                           OrderCase{u"no.3", 2},
                                           OrderCase{u"Bm1", 3},  // only as typed
                                           OrderCase{u"BM1", 0},
                                           OrderCase{u"bm1", 0},
                                           OrderCase{u"K2", 4},   // lower form
                                           OrderCase{u"K2x", 5},  // as typed
                                           OrderCase{u"k2X", 0}));

// Full-width letters, digits and punctuation as an input method types them, and the
// ideographic comma, become their ASCII forms; everything else stays.
TEST(FoldFullWidth, FullWidthAsciiAndTheIdeographicComma) {
    EXPECT_EQ(FoldFullWidth(u"Ｋ，Ｎｏ．３"), u"K,No.3");
    EXPECT_EQ(FoldFullWidth(u"Ｋ、ｂｍ１"), u"K,bm1");
    EXPECT_EQ(FoldFullWidth(u"！～"), u"!~");                              // both ends of the block
    EXPECT_EQ(FoldFullWidth(u"\uff00\uff5f　杭ｱ"), u"\uff00\uff5f　杭ｱ");  // outside it: kept
    EXPECT_EQ(FoldFullWidth(u"No.3"), u"No.3");
}

// A name typed in full width is looked up as typed first, then folded.
TEST(FindTypedStation, AsTypedThenFolded) {
    SurveyList list = Named({u"No.3", u"Ｋ１", u"K1"});
    EXPECT_EQ(FindTypedStation(list, u"Ｎｏ．３"), 1);
    EXPECT_EQ(FindTypedStation(list, u"Ｋ１"), 2);  // found as typed: not folded
    EXPECT_EQ(FindTypedStation(list, u"K1"), 3);
    EXPECT_EQ(FindTypedStation(list, u"Ｐ９"), 0);
    EXPECT_EQ(FindTypedStation(list, u""), 0);
}

TEST(SurveyList, EntryZeroIsEmptyAndLookupsStopAtCount) {
    SurveyList list = Named({u"A", u"B"});
    list.SetCount(1);
    EXPECT_EQ(Get_Search(list, u"B"), 0);
    EXPECT_FALSE(list[0].Present);
    EXPECT_TRUE(list[0].Name.empty());
}

TEST(SurveyList, GapsAndEmptyNamesAreNeverFound) {
    SurveyList list = Named({u"A", u"", u"C"});
    list[3].Present = false;  // a gap that still carries a name
    EXPECT_EQ(Get_Search(list, u""), 0);
    EXPECT_EQ(Get_Search(list, u"C"), 0);
    EXPECT_EQ(Get_Search(list, u"A"), 1);
}

// A station added by the intersection calculation is found like one read from the
// file, though it is not marked as read.
TEST(SurveyList, AStationAddedByTheIntersectionIsFound) {
    SurveyList list = Named({u"A", u"B", u"C"});
    list[3].Present = false;
    list[3].Added = true;
    EXPECT_EQ(Get_Search(list, u"C"), 3);
}

TEST(SurveyList, IndexOutsideTheCapacityThrows) {
    SurveyList list;
    list.Reset(3);
    EXPECT_THROW((void)list[3], std::out_of_range);
    EXPECT_THROW((void)list[-1], std::out_of_range);
    EXPECT_THROW(list.SetCount(3), std::out_of_range);
}

TEST(SurveyList, CapacityGrowsKeepingEntriesAndNeverBelowCount) {
    SurveyList list = Named({u"A", u"B", u"C"});
    list.SetCapacity(20);
    EXPECT_EQ(list.Capacity(), 20);
    EXPECT_EQ(list[3].Name, u"C");
    list.SetCapacity(1);
    EXPECT_EQ(list.Capacity(), 4);
}

struct KindCase {
    const char16_t* path;
    const char16_t* kind;
    bool sima;
};

class FileKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(FileKindTest, ThreeCharactersAfterTheLastDot) {
    EXPECT_EQ(FileKindOf(GetParam().path), GetParam().kind);
    EXPECT_EQ(IsSimaKind(FileKindOf(GetParam().path)), GetParam().sima);
}

INSTANTIATE_TEST_SUITE_P(SurveyList,
                         FileKindTest,
                         ::testing::Values(KindCase{u"C:\\data\\route.sim", u"sim", true},
                                           KindCase{u"C:\\data\\ROUTE.SIM", u"SIM", true},
                                           KindCase{u"C:\\data\\route.Sim", u"Sim", true},
                                           KindCase{u"C:\\data\\route.csv", u"csv", false},
                                           KindCase{u"C:\\my.data\\route.simx", u"sim", true},
                                           KindCase{u"route.s", u"s", false},
                                           KindCase{u"route.", u"", false},
                                           KindCase{u"simfile", u"sim", true}));

}  // namespace
