#include "cadlink/geometry.h"

#include <algorithm>
#include <cmath>

namespace cadlink {

namespace {

constexpr double kRadToDeg = 57.29577951308232;
constexpr double kDegToRad = 0.017453292519943295;

std::int64_t Pow10(int n) {
    std::int64_t p = 1;
    for (int i = 0; i < n; ++i) {
        p *= 10;
    }
    return p;
}

// The angle within its quadrant, so that the cosine's argument stays in [0, 90].
double ReferenceAngle(double thetaDeg) {
    if (thetaDeg <= 90) {
        return thetaDeg;
    }
    if (thetaDeg <= 180) {
        return 180 - thetaDeg;
    }
    if (thetaDeg <= 270) {
        return thetaDeg - 180;
    }
    return 360 - thetaDeg;
}

}  // namespace

// dN = 0 is decided before the division, so the function never divides by zero.
double AzimuthDeg(double dE, double dN) {
    if (dN == 0) {
        if (dE > 0) {
            return 90;
        }
        return dE < 0 ? 270 : 0;
    }
    double t = std::atan(dE / dN) * kRadToDeg;
    if (dN > 0) {
        return dE >= 0 ? t : t + 360;
    }
    return t + 180;
}

namespace {

// x0 + d·(cosine or sine), with a result within the rounding of the operands taken
// as the zero it stands for. The sine and cosine of a right angle in radians are
// not exactly 0 or 1, and their last bit differs between maths libraries: a point
// straight below or across from the origin would get 5.5E-13 on one runtime and
// 5.6E-13 on another instead of lying on the axis.
double AddStep(double x0, double d, double step) {
    double sum = x0 + step;
    double scale = std::fmax(std::fabs(x0), std::fabs(d));
    return std::fabs(sum) <= scale * 1e-12 ? 0.0 : sum;
}

}  // namespace

PointXY PolarPoint(double x0, double y0, double d, double thetaDeg) {
    double rad = thetaDeg * kDegToRad;
    return {AddStep(x0, d, d * std::cos(rad)), AddStep(y0, d, d * std::sin(rad))};
}

// A direction θ has the unit vector (sin θ, cos θ) in (E, N). Both lines give the
// intersection; the two results are averaged. Each intermediate lives in a double
// because the results the tools print depend on that rounding. Parallel lines are
// the caller's test: here they divide by a zero (or nearly zero) sine.
double
IntersectByAzimuth(int selector, double e1, double n1, double theta1Deg, double e2, double n2, double theta2Deg) {
    double r1 = theta1Deg * kDegToRad;
    double r2 = theta2Deg * kDegToRad;
    double s = std::sin(r2 - r1);
    double sin1 = std::sin(r1);
    double cos1 = std::cos(r1);
    double sin2 = std::sin(r2);
    double cos2 = std::cos(r2);
    double dE = e1 - e2;
    double dN = n1 - n2;
    double a1 = cos1 * dE;
    double b1 = sin1 * dN;
    double t2 = (a1 - b1) / s;
    double a2 = dE * cos2;
    double b2 = dN * sin2;
    double t1 = (a2 - b2) / s;
    if (selector == 1) {
        double along2 = cos2 * t2;
        double along1 = cos1 * t1;
        return ((n2 + along2) + (n1 + along1)) / 2;
    }
    double along2 = sin2 * t2;
    double along1 = sin1 * t1;
    return ((e2 + along2) + (e1 + along1)) / 2;
}

double Distance2D(double dE, double dN) {
    return std::sqrt(dN * dN + dE * dE);
}

// The scaled value is formed in extended precision and then rounded to double
// before the half is added: that is what makes 2.675 round up to 2.68, where a
// plain double product of the decimal would already sit below the half.
double RoundHalfAway(double x, int n) {
    double p = static_cast<double>(Pow10(std::clamp(n, 0, 15)));
    long double product = static_cast<long double>(x) * static_cast<long double>(p);
    double a = static_cast<double>(product < 0 ? -product : product);
    double r = std::trunc(a + 0.5) / p;
    return x < 0 ? -r : r;
}

PointXY ToDrawingUnits(int unitMode, double surveyX, double surveyY) {
    if (unitMode == 2) {
        return {surveyY * 1000, surveyX * 1000};
    }
    return {surveyY, surveyX};
}

double AbsNorthComponent(double d, double thetaDeg) {
    return std::fabs(d * std::cos(ReferenceAngle(thetaDeg) * kDegToRad));
}

double AbsEastComponent(double d, double thetaDeg) {
    return std::fabs(d * std::sin(ReferenceAngle(thetaDeg) * kDegToRad));
}

std::u16string PadSpaces(int from, int to) {
    return to > from ? std::u16string(static_cast<size_t>(to - from), u' ') : std::u16string();
}

std::u16string RepeatHash(int n) {
    return n > 1 ? std::u16string(static_cast<size_t>(n - 1), u'#') : std::u16string();
}

// Currency arithmetic is exact on the count of 1/10000, so only the decimal digits
// decide: v·10ᵈ truncated, back to d decimals.
Currency RoundDownDecimals(int d, Currency v) {
    std::int64_t p = Pow10(std::clamp(d, 0, 4));
    std::int64_t kept = v.units * p / 10000;
    return Currency{kept * (10000 / p)};
}

// Adding 0.9 before truncating raises the value only when the first dropped digit
// is 1 or more: 1.21 → 1.3, but 1.2099 → 1.2.
Currency RoundUpDecimals(int d, Currency v) {
    std::int64_t p = Pow10(std::clamp(d, 0, 4));
    std::int64_t kept = (v.units * p + 9000) / 10000;
    return Currency{kept * (10000 / p)};
}

// The apex is the vertex opposite the longest side; ties go to P1 before P2, and
// to P3 against the larger of those two.
double ApexAngle(PointXY p1, PointXY p2, PointXY p3) {
    double a = Distance2D(p3.y - p2.y, p3.x - p2.x);
    double b = Distance2D(p3.y - p1.y, p3.x - p1.x);
    double c = Distance2D(p2.y - p1.y, p2.x - p1.x);
    PointXY apex = a >= b ? p1 : p2;
    PointXY u = a >= b ? p2 : p1;
    PointXY v = p3;
    if (std::max(a, b) <= c) {
        apex = p3;
        u = p1;
        v = p2;
    }
    double angleU = AzimuthDeg(u.y - apex.y, u.x - apex.x);
    double angleV = AzimuthDeg(v.y - apex.y, v.x - apex.x);
    if (angleU == angleV) {
        return 0;
    }
    double diff = std::fabs(angleU - angleV);
    return diff > 180 ? 360 - diff : diff;
}

// (b − a + 180) mod 360 for angles in [0, 360], by subtraction only.
double VertexAngle(double outgoingDeg, double incomingDeg) {
    double c = outgoingDeg - incomingDeg + 540;
    if (c >= 720) {
        c -= 720;
    } else if (c >= 360) {
        c -= 360;
    }
    return c == 0 ? 0 : 360 - c;
}

double UprightTextAngle(double angleDeg) {
    double a = angleDeg;
    if (a >= 90 && a < 180) {
        a += 180;
    } else if (a >= 180 && a <= 270) {
        a -= 180;
    }
    if (a >= 360) {
        a -= 360;
    }
    return a;
}

PointXY TriangleLabelPoint(PointXY p1, PointXY p2, PointXY p3) {
    PointXY m{p1.x + 0.35 * (p2.x - p1.x), p1.y + 0.35 * (p2.y - p1.y)};
    return {m.x + 0.35 * (p3.x - m.x), m.y + 0.35 * (p3.y - m.y)};
}

}  // namespace cadlink
