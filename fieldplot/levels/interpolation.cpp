#include "fieldplot/levels/interpolation.h"

#include <cmath>
#include <stdexcept>

#include "cadlink/geometry.h"
#include "fieldplot/levels/mark_run.h"
#include "platform/whole_number.h"

namespace fieldplot {

namespace {

constexpr double kStep = 0.5;

// The offset b of the first level, by direction and by the sign of the start
// height (frac carries that sign). |b| is always the height between the start and
// the first level; the level is start + b when rising above zero, else start − b.
double FirstOffset(double ah1, bool rising, double frac) {
    double e = std::fabs(frac);
    if (e == kStep) {
        return 0;  // a start on x.5 is itself the first level
    }
    if (rising && ah1 <= 0) {
        return e == 0 ? -kStep : e < kStep ? frac : frac + kStep;
    }
    if (rising) {
        return e == 0 ? kStep : e < kStep ? kStep - frac : 1 - frac;
    }
    if (ah1 <= 0) {
        return e == 0 ? kStep : e < kStep ? frac + kStep : frac + 1;
    }
    return e == 0 ? kStep : e < kStep ? frac : frac - kStep;
}

bool Reached(double h, double ah2, bool rising) {
    return rising ? h >= ah2 : h <= ah2;
}

// The first level toward ah2 and its offset b from ah1; none when there is no level
// between the heights.
struct FirstLevel {
    double h;
    double b;
    bool rising;
};

std::optional<FirstLevel> First(double ah1, double ah2) {
    if (ah1 == ah2) {
        return std::nullopt;
    }
    const bool rising = ah2 > ah1;
    const double frac = cadlink::RoundHalfAway(ah1 - std::trunc(ah1), 3);
    const double b = FirstOffset(ah1, rising, frac);
    const double h = rising && ah1 > 0 ? ah1 + b : ah1 - b;
    if (Reached(h, ah2, rising)) {
        return std::nullopt;
    }
    return FirstLevel{h, b, rising};
}

bool WithinHost(double z) {
    return std::fabs(z) <= kHeightLimit;  // false for a NaN as well
}

}  // namespace

// The levels are h, h ± 0.5, … short of ah2: as many as there are half metres from
// h up to ah2, the last one part included. Heights within the host's limit keep the
// count below 2^43, and the difference is exact enough for a whole count: a level
// that reaches ah2 (at or past it) is not marked, as in the computation.
std::optional<std::int64_t> LevelCount(double ah1, double ah2) {
    if (!WithinHost(ah1) || !WithinHost(ah2)) {
        return std::nullopt;
    }
    std::optional<FirstLevel> first = First(ah1, ah2);
    if (!first) {
        return 0;
    }
    const double halves = first->rising ? (ah2 - first->h) / kStep : (first->h - ah2) / kStep;
    return platform::CeiledWhole<std::int64_t>(halves);
}

InterpolationResults Warikomi_Keisan(const SurveyPoint& start,
                                     double ah1,
                                     double ah2,
                                     double hoko,
                                     double skyo,
                                     double kousa) {
    InterpolationResults results;
    const std::optional<std::int64_t> count = LevelCount(ah1, ah2);
    if (!count || *count > kMarksRefuseAbove) {
        throw std::length_error("Warikomi_Keisan: the levels were not counted and accepted first");
    }
    std::optional<FirstLevel> first = First(ah1, ah2);
    if (!first || kousa == 0) {
        return results;
    }
    double h = first->h;
    double b = first->b;
    const double dz = std::fabs(kousa);
    double t = cadlink::RoundHalfAway(std::fabs(b) * skyo / dz, 4);
    results.Points.reserve(static_cast<size_t>(*count));
    for (std::int64_t k = 0; k < *count; ++k) {
        cadlink::PointXY p = cadlink::PolarPoint(start.X, start.Y, t, hoko);
        results.Points.push_back(
            {cadlink::RoundHalfAway(p.x, 4), cadlink::RoundHalfAway(p.y, 4), cadlink::RoundHalfAway(h, 3)});
        h = first->rising ? h + kStep : h - kStep;
        b = std::fabs(b) + kStep;
        t = cadlink::RoundHalfAway(skyo * b / dz, 4);
    }
    return results;
}

std::optional<std::int64_t> PairLevelCount(const SurveyPoint& from, const SurveyPoint& to) {
    return LevelCount(from.Z, to.Z);
}

bool InterpolatePair(const SurveyPoint& from, const SurveyPoint& to, InterpolationResults& results) {
    double dX = from.X - to.X;
    double dY = from.Y - to.Y;
    if (dX == 0 && dY == 0) {
        return false;
    }
    double hoko = cadlink::AzimuthDeg(to.Y - from.Y, to.X - from.X);
    double skyo = cadlink::RoundHalfAway(cadlink::Distance2D(dY, dX), 4);
    results = Warikomi_Keisan(from, from.Z, to.Z, hoko, skyo, to.Z - from.Z);
    return true;
}

}  // namespace fieldplot
