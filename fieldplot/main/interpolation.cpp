#include "fieldplot/main/interpolation.h"

#include <cmath>

#include "cadlink/geometry.h"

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

}  // namespace

InterpolationResults Warikomi_Keisan(const SurveyPoint& start,
                                     double ah1,
                                     double ah2,
                                     double hoko,
                                     double skyo,
                                     double kousa) {
    InterpolationResults results;
    if (ah1 == ah2 || kousa == 0) {
        return results;
    }
    const bool rising = ah2 > ah1;
    const double frac = cadlink::RoundHalfAway(ah1 - std::trunc(ah1), 3);
    double b = FirstOffset(ah1, rising, frac);
    double h = rising && ah1 > 0 ? ah1 + b : ah1 - b;
    if (Reached(h, ah2, rising)) {
        return results;
    }
    const double dz = std::fabs(kousa);
    double t = cadlink::RoundHalfAway(std::fabs(b) * skyo / dz, 4);
    do {
        cadlink::PointXY p = cadlink::PolarPoint(start.X, start.Y, t, hoko);
        results.Points.push_back(
            {cadlink::RoundHalfAway(p.x, 4), cadlink::RoundHalfAway(p.y, 4), cadlink::RoundHalfAway(h, 3)});
        h = rising ? h + kStep : h - kStep;
        b = std::fabs(b) + kStep;
        t = cadlink::RoundHalfAway(skyo * b / dz, 4);
    } while (!Reached(h, ah2, rising));
    return results;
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
