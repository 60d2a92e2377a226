// The rules of the interpolation network, case by case: the first edge, the third
// vertices and their angle limit, known pairs, crossings, exclusions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fieldplot/levels/network.h"
#include "fieldplot/levels/network_exclusion.h"
#include "fieldplot/levels/network_geometry.h"
#include "fieldplot/levels/network_index.h"
#include "network_fields.h"
#include "network_reference.h"

namespace {

using fieldplot::TTri;

struct Station {
    double north;
    double east;
    std::u16string name = u"P";
    bool present = true;
};

// Stations 1, 2, … in the order given.
fieldplot::SurveyList Field(const std::vector<Station>& stations) {
    fieldplot::SurveyList list;
    list.Reset(static_cast<int>(stations.size()) + 1);
    list.SetCount(static_cast<int>(stations.size()));
    for (size_t k = 0; k < stations.size(); ++k) {
        fieldplot::SurveyPoint& p = list[static_cast<int>(k) + 1];
        p.Name = stations[k].name;
        p.X = stations[k].north;
        p.Y = stations[k].east;
        p.Z = 10;
        p.Present = stations[k].present;
    }
    return list;
}

constexpr Station kFarAway{5000, 5000};

// --- the first edge

TEST(NetworkTest, FirstEdgeJoinsTheFirstStationWithItsNearestNeighbourLowerNumberOnTies) {
    // Station 1 would be the nearest, but station 1 never takes part; 3 and 4 are
    // both 5 away; 5 is nearer but below the 0.7 minimum.
    auto edges = fieldplot::BuildNetwork(Field({{0, 1}, {0, 0}, {0, 5}, {5, 0}, {0.5, 0}}));
    ASSERT_FALSE(edges.empty());
    EXPECT_EQ(edges[0].VertS, 2);
    EXPECT_EQ(edges[0].VertE, 3);
}

TEST(NetworkTest, ExcludedStationsNeitherStartNorJoin) {
    fieldplot::SurveyList field = Field({kFarAway, {0, 0}, {0, 3}, {0, 8}});
    field[2].Excluded = true;
    field[3].Excluded = true;
    auto edges = fieldplot::BuildNetwork(field);
    EXPECT_TRUE(edges.empty()) << "station 4 alone has no neighbour";
}

// A station whose file gives no height would mark levels from an invented 0 m.
TEST(NetworkTest, StationsWithoutAHeightNeitherStartNorJoin) {
    fieldplot::SurveyList field = Field({kFarAway, {0, 0}, {0, 3}, {0, 8}});
    field[2].NoHeight = true;
    field[3].NoHeight = true;
    EXPECT_TRUE(fieldplot::BuildNetwork(field).empty()) << "station 4 alone has no neighbour";
    field[3].NoHeight = false;
    auto edges = fieldplot::BuildNetwork(field);
    ASSERT_EQ(edges.size(), 1u);
    EXPECT_EQ(edges[0].VertS, 3);
    EXPECT_EQ(edges[0].VertE, 4);
}

TEST(NetworkTest, FirstStationWithoutNeighbourHandsTheStartToTheNext) {
    auto edges = fieldplot::BuildNetwork(Field({kFarAway, {100, 100}, {0, 0}, {6, 0}}));
    ASSERT_EQ(edges.size(), 1u);
    EXPECT_EQ(edges[0], (TTri{3, 4, 0, 0}));
}

TEST(NetworkTest, NoStationWithANeighbourWithinTheLimitsGivesNoNetwork) {
    EXPECT_TRUE(fieldplot::BuildNetwork(Field({kFarAway, {0, 0}, {25, 0}, {25.5, 0}, {60, 0}})).empty())
        << "25 and 0.5 apart: both outside 0.7 to 25";
    EXPECT_TRUE(fieldplot::BuildNetwork(Field({{0, 0}})).empty());
    EXPECT_TRUE(fieldplot::BuildNetwork(fieldplot::SurveyList{}).empty());
}

TEST(NetworkTest, GapsInTheFileNeverTakePart) {
    // Station 4 was never read: it lies at 0, 0, nearer to 2 than 3 is.
    auto edges = fieldplot::BuildNetwork(Field({kFarAway, {1, 1}, {10, 10}, {0, 0, u"", false}}));
    ASSERT_EQ(edges.size(), 1u);
    EXPECT_EQ(edges[0], (TTri{2, 3, 0, 0}));
}

// --- triangles

// North is X, so an edge running north has side 1 (its right) to the east.
TEST(NetworkTest, FirstTriangleAddsTheSideFromTheStartButNeverTheSideFromTheEnd) {
    auto edges = fieldplot::BuildNetwork(Field({kFarAway, {0, 0}, {8, 0}, {4, 9}}));
    EXPECT_EQ(edges, (std::vector<TTri>{{2, 3, 4, 0}, {2, 4, 3, 0}}));
}

TEST(NetworkTest, SecondSideOfALaterTriangleIsAddedBesideTheSideJustAdded) {
    // Edge 1 has vertex 4 east and 5 west. 3–4 is a side of edge 1's recorded
    // triangle; 3–5 is a side of the triangle of 2–5, added just before it.
    auto edges = fieldplot::BuildNetwork(Field({kFarAway, {0, 0}, {8, 0}, {4, 9}, {4, -9}}));
    EXPECT_EQ(edges, (std::vector<TTri>{{2, 3, 4, 5}, {2, 4, 3, 0}, {2, 5, 3, 0}, {3, 5, 2, 0}}));
}

TEST(NetworkTest, CandidatesOnTheEdgeLineAreOnNeitherSide) {
    auto edges = fieldplot::BuildNetwork(Field({kFarAway, {0, 0}, {10, 0}, {20, 0}, {-12, 0}}));
    EXPECT_EQ(edges, (std::vector<TTri>{{2, 3, 0, 0}}));
}

TEST(NetworkTest, StationOneNeverAppears) {
    fieldplot::SurveyList field = fieldplot_test::MakeField(fieldplot_test::FieldShape::JitteredGrid, 80, 3);
    field[1].X = field[40].X + 1;  // in the middle of the field
    field[1].Y = field[40].Y + 1;
    auto edges = fieldplot::BuildNetwork(field);
    ASSERT_GT(edges.size(), 50u);
    for (const TTri& e : edges) {
        EXPECT_NE(e.VertS, 1);
        EXPECT_NE(e.VertE, 1);
        EXPECT_NE(e.VertT1, 1);
        EXPECT_NE(e.VertT2, 1);
    }
}

TEST(NetworkTest, NoEdgeCrossesAnEarlierOne) {
    fieldplot::SurveyList field = fieldplot_test::MakeField(fieldplot_test::FieldShape::Clusters, 150, 11);
    auto edges = fieldplot::BuildNetwork(field);
    ASSERT_GT(edges.size(), 100u);
    auto at = [&](int i) { return fieldplot::NetworkPosition{field[i].X, field[i].Y}; };
    for (size_t later = 1; later < edges.size(); ++later) {
        auto s = at(edges[later].VertS);
        auto e = at(edges[later].VertE);
        for (size_t earlier = 0; earlier < later; ++earlier) {
            auto p3 = at(edges[earlier].VertS);
            auto p4 = at(edges[earlier].VertE);
            ASSERT_FALSE(fieldplot::GetKoutenChk(s.X, s.Y, e.X, e.Y, p3.X, p3.Y, p4.X, p4.Y, fieldplot::Direction(s, e),
                                                 fieldplot::Direction(p3, p4)))
                << "edge " << later + 1 << " crosses edge " << earlier + 1;
        }
    }
}

// --- the crossing test (x north, y east; segment 1 is the new edge)

struct CrossCase {
    const char* what;
    double x1, y1, x2, y2, x3, y3, x4, y4;
    bool crosses;
};

TEST(NetworkTest, GetKoutenChkCountsOnlyCrossingsAwayFromTheEnds) {
    const CrossCase cases[] = {
        {"an X", 0, 0, 10, 10, 0, 10, 10, 0, true},
        {"a common end", 0, 0, 10, 0, 0, 0, 0, 10, false},
        {"an end on the other's interior", 0, 0, 10, 0, 5, 0, 5, 10, false},
        {"an end 0.005 off the other", 0, 0, 10, 0, 5, -0.005, 5, 10, false},
        {"an end 0.02 beyond the other", 0, 0, 10, 0, 5, -0.02, 5, 10, true},
        {"an end 0.02 short of the other", 0, 0, 10, 0, 5, 0.02, 5, 10, false},
        {"lines meeting beyond both", 0, 0, 10, 0, 20, 5, 30, 5.5, false},
        {"parallel", 0, 0, 10, 0, 0, 1, 10, 1, false},
    };
    for (const CrossCase& c : cases) {
        double ha1 = fieldplot::Direction({c.x1, c.y1}, {c.x2, c.y2});
        double ha2 = fieldplot::Direction({c.x3, c.y3}, {c.x4, c.y4});
        EXPECT_EQ(fieldplot::GetKoutenChk(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, ha1, ha2), c.crosses)
            << c.what;
    }
}

// --- the choice of a vertex (edge 1 → 2 along north, 10 long)

TEST(NetworkTest, GetVertexCelectTakesTheWiderAngleBelow170) {
    // 3: 90° (on the perpendicular, 5 out); 4: wider (1 out, about 157°); 5: about
    // 173° (0.3 out, refused); 6: the mirror of 3 (the same 90°).
    const fieldplot::NetworkPositions at{{0, 0}, {0, 0}, {10, 0}, {5, 5}, {5, 1}, {5, 0.3}, {5, -5}};
    EXPECT_EQ(fieldplot::GetVertexCelect(at, 1, 2, 3, 4), 4);
    EXPECT_EQ(fieldplot::GetVertexCelect(at, 1, 2, 4, 3), 4);
    EXPECT_EQ(fieldplot::GetVertexCelect(at, 1, 2, 5, 3), 3) << "173° refused beside 90°";
    EXPECT_EQ(fieldplot::GetVertexCelect(at, 1, 2, 3, 5), 3);
    EXPECT_EQ(fieldplot::GetVertexCelect(at, 1, 2, 3, 6), 6) << "equal angles: the second";
    EXPECT_EQ(fieldplot::GetVertexCelect(at, 1, 2, 5, 0), 0);
    EXPECT_EQ(fieldplot::GetVertexCelect(at, 1, 2, 0, 4), 4);
    EXPECT_EQ(fieldplot::GetVertexCelect(at, 1, 2, 0, 0), 0);
}

// --- exclusions

std::vector<bool> ExcludedAfter(const std::vector<std::u16string>& names, std::u16string_view text) {
    std::vector<Station> stations;
    for (const auto& n : names) {
        stations.push_back({0, 0, n});
    }
    fieldplot::SurveyList list = Field(stations);
    fieldplot::Get_edtNumber1_Text(list, text);
    std::vector<bool> excluded;
    for (int k = 1; k <= list.Count(); ++k) {
        excluded.push_back(list[k].Excluded);
    }
    return excluded;
}

TEST(NetworkTest, ExclusionByLetterAtTheFirstThirdOrFourthPlace) {
    const std::vector<std::u16string> names{u"K1", u"12K", u"1AK2", u"1K2", u"k5", u"123K", u"12345K", u"B1"};
    EXPECT_EQ(ExcludedAfter(names, u"K"), (std::vector<bool>{true, true, true, false, true, true, false, false}));
    EXPECT_EQ(ExcludedAfter(names, u"k"), (std::vector<bool>{true, true, true, false, true, true, false, false}));
    EXPECT_EQ(ExcludedAfter(names, u"K,B"), (std::vector<bool>{true, true, true, false, true, true, false, true}));
}

TEST(NetworkTest, ExclusionByWholeName) {
    const std::vector<std::u16string> names{u"No.1", u"No.3", u"BM1", u"A21", u"1"};
    EXPECT_EQ(ExcludedAfter(names, u"No.3"), (std::vector<bool>{false, true, false, false, false}));
    EXPECT_EQ(ExcludedAfter(names, u"bm1"), (std::vector<bool>{false, false, true, false, false}));
    // A digit is never a letter of a kind: "1" names station "1" only.
    EXPECT_EQ(ExcludedAfter(names, u"1"), (std::vector<bool>{false, false, false, false, true}));
    EXPECT_EQ(ExcludedAfter(names, u"KK"), (std::vector<bool>{false, false, false, false, false}));
}

// Exclusions in full width as an input method types them: letters, names and the
// ideographic comma fold to ASCII; a name itself written in full width is still
// excluded as typed.
TEST(NetworkTest, ExclusionTypedInFullWidth) {
    const std::vector<std::u16string> names{u"K1", u"No.3", u"B1", u"Ｋ２", u"1"};
    EXPECT_EQ(ExcludedAfter(names, u"Ｋ，Ｎｏ．３"), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(ExcludedAfter(names, u"ｂ、１"), (std::vector<bool>{false, false, true, false, true}));
    EXPECT_EQ(ExcludedAfter(names, u"Ｋ２"), (std::vector<bool>{false, false, false, true, false}));
}

// Stations named in mixed case are excluded by their names as typed; the upper-
// and lower-case forms are tried first, as in every lookup of a name.
TEST(NetworkTest, ExclusionOfAMixedCaseName) {
    EXPECT_EQ(ExcludedAfter({u"Bm1", u"No.3"}, u"Bm1"), (std::vector<bool>{true, false}));
    EXPECT_EQ(ExcludedAfter({u"Bm1", u"No.3"}, u"bm1"), (std::vector<bool>{false, false}));
    EXPECT_EQ(ExcludedAfter({u"Bm1", u"BM1"}, u"Bm1"), (std::vector<bool>{false, true}));
}

// Cells of a box come from a checked conversion: where the quotient leaves the
// integer range (a tiny cell), the box is not listed and is checked with everything.
TEST(NetworkIndex, CellsBeyondTheIntegerRangeAreNotListed) {
    EXPECT_FALSE(fieldplot::CellsOf({0, 1e9, 0, 1}, 1e-300).listed);
    EXPECT_FALSE(fieldplot::CellsOf({-1e9, 0, 0, 1}, 1e-10).listed);
    fieldplot::CellRange r = fieldplot::CellsOf({-17, 33, 0, 15.9}, 16);
    EXPECT_TRUE(r.listed);
    EXPECT_EQ(r.x0, -2);
    EXPECT_EQ(r.x1, 2);
    EXPECT_EQ(r.y0, 0);
    EXPECT_EQ(r.y1, 0);
}

}  // namespace
