/*
 * Exercises PolyList, a 1-based vertex store read between First and Last, and the free functions
 * that measure its turning, pick an extreme vertex and reorder it in place. Make fills slots 1 … N
 * and sets First and Last by hand. Vertices reads those slots back, so each test compares exactly
 * the vertices it built.
 */
#include "sansya/poly_list.h"

#include <gtest/gtest.h>

namespace sansya {
namespace {

PolyList Make(const std::vector<TPoly>& points) {
    PolyList list;
    for (size_t i = 0; i < points.size(); ++i) {
        list.Store(static_cast<int>(i) + 1, points[i]);
    }
    list.First = points.empty() ? 0 : 1;
    list.Last = static_cast<int>(points.size());
    return list;
}

std::vector<TPoly> Vertices(const PolyList& list) {
    std::vector<TPoly> out;
    for (int i = list.First; i <= list.Last; ++i) {
        out.push_back(list.At(i));
    }
    return out;
}

const std::vector<TPoly> kSquare{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};

TEST(PolyListTest, InitialisationEmptiesTheList) {
    PolyList list = Make(kSquare);
    list.Set_polyXY_Initialization();
    EXPECT_EQ(list.First, 0);
    EXPECT_EQ(list.Last, 0);
    EXPECT_EQ(list.Count(), 0);
    // Capacity stays at 52 after emptying, so initialisation clears the contents without shrinking
    // the store.
    EXPECT_EQ(list.Capacity(), 52);
    EXPECT_EQ(list.At(3), (TPoly{}));
}

TEST(PolyListTest, StoreGrowsInBlocksOfFifty) {
    PolyList list;
    list.Store(51, {1, 1});
    // Index 51 fits in 52 slots (0 … 51); index 52 needs one more block of 50, giving 102.
    EXPECT_EQ(list.Capacity(), 52);
    list.Store(52, {2, 2});
    EXPECT_EQ(list.Capacity(), 102);
    list.Store(400, {3, 3});
    EXPECT_GT(list.Capacity(), 400);
    EXPECT_EQ(list.At(400), (TPoly{3, 3}));
    list.Store(-1, {9, 9});  // ignored
    EXPECT_EQ(list.At(-1), (TPoly{}));
}

TEST(PolyListTest, AngleSumTellsTheTurningSense) {
    EXPECT_NEAR(LeftAngleSum(Make(kSquare)), 360, 1e-9);
    std::vector<TPoly> cw(kSquare.rbegin(), kSquare.rend());
    // Walked counter-clockwise, each left angle of the square is 90°, so 4 × 90 = 360. Walked
    // clockwise, each is 270°, so 4 × 270 = 1080.
    EXPECT_NEAR(LeftAngleSum(Make(cw)), 1080, 1e-9);
}

TEST(PolyListTest, ClockwiseIsReversedKeepingTheFirstVertex) {
    PolyList list = Make({{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}});
    Set_Poly_Direction(list, StartSide::None);
    EXPECT_EQ(Vertices(list), (std::vector<TPoly>{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}));
}

TEST(PolyListTest, CounterClockwiseStaysInOrder) {
    PolyList list = Make(kSquare);
    Set_Poly_Direction(list, StartSide::None);
    EXPECT_EQ(Vertices(list), kSquare);
}

TEST(PolyListTest, RightmostFirstOfEqualsWins) {
    PolyList list = Make(kSquare);
    Set_Poly_Direction(list, StartSide::Right);
    // Vertex 2 at (1000, 0) comes before vertex 3 at (1000, 1000), so it is the one rotated to the
    // front.
    EXPECT_EQ(Vertices(list), (std::vector<TPoly>{{1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}}));
}

struct FindCase {
    StartSide side;
    int expected;
};

class FindXYTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindXYTest, ChosenExtreme) {
    // Right picks vertex 2, the first of the two with x = 9. Up picks 4, the first with y = 8.
    // Left picks 5, the first with x = −4. None picks nothing.
    PolyList list = Make({{5, 0}, {9, 3}, {9, 7}, {2, 8}, {-4, 8}, {-4, 1}});
    EXPECT_EQ(Find_XY(list, GetParam().side), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases,
                         FindXYTest,
                         ::testing::Values(FindCase{StartSide::Right, 2},
                                           FindCase{StartSide::Up, 4},
                                           FindCase{StartSide::Left, 5},
                                           FindCase{StartSide::None, 0}));

TEST(PolyListTest, FindOnEmptyListIsZero) {
    EXPECT_EQ(Find_XY(PolyList{}, StartSide::Right), 0);
}

TEST(PolyListTest, RotationBringsVertexFirst) {
    PolyList list = Make({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
    PolyNumber_Sort2(list, 4);
    EXPECT_EQ(Vertices(list), (std::vector<TPoly>{{4, 0}, {5, 0}, {1, 0}, {2, 0}, {3, 0}}));
    PolyNumber_Sort2(list, 0);  // nothing chosen: unchanged
    // Vertex number 9 lies beyond Last = 5 and, like 0, leaves the order as it was.
    PolyNumber_Sort2(list, 9);
    EXPECT_EQ(list.At(1), (TPoly{4, 0}));
}

TEST(PolyListTest, ReverseKeepsFirst) {
    PolyList list = Make({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
    PolyNumber_Sort(list);
    // Only vertices 2 … 5 turn round; vertex 1 stays at the start.
    EXPECT_EQ(Vertices(list), (std::vector<TPoly>{{1, 0}, {5, 0}, {4, 0}, {3, 0}, {2, 0}}));
}

}  // namespace
}  // namespace sansya
