/*
 * Tests SetTriangle, which cuts an Outline into triangles and returns its steps: Diagonal steps
 * for each cut and Triangle steps with two sides and three vertex indices. Prepare builds a
 * 1-based PolyList, lets Set_Poly_Direction orient it and pick the start corner, then copies it
 * into an Outline. A few fixed figures pin down the exact steps, and odd figures check that the
 * run ends. The property tests run each figure from three start sides in both listing orders. Each
 * run must pass CheckTriangulation, and the measured triangle areas must sum to the figure's area.
 */
#include "sansya/triangulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "sansya/measure.h"
#include "sansya/poly_list.h"
#include "tests/sansya/polygons.h"

namespace sansya {
namespace {

using testing::Shape;
using Kind = TriangulationStep::Kind;

// The figure as the window hands it over: listed in any sense, turned
// counter-clockwise and started at the chosen corner.
Outline Prepare(const std::vector<PointXY>& listed, StartSide side) {
    // Vertices are stored under 1 to N, not 0 to N−1, because PolyList positions count from 1
    // here.
    PolyList list;
    for (size_t i = 0; i < listed.size(); ++i) {
        list.Store(static_cast<int>(i) + 1, {listed[i].x, listed[i].y});
    }
    // First and Last bound the range that Set_Poly_Direction reorders and that the copy loop below
    // reads.
    list.First = 1;
    list.Last = static_cast<int>(listed.size());
    // Set_Poly_Direction may reverse the order and rotate the start, so the outline is read back
    // from the list rather than from `listed`.
    Set_Poly_Direction(list, side);
    // The leading empty point fills slot 0 so that Outline indices match the PolyList numbers 1 to
    // N.
    std::vector<PointXY> v{{}};
    for (int i = list.First; i <= list.Last; ++i) {
        v.push_back({list.At(i).x, list.At(i).y});
    }
    return Outline(std::move(v));
}

TEST(SetTriangleTest, SquareFromTheRight) {
    Outline o = Prepare({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, StartSide::Right);
    // With StartSide::Right the square starts at (1000, 0), so vertex 4 is (0, 0) and vertex 2 is
    // (1000, 1000) in the traces below.
    ASSERT_EQ(o.P(1), (PointXY{1000, 0}));
    Triangulation t = SetTriangle(o);
    EXPECT_FALSE(t.stalled);
    // A figure of N vertices gives N − 2 triangles, here 2; the steps are those two plus the one
    // diagonal.
    EXPECT_EQ(t.made, 2);
    ASSERT_EQ(t.steps.size(), 3u);
    // The only diagonal runs from (0, 0) to (1000, 1000).
    EXPECT_EQ(t.steps[0].kind, Kind::Diagonal);
    EXPECT_EQ(t.steps[0].a1, (PointXY{0, 0}));
    EXPECT_EQ(t.steps[0].a2, (PointXY{1000, 1000}));
    // GetTriangle (A, B, A, C) with A = vertex 4, B = vertex 1, C = vertex 2.
    EXPECT_EQ(t.steps[1].kind, Kind::Triangle);
    EXPECT_EQ(t.steps[1].a1, (PointXY{0, 0}));
    EXPECT_EQ(t.steps[1].a2, (PointXY{1000, 0}));
    EXPECT_EQ(t.steps[1].b1, (PointXY{0, 0}));
    EXPECT_EQ(t.steps[1].b2, (PointXY{1000, 1000}));
    // The closing check: vertices 4, 2, 3 without a new line.
    EXPECT_EQ(t.steps[2].kind, Kind::Triangle);
    EXPECT_EQ(t.steps[2].a1, (PointXY{0, 0}));
    EXPECT_EQ(t.steps[2].a2, (PointXY{1000, 1000}));
    EXPECT_EQ(t.steps[2].b2, (PointXY{0, 1000}));
    // `vertices` holds outline indices, not coordinates, and CheckTriangulation compares these.
    EXPECT_EQ(t.steps[2].vertices, (std::array<int, 3>{4, 2, 3}));
}

TEST(SetTriangleTest, ThreeVerticesOneTriangleNoLine) {
    // With three vertices the outline is already a triangle, so no diagonal step is recorded.
    Triangulation t = SetTriangle(Prepare({{0, 0}, {3000, 0}, {0, 4000}}, StartSide::Right));
    EXPECT_FALSE(t.stalled);
    EXPECT_EQ(t.made, 1);
    ASSERT_EQ(t.steps.size(), 1u);
    EXPECT_EQ(t.steps[0].kind, Kind::Triangle);
}

TEST(SetTriangleTest, FewerThanThreeVerticesMakeNothing) {
    // Two vertices, and an outline that holds only the placeholder slot, both give no triangles
    // and no crash.
    EXPECT_EQ(SetTriangle(Outline(std::vector<PointXY>{{}, {0, 0}, {10, 0}})).made, 0);
    EXPECT_EQ(SetTriangle(Outline(std::vector<PointXY>{{}})).made, 0);
}

// A figure that crosses itself has no inside to cover; the run still ends, with
// at most N − 2 triangles, whether or not it finds a cut in every pass.
TEST(SetTriangleTest, SelfCrossingFigureEnds) {
    // Five vertices after the placeholder, so a full run would make 5 − 2 = 3 triangles.
    std::vector<PointXY> bowtie{{}, {0, 0}, {2000, 2000}, {2000, 0}, {1000, 3000}, {0, 2000}};
    Triangulation t = SetTriangle(Outline(bowtie));
    EXPECT_LE(t.made, 3);
    // Either the run stalls or it reaches the full count; it never makes more than three
    // triangles.
    EXPECT_TRUE(t.stalled || t.made == 3);
}

TEST(SetTriangleTest, FigureTouchingItselfStops) {
    // Two squares meeting at the corner (1000, 1000), listed as one outline.
    std::vector<PointXY> pinched{{},           {0, 0},       {1000, 0},    {1000, 1000}, {2000, 1000},
                                 {2000, 2000}, {1000, 2000}, {1000, 1000}, {0, 1000}};
    // Eight vertices with (1000, 1000) listed twice; a complete run would make 8 − 2 = 6
    // triangles.
    Triangulation t = SetTriangle(Outline(pinched));
    EXPECT_LE(t.made, 6);
    if (!t.stalled) {
        EXPECT_EQ(t.made, 6);
    }
}

// What the surveyor relies on: on every figure the triangles cover it exactly.
struct Result {
    std::string problem;
    double measuredArea = 0;  // Σ base · height / 2 of the measured triangles
};

// Returns an empty `problem` only when the run did not stall, every triangle's sides meet and
// CheckTriangulation finds nothing.
Result Triangulate(const Shape& shape, StartSide side) {
    Outline o = Prepare(shape.vertices, side);
    Triangulation t = SetTriangle(o);
    Result r;
    // A stalled run returns at once with measuredArea 0, so the area check in ExpectCovered fails
    // as well.
    if (t.stalled) {
        r.problem = "stalled after " + std::to_string(t.made) + " triangles";
        return r;
    }
    std::vector<testing::CutTriangle> triangles;
    std::vector<testing::CutDiagonal> diagonals;
    for (const TriangulationStep& s : t.steps) {
        if (s.kind == Kind::Diagonal) {
            diagonals.push_back({s.vertices[0], s.vertices[1]});
            continue;
        }
        triangles.push_back({s.vertices[0], s.vertices[1], s.vertices[2]});
        // The triangle is measured from its two sides a1–a2 and b1–b2; an empty result means these
        // sides share no corner.
        auto m = MeasureTriangle(s.a1, s.a2, s.b1, s.b2);
        if (!m) {
            r.problem = "a triangle's two sides do not meet";
            return r;
        }
        r.measuredArea += m->Tr_Base * m->Tr_H / 2;
    }
    // Slot 0 of the outline is the placeholder and is left out of the list handed to the checker.
    std::vector<PointXY> prepared(o.Vertices().begin() + 1, o.Vertices().end());
    r.problem = testing::CheckTriangulation(prepared, triangles, diagonals);
    return r;
}

void ExpectCovered(const Shape& shape) {
    // DoubleArea gives twice the signed area, and fabs makes the value the same for both listing
    // orders.
    double area = std::fabs(static_cast<double>(testing::DoubleArea(shape.vertices))) / 2;
    // Three start sides times two listing orders gives six runs of each figure.
    for (StartSide side : {StartSide::Right, StartSide::Up, StartSide::Left}) {
        for (const Shape& listed : {shape, testing::Reversed(shape)}) {
            Result r = Triangulate(listed, side);
            EXPECT_EQ(r.problem, "") << listed.name << " (" << listed.vertices.size() << " vertices), side "
                                     << static_cast<int>(side);
            // The tolerance scales with the area: the 30000 × 12000 rectangle has area 3.6e8 and
            // may be off by 0.36 plus 1e-6.
            EXPECT_NEAR(r.measuredArea, area, area * 1e-9 + 1e-6) << listed.name;
        }
    }
}

TEST(SetTrianglePropertyTest, Convex) {
    ExpectCovered(testing::Rectangle(30000, 12000));
    // These regular polygons have between 3 and 200 vertices.
    for (int n : {3, 5, 8, 17, 64, 200}) {
        ExpectCovered(testing::RegularPolygon(n, 50000));
    }
}

TEST(SetTrianglePropertyTest, LShapesAndStairs) {
    ExpectCovered(testing::LShape(20000, 5000));
    // The figure is moved far from the origin to test cuts on large coordinates.
    ExpectCovered(testing::Shifted(testing::LShape(20000, 19000), -123456, 654321));
    for (int steps : {2, 5, 30, 100}) {
        ExpectCovered(testing::Staircase(steps, 1000));
    }
}

TEST(SetTrianglePropertyTest, Combs) {
    for (int teeth : {2, 3, 10, 40}) {
        ExpectCovered(testing::Comb(teeth, 1000, 1000, 8000));
        ExpectCovered(testing::Comb(teeth, 500, 3000, 20000));
    }
}

TEST(SetTrianglePropertyTest, Spirals) {
    for (int turns : {1, 2, 4, 6}) {
        ExpectCovered(testing::Spiral(turns, 2000));
    }
}

TEST(SetTrianglePropertyTest, Stars) {
    for (int points : {3, 5, 12, 60}) {
        ExpectCovered(testing::Star(points, 40000, 9000));
    }
}

TEST(SetTrianglePropertyTest, VerticesInTheMiddleOfSides) {
    ExpectCovered(testing::WithMidpoints(testing::Rectangle(30000, 12000)));
    ExpectCovered(testing::WithMidpoints(testing::LShape(20000, 5000)));
    ExpectCovered(testing::WithMidpoints(testing::Comb(6, 1000, 1000, 8000)));
}

TEST(SetTrianglePropertyTest, RandomFigures) {
    // The fixed seed makes every run build the same random figures, so a failure can be repeated.
    std::mt19937 rng(20250401);
    for (int round = 0; round < 10; ++round) {
        // The star-shaped figures grow from 4 to 283 vertices and the orthogonal ones from 3 to
        // 75.
        ExpectCovered(testing::RandomStarShaped(4 + round * 31, 80000, rng));
        ExpectCovered(testing::RandomOrthogonal(3 + round * 8, 1000, rng));
    }
}

TEST(SetTrianglePropertyTest, AnyListingStart) {
    Shape comb = testing::Comb(7, 1000, 1500, 6000);
    // The comb's listing starts at every third vertex in turn.
    for (int first = 0; first < static_cast<int>(comb.vertices.size()); first += 3) {
        ExpectCovered(testing::RotatedStart(comb, first));
    }
}

}  // namespace
}  // namespace sansya
