// The program's network build against the plain rules, over many generated fields:
// the same edges, the same triangles, in the same order.
#include <gtest/gtest.h>

#include "fieldplot/levels/network.h"
#include "network_fields.h"
#include "network_reference.h"

namespace {

using fieldplot_test::FieldShape;

class NetworkPropertyTest : public ::testing::TestWithParam<FieldShape> {};

TEST_P(NetworkPropertyTest, FastBuildGivesTheReferenceEdgesInOrder) {
    const FieldShape shape = GetParam();
    size_t edges = 0;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        int stations = 12 + static_cast<int>(seed * 37 % 160);
        fieldplot::SurveyList field = fieldplot_test::MakeField(shape, stations, seed);
        std::vector<fieldplot::TTri> expected = fieldplot_test::ReferenceNetwork(field);
        std::vector<fieldplot::TTri> actual = fieldplot::BuildNetwork(field);
        edges += expected.size();
        ASSERT_EQ(actual.size(), expected.size()) << fieldplot_test::ShapeName(shape) << " seed " << seed;
        for (size_t k = 0; k < expected.size(); ++k) {
            ASSERT_EQ(actual[k], expected[k])
                << fieldplot_test::ShapeName(shape) << " seed " << seed << ", edge " << k + 1;
        }
    }
    // The fields must grow real networks, or the comparison proves nothing.
    std::printf("%s: %zu edges\n", fieldplot_test::ShapeName(shape).c_str(), edges);
    EXPECT_GT(edges, 200u) << fieldplot_test::ShapeName(shape);
}

INSTANTIATE_TEST_SUITE_P(Shapes,
                         NetworkPropertyTest,
                         ::testing::ValuesIn(fieldplot_test::kAllShapes),
                         [](const auto& info) {
                             std::string name = fieldplot_test::ShapeName(info.param);
                             for (char& c : name) {
                                 if (c == ' ') {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

}  // namespace

namespace {

// Coordinates beyond any real field leave the grids: those stations and edges are
// checked with everything instead, with the same result.
TEST(NetworkPropertyTest, StationsFarOutGiveTheReferenceEdges) {
    // All stations out there, then every third one.
    for (int every : {1, 3}) {
        fieldplot::SurveyList field = fieldplot_test::MakeField(FieldShape::JitteredGrid, 90, 5);
        for (int i = 1; i <= field.Count(); ++i) {
            if (i % every == 0) {
                field[i].X += 3e9;
            }
        }
        std::vector<fieldplot::TTri> expected = fieldplot_test::ReferenceNetwork(field);
        EXPECT_GT(expected.size(), 20u);
        EXPECT_EQ(fieldplot::BuildNetwork(field), expected) << every;
    }
}

}  // namespace
