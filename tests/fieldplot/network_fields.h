// Generated survey fields for the interpolation network's tests and benchmark:
// shapes that stress the rules (rows on one line, stations on an edge line, equal
// distances, duplicates, clusters, gaps, sparse stations beyond the limits).
#pragma once
#include <cstdint>
#include <string>

#include "fieldplot/survey/survey_list.h"

namespace fieldplot_test {

enum class FieldShape {
    JitteredGrid,    // a survey of ground points, about 3–12 apart
    Clusters,        // a few dense heaps with space between
    CollinearRows,   // rows and diagonals of stations exactly on one line
    Lattice,         // integer points: equal distances, stations on edge lines
    Duplicates,      // a grid where many stations repeat another's position
    WithExclusions,  // gaps (never read) and excluded stations among a grid
    Sparse,          // 15–40 apart: many beyond 25 and beyond 30
};
inline constexpr FieldShape kAllShapes[] = {
    FieldShape::JitteredGrid, FieldShape::Clusters,       FieldShape::CollinearRows, FieldShape::Lattice,
    FieldShape::Duplicates,   FieldShape::WithExclusions, FieldShape::Sparse};

[[nodiscard]] std::string ShapeName(FieldShape shape);

// About `stations` stations (station 1 included) of the given shape, placed far
// from the origin as survey coordinates are; the same seed gives the same field.
[[nodiscard]] fieldplot::SurveyList MakeField(FieldShape shape, int stations, std::uint32_t seed);
// A survey of ground points: a square grid of the given spacing, each point moved
// by up to a third of it.
[[nodiscard]] fieldplot::SurveyList MakeSurvey(int stations, double spacing, std::uint32_t seed);

}  // namespace fieldplot_test
