#include "sansya/predicates.h"

#include <gtest/gtest.h>

#include "sansya/plane.h"

namespace sansya {
namespace {

Outline Make(std::vector<PointXY> v) {
    v.insert(v.begin(), PointXY{});
    return Outline(std::move(v));
}

const Outline kSquare = Make({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
// An L: the notch is the square (1000 … 2000, 1000 … 2000).
const Outline kL = Make({{0, 0}, {2000, 0}, {2000, 1000}, {1000, 1000}, {1000, 2000}, {0, 2000}});

struct CrossCase {
    const char* name;
    PointXY p1, p2, p3, p4;
    bool expected;
};

class GetKoutenChkTest : public ::testing::TestWithParam<CrossCase> {};

TEST_P(GetKoutenChkTest, ProperCrossingOnly) {
    const CrossCase& c = GetParam();
    double ha1 = Direction(c.p1, c.p2);
    double ha2 = Direction(c.p3, c.p4);
    EXPECT_EQ(GetKoutenChk(c.p1.x, c.p1.y, c.p2.x, c.p2.y, c.p3.x, c.p3.y, c.p4.x, c.p4.y, ha1, ha2), c.expected)
        << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    GetKoutenChkTest,
    ::testing::Values(CrossCase{"X", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true},
                      CrossCase{"T at an end", {0, 0}, {10, 0}, {5, 0}, {5, 10}, false},
                      CrossCase{"end within 0.01", {0, 0}, {10, 0}, {5, 0.005}, {5, 10}, false},
                      CrossCase{"end just beyond 0.01", {0, 0}, {10, 0}, {5, -0.02}, {5, 10}, true},
                      CrossCase{"lines meet beyond segment 1", {0, 0}, {1, 1}, {5, 0}, {0, 5}, false},
                      CrossCase{"meeting 0.005 past the end", {0, 0}, {10, 0}, {10.005, -5}, {10.005, 5}, false},
                      CrossCase{"opposite directions, apart", {0, 0}, {10, 0}, {10, 5}, {0, 5}, false}));

TEST(OutlineTest, SidesByExactCoordinates) {
    EXPECT_TRUE(kSquare.ChkPolyLine({0, 0}, {1000, 0}));
    EXPECT_TRUE(kSquare.ChkPolyLine({1000, 0}, {0, 0}));
    EXPECT_TRUE(kSquare.ChkPolyLine({0, 1000}, {0, 0}));  // the closing side
    EXPECT_FALSE(kSquare.ChkPolyLine({0, 0}, {1000, 1000}));
    EXPECT_FALSE(kSquare.ChkPolyLine({0, 0}, {1000, 0.0001}));
}

TEST(OutlineTest, VertexNumbersOutsideTheFigureAreTheOrigin) {
    EXPECT_EQ(kSquare.N(), 4);
    EXPECT_EQ(kSquare.P(3), (PointXY{1000, 1000}));
    EXPECT_EQ(kSquare.P(0), (PointXY{0, 0}));
    EXPECT_EQ(kSquare.P(9), (PointXY{0, 0}));
}

TEST(OutlineTest, KoutenChkFindsASideCrossed) {
    EXPECT_FALSE(kSquare.KoutenChk(3, kSquare.P(1)));
    // From (2000, 1000) to (0, 2000) the segment cuts the notch's side x = 1000.
    EXPECT_TRUE(kL.KoutenChk(6, kL.P(3)));
    // Across the notch from corner to corner it only touches end points.
    EXPECT_FALSE(kL.KoutenChk(5, kL.P(3)));
    // A side is never crossed by itself.
    EXPECT_FALSE(kL.KoutenChk(2, kL.P(1)));
}

TEST(OutlineTest, KoutenChk2LooksAtTheFirstJBases) {
    std::vector<TPTriangle> slots(4);
    slots[1] = {6, 1, 0, false};
    slots[2] = {2, 4, 0, false};  // the base (2000, 0) – (1000, 1000)
    // From (2000, 1000) to (0, 0) crosses the base of slot 2 …
    EXPECT_TRUE(kL.KoutenChk_2(slots, 2, 1, kL.P(3)));
    // … which is not looked at with J = 1; an empty slot is the point P(0).
    EXPECT_FALSE(kL.KoutenChk_2(slots, 1, 1, kL.P(3)));
    EXPECT_FALSE(kL.KoutenChk_2(slots, 3, 6, kL.P(4)));
}

TEST(OutlineTest, PtInPolyTestsTheMiddle) {
    EXPECT_TRUE(kSquare.PtInPoly(1, 3));
    EXPECT_TRUE(kSquare.PtInPoly(2, 4));
    EXPECT_TRUE(kL.PtInPoly(2, 6));
    EXPECT_FALSE(kL.PtInPoly(3, 5));  // the middle (1500, 1500) is in the notch
    EXPECT_TRUE(kL.PtInPoly(1, 4));
}

TEST(PtInPolyChkTest, RayToTheRight) {
    // A vertical side at x = 10 from y = 0 to 20, the ray from (0, 5).
    EXPECT_TRUE(PtInPolyChk({0, 5}, {10, 0}, {10, 20}, 90));
    EXPECT_FALSE(PtInPolyChk({11, 5}, {10, 0}, {10, 20}, 90));  // behind the point
    EXPECT_FALSE(PtInPolyChk({0, 25}, {10, 0}, {10, 20}, 90));  // above the side
    EXPECT_FALSE(PtInPolyChk({0, 5}, {0, 5}, {10, 5}, 0));      // running along the ray
    // Meeting at the side's end point counts at the next side's start instead.
    EXPECT_FALSE(PtInPolyChk({0, 20}, {10, 0}, {10, 20}, 90));
    EXPECT_TRUE(PtInPolyChk({0, 0}, {10, 0}, {10, 20}, 90));
}

struct OrientCase {
    PointXY a, b, c;
    int expected;
};

class OrientTest : public ::testing::TestWithParam<OrientCase> {};

TEST_P(OrientTest, Sides) {
    EXPECT_EQ(Orient(GetParam().a, GetParam().b, GetParam().c), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases,
                         OrientTest,
                         ::testing::Values(OrientCase{{0, 0}, {10, 0}, {5, 1}, 1},
                                           OrientCase{{0, 0}, {10, 0}, {5, -1}, -1},
                                           OrientCase{{0, 0}, {10, 0}, {20, 0}, 0},
                                           OrientCase{{0, 0}, {20000000, 1}, {10000000, 0}, -1},
                                           OrientCase{{1e7, 1e7 - 1}, {0, 0}, {1e7 + 1, 1e7}, -1},
                                           OrientCase{{0.1, 0.2}, {0.3, 0.6}, {0.2, 0.4}, 0}));

TEST(PlaneTest, SegmentsAndTriangles) {
    EXPECT_TRUE(SegmentsMeet({0, 0}, {10, 10}, {0, 10}, {10, 0}));
    EXPECT_TRUE(SegmentsMeet({0, 0}, {10, 0}, {10, 0}, {10, 10}));  // touching at an end
    EXPECT_TRUE(SegmentsMeet({0, 0}, {10, 0}, {5, 0}, {20, 0}));    // overlapping
    EXPECT_FALSE(SegmentsMeet({0, 0}, {10, 0}, {11, 0}, {20, 0}));
    EXPECT_FALSE(SegmentsMeet({0, 0}, {10, 0}, {0, 1}, {10, 1}));
    EXPECT_TRUE(InClosedTriangle({1, 1}, {0, 0}, {10, 0}, {0, 10}));
    EXPECT_TRUE(InClosedTriangle({5, 0}, {0, 0}, {10, 0}, {0, 10}));  // on the border
    EXPECT_FALSE(InClosedTriangle({6, 6}, {0, 0}, {10, 0}, {0, 10}));
    EXPECT_TRUE(OnSegment({5, 5}, {0, 0}, {10, 10}));
    EXPECT_FALSE(OnSegment({11, 11}, {0, 0}, {10, 10}));
}

TEST(PlaneTest, AreaSign) {
    std::vector<PointXY> ccw{{}, {0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_EQ(DoubleSignedArea(ccw), 200);
    std::vector<PointXY> cw{{}, {0, 10}, {10, 10}, {10, 0}, {0, 0}};
    EXPECT_EQ(DoubleSignedArea(cw), -200);
}

}  // namespace
}  // namespace sansya
