// Contour levels between two stations: where the ground, rising or falling evenly
// from one station to the other, passes every half-metre height level.
//
//   InterpolationResults  the points of the last computation, in order from the start
//   LevelCount            how many levels lie between two heights, before any is computed
//   Warikomi_Keisan       the levels and their points for one start, direction and distance
//   InterpolatePair       the same for two stations; refuses a pair on one spot
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "fieldplot/survey/survey_list.h"

namespace fieldplot {

struct InterpolationPoint {
    double X = 0;      // north, rounded to 4 decimals
    double Y = 0;      // east, rounded to 4 decimals
    double Level = 0;  // height level, rounded to 3 decimals
    friend bool operator==(const InterpolationPoint&, const InterpolationPoint&) = default;
};

// Grows with the levels of a pair: a height difference of thousands of metres is
// marked in full.
struct InterpolationResults {
    std::vector<InterpolationPoint> Points;
    [[nodiscard]] int Count() const { return static_cast<int>(Points.size()); }
};

// The largest height the host takes as a number; a level beyond it is never sent.
inline constexpr double kHeightLimit = 1e12;

// The number of levels Warikomi_Keisan gives from ah1 toward ah2, counted without
// computing them (0 when there is none); nothing when a height lies beyond
// ±kHeightLimit (or is no number), where half metres no longer count.
[[nodiscard]] std::optional<std::int64_t> LevelCount(double ah1, double ah2);
[[nodiscard]] std::optional<std::int64_t> PairLevelCount(const SurveyPoint& from, const SurveyPoint& to);

// The levels from `start` (height ah1) toward a station at height ah2, `skyo` metres
// away in the direction `hoko` (degrees clockwise from north); kousa = ah2 − ah1.
// The first level is the next multiple of 0.5 beyond ah1 toward ah2, or ah1 itself
// when it ends in .5; a level equal to ah2 is not marked. The caller has counted
// the levels and accepted their number (AcceptMarkRun): a count that LevelCount
// cannot give, or above kMarksRefuseAbove, throws std::length_error.
[[nodiscard]] InterpolationResults Warikomi_Keisan(const SurveyPoint& start,
                                                   double ah1,
                                                   double ah2,
                                                   double hoko,
                                                   double skyo,
                                                   double kousa);

// False, and `results` untouched, when the two stations share X and Y (no direction
// between them); otherwise `results` holds the levels from `from` toward `to`.
[[nodiscard]] bool InterpolatePair(const SurveyPoint& from, const SurveyPoint& to, InterpolationResults& results);

}  // namespace fieldplot
