#include "fieldplot/levels/intersection.h"

#include <algorithm>
#include <cstdint>

#include "cadlink/geometry.h"
#include "platform/whole_number.h"

namespace fieldplot {

namespace {

double Direction(const SurveyPoint& from, const SurveyPoint& to) {
    return cadlink::RoundHalfAway(cadlink::AzimuthDeg(to.Y - from.Y, to.X - from.X), 4);
}

// A rounded direction in whole units of 0.0001 degree. The decimal 321.0372 less
// 141.0372 is 179.99999999999997 in binary; counted in these units the difference
// is exactly 1,800,000. A direction lies within 0 … 360, so it always has a count.
std::int64_t DirectionUnits(double rounded) {
    return platform::RoundedWhole<std::int64_t>(rounded * 10000).value();
}

constexpr std::int64_t kHalfTurnUnits = 1800000;

double Distance(double x1, double y1, double x2, double y2) {
    return cadlink::Distance2D(y2 - y1, x2 - x1);
}

bool AllDigits(const std::u16string& s) {
    if (s.empty()) {
        return false;
    }
    for (char16_t c : s) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

// Decimal text plus one, without leading zeros: no name is too long to count on.
std::u16string Increment(const std::u16string& digits) {
    std::u16string n = digits.substr(std::min(digits.find_first_not_of(u'0'), digits.size()));
    for (size_t i = n.size(); i-- > 0;) {
        if (n[i] != u'9') {
            ++n[i];
            return n;
        }
        n[i] = u'0';
    }
    return u"1" + n;
}

}  // namespace

// Opposite directions are parallel too: the sine between them is zero or a
// rounding remainder, and the division by it would put the station anywhere.
std::optional<KoutenPoint> Danmen_Kouten(const SurveyPoint& base1,
                                         const SurveyPoint& base2,
                                         const SurveyPoint& cross1,
                                         const SurveyPoint& cross2) {
    double thetaA = Direction(base1, base2);
    double thetaB = Direction(cross1, cross2);
    const std::int64_t turn = DirectionUnits(thetaA) - DirectionUnits(thetaB);
    if (turn == 0 || turn == kHalfTurnUnits || turn == -kHalfTurnUnits) {
        return std::nullopt;
    }
    double xi =
        cadlink::RoundHalfAway(cadlink::IntersectByAzimuth(1, cross1.Y, cross1.X, thetaB, base1.Y, base1.X, thetaA), 4);
    double yi =
        cadlink::RoundHalfAway(cadlink::IntersectByAzimuth(2, cross1.Y, cross1.X, thetaB, base1.Y, base1.X, thetaA), 4);

    if (!cross1.HasHeight() || !cross2.HasHeight()) {
        return KoutenPoint{xi, yi, 0, false};
    }
    double l = Distance(cross1.X, cross1.Y, cross2.X, cross2.Y);
    double d1 = Distance(cross1.X, cross1.Y, xi, yi);
    double d2 = Distance(xi, yi, cross2.X, cross2.Y);
    double dz = (cross2.Z - cross1.Z) * d1 / l;
    // Beyond the first station, away from the second, the slope runs backwards.
    bool beforeFirst = d2 > l && d2 > d1;
    double zi = cadlink::RoundHalfAway(beforeFirst ? cross1.Z - dz : cross1.Z + dz, 3);
    return KoutenPoint{xi, yi, zi};
}

std::u16string NextKoutenName(const SurveyList& list) {
    for (int i = list.Count(); i >= 2; --i) {
        if (AllDigits(list[i].Name)) {
            return Increment(list[i].Name);
        }
    }
    return u"1";
}

// Room grows in blocks of ten whenever Count + 2 reaches a multiple of ten, and
// also whenever the list is full, so that no count the list was entered with can
// run past its end.
int AppendKoutenStation(SurveyList& list, const std::u16string& name, const KoutenPoint& at) {
    int count = list.Count();
    if ((count + 2) % 10 == 0 || list.Capacity() < count + 2) {
        list.SetCapacity(count + 12);
    }
    list.SetCount(count + 1);
    SurveyPoint& p = list[count + 1];
    p = SurveyPoint{};
    p.Name = name;
    p.X = at.X;
    p.Y = at.Y;
    p.Z = at.Z;
    p.NoHeight = !at.HasHeight;
    p.Added = true;
    return count + 1;
}

bool SameSpot(const SurveyPoint& a, const SurveyPoint& b) {
    return a.X == b.X && a.Y == b.Y;
}

}  // namespace fieldplot
