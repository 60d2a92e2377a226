/*
 * Checks MeasureTriangle on two segments that share an end. It returns nothing when they do not
 * touch; otherwise it returns a triangle whose base, height, apex and foot are compared with
 * values worked out by hand.
 */
#include "sansya/measure.h"

#include <gtest/gtest.h>

namespace sansya {
namespace {

TEST(MeasureTriangleTest, RightTriangleThreeFourFive) {
    // With legs 3000 and 4000 the longest side is (3000, 0)–(0, 4000), 5000 long. The height onto
    // it is 3000 × 4000 / 5000 = 2400, and the foot lies 0.64 of the way from V, at (1920, 1440).
    auto t = MeasureTriangle({0, 0}, {3000, 0}, {0, 0}, {0, 4000});
    ASSERT_TRUE(t.has_value());
    EXPECT_DOUBLE_EQ(t->Tr_Base, 5000);
    EXPECT_DOUBLE_EQ(t->Tr_A, 4000);
    EXPECT_NEAR(t->Tr_H, 2400, 1e-9);
    EXPECT_EQ(t->apex, (PointXY{0, 0}));
    EXPECT_EQ(t->V, (PointXY{0, 4000}));
    // The foot lies 3200 from the shared vertex along the base.
    EXPECT_NEAR(cadlink::Distance2D(t->foot.y - t->V.y, t->foot.x - t->V.x), 3200, 1e-9);
    EXPECT_NEAR(t->foot.x, 1920, 1e-9);
    EXPECT_NEAR(t->foot.y, 1440, 1e-9);
}

TEST(MeasureTriangleTest, SquareHalfOnItsDiagonal) {
    // Here the longest side, √2 × 1000, is the second segment itself, so the apex is the free end
    // (1000, 0) and the height is √2 × 500.
    auto t = MeasureTriangle({0, 0}, {1000, 0}, {0, 0}, {1000, 1000});
    ASSERT_TRUE(t.has_value());
    EXPECT_NEAR(t->Tr_Base, 1414.2135623730951, 1e-9);
    EXPECT_NEAR(t->Tr_H, 707.10678118654755, 1e-9);
    EXPECT_EQ(t->apex, (PointXY{1000, 0}));
    EXPECT_NEAR(t->foot.x, 500, 1e-9);
    EXPECT_NEAR(t->foot.y, 500, 1e-9);
    EXPECT_EQ(t->baseStart, (PointXY{0, 0}));
    EXPECT_EQ(t->baseEnd, (PointXY{1000, 1000}));
    EXPECT_NEAR(t->thetaU, 45, 1e-12);
}

// Every way the two segments can share an end gives the same measurement.
TEST(MeasureTriangleTest, SharedEndInAnyOrder) {
    PointXY p{100, 200};
    PointXY q{5100, 700};
    PointXY r{1300, 3900};
    // The fifth case pairs q–r with r–p, so the shared end is r. Base × height must still equal
    // twice the area, the absolute cross product below.
    for (auto [a1, a2, b1, b2] : {std::tuple{p, q, p, r}, std::tuple{q, p, p, r}, std::tuple{p, q, r, p},
                                  std::tuple{q, p, r, p}, std::tuple{q, r, r, p}}) {
        auto t = MeasureTriangle(a1, a2, b1, b2);
        ASSERT_TRUE(t.has_value());
        double area2 = std::abs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x));
        EXPECT_NEAR(t->Tr_Base * t->Tr_H, area2, 1e-6);
        EXPECT_GE(t->Tr_Base, t->Tr_A);
    }
}

TEST(MeasureTriangleTest, SegmentsThatDoNotTouch) {
    EXPECT_FALSE(MeasureTriangle({0, 0}, {10, 0}, {0, 1}, {0, 10}).has_value());
    // An end only 0.0001 away does not count as shared.
    EXPECT_FALSE(MeasureTriangle({0, 0}, {10, 0}, {10.0001, 0}, {0, 10}).has_value());
}

}  // namespace
}  // namespace sansya
