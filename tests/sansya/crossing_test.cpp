// The prepared tests and the grid must give exactly the answers of the plain
// tests over all sides; these cases hunt for a difference on random and on
// grid-aligned (touching, collinear) inputs.
#include "sansya/crossing.h"

#include <gtest/gtest.h>

#include <random>

#include "sansya/predicates.h"
#include "tests/sansya/polygons.h"

namespace sansya {
namespace {

// On the grid each coordinate is one of 13 multiples of 500 from -3000 to 3000, so shared
// endpoints, collinear segments and points on a side come up often. Off the grid the coordinates
// are uniform reals in [-5000, 5000).
PointXY RandomPoint(std::mt19937& rng, bool onGrid) {
    if (onGrid) {
        std::uniform_int_distribution<int> cell(-6, 6);
        return {cell(rng) * 500.0, cell(rng) * 500.0};
    }
    std::uniform_real_distribution<double> coord(-5000, 5000);
    return {coord(rng), coord(rng)};
}

TEST(CrossingTest, PreparedCrossesAgreesWithGetKoutenChk) {
    // The fixed seed draws the same 200000 cases on every run, so a case printed by a failed
    // assertion can be replayed.
    std::mt19937 rng(7);
    int crossings = 0;
    for (int round = 0; round < 200000; ++round) {
        // Even rounds use grid points and odd rounds use real points.
        bool grid = round % 2 == 0;
        PointXY p1 = RandomPoint(rng, grid), p2 = RandomPoint(rng, grid);
        PointXY p3 = RandomPoint(rng, grid), p4 = RandomPoint(rng, grid);
        PreparedSegment s1 = Prepare(p1, p2);
        PreparedSegment s2 = Prepare(p3, p4);
        // Segments of equal direction are never compared. PlainKoutenChk below applies the same
        // filter before it calls GetKoutenChk.
        if (s1.direction == s2.direction) {
            continue;
        }
        bool plain = GetKoutenChk(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y, s1.direction, s2.direction);
        ASSERT_EQ(Crosses(s1, s2), plain) << p1.x << "," << p1.y << " " << p2.x << "," << p2.y << " " << p3.x << ","
                                          << p3.y << " " << p4.x << "," << p4.y;
        crossings += plain;
    }
    // Requiring more than 1000 crossings keeps the agreement from holding only because nearly
    // every pair misses.
    EXPECT_GT(crossings, 1000);
}

TEST(CrossingTest, PreparedRayAgreesWithPtInPolyChk) {
    std::mt19937 rng(11);
    int counted = 0;
    for (int round = 0; round < 200000; ++round) {
        bool grid = round % 2 == 0;
        PointXY t = RandomPoint(rng, grid);
        if (round % 4 == 1) {  // middles of grid segments: halves of cells
            t = {t.x + 250, t.y + 250};
        }
        PointXY e1 = RandomPoint(rng, grid), e2 = RandomPoint(rng, grid);
        PreparedSegment side = Prepare(e1, e2);
        ASSERT_EQ(RayCounts(t, side), PtInPolyChk(t, e1, e2, side.direction))
            << t.x << "," << t.y << " " << e1.x << "," << e1.y << " " << e2.x << "," << e2.y;
        // As with the crossings above, the count shows that enough cases answer true for the
        // comparison to mean something.
        counted += RayCounts(t, side);
    }
    EXPECT_GT(counted, 1000);
}

// KoutenChk and PtInPoly through the grid against every side in order.
bool PlainKoutenChk(const Outline& o, int v, PointXY q) {
    // If ChkPolyLine holds for q and vertex v, the answer is false and no side is looked at.
    // Otherwise the segment from q to vertex v is tested against each side in turn, and the first
    // crossing with a side of another direction gives true.
    PointXY pv = o.P(v);
    if (o.ChkPolyLine(q, pv)) {
        return false;
    }
    double theta = Direction(q, pv);
    // Vertices run from 1 to N, and side N closes back to vertex 1.
    for (int i = 1; i <= o.N(); ++i) {
        PointXY a = o.P(i);
        PointXY b = o.P(i == o.N() ? 1 : i + 1);
        double side = Direction(a, b);
        if (side != theta && GetKoutenChk(q.x, q.y, pv.x, pv.y, a.x, a.y, b.x, b.y, theta, side)) {
            return true;
        }
    }
    return false;
}

bool PlainPtInPoly(const Outline& o, int v1, int v2) {
    PointXY a = o.P(v1);
    PointXY b = o.P(v2);
    // t is the midpoint of a→b: from a, half the a-b distance along the direction a→b. For a=(0,0)
    // and b=(1000,0) this gives t=(500,0).
    PointXY t = cadlink::PolarPoint(a.x, a.y, cadlink::Distance2D(b.y - a.y, b.x - a.x) * 0.5, Direction(a, b));
    int crossed = 0;
    for (int i = 1; i <= o.N(); ++i) {
        PointXY e1 = o.P(i);
        PointXY e2 = o.P(i == o.N() ? 1 : i + 1);
        double theta = Direction(e1, e2);
        // Sides whose direction is exactly 180 are not counted.
        if (theta != 180 && PtInPolyChk(t, e1, e2, theta)) {
            ++crossed;
        }
    }
    // An odd number of counted sides puts the midpoint inside.
    return crossed % 2 == 1;
}

TEST(CrossingTest, GridFindsWhatAllSidesFind) {
    std::mt19937 rng(3);
    std::vector<testing::Shape> shapes{testing::Comb(9, 1000, 1000, 8000), testing::Spiral(3, 2000),
                                       testing::RandomOrthogonal(20, 1000, rng),
                                       testing::RandomStarShaped(60, 50000, rng), testing::Star(9, 40000, 9000)};
    for (const testing::Shape& shape : shapes) {
        // The default point at index 0 makes the shape's vertices 1-based, as o.P(1..N) expects.
        std::vector<PointXY> v{{}};
        v.insert(v.end(), shape.vertices.begin(), shape.vertices.end());
        Outline o(v);
        // Every ordered pair of distinct vertices is checked, with both the grid path and the
        // plain path.
        for (int a = 1; a <= o.N(); ++a) {
            for (int b = 1; b <= o.N(); ++b) {
                if (a == b) {
                    continue;
                }
                ASSERT_EQ(o.KoutenChk(b, o.P(a)), PlainKoutenChk(o, b, o.P(a))) << shape.name << " " << a << "-" << b;
                ASSERT_EQ(o.PtInPoly(a, b), PlainPtInPoly(o, a, b)) << shape.name << " " << a << "-" << b;
            }
        }
    }
}

}  // namespace
}  // namespace sansya
