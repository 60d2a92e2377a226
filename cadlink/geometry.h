// Small pure helpers shared by the tools: direction angles, polar points, the
// intersection of two directed lines, distances, decimal rounding, drawing units,
// and the triangle-area tool's cutting, raising and label placement.
//
// Angles are degrees. Every direction function takes the component along the
// second axis first and the one along the reference axis second: in survey
// coordinates (east, north), azimuth clockwise from north; in drawing coordinates
// (y, x), the ordinary counter-clockwise angle from +x.
#pragma once
#include <string>

#include "cadlink/currency.h"

namespace cadlink {

struct PointXY {
    double x = 0;
    double y = 0;
    friend bool operator==(const PointXY&, const PointXY&) = default;
};

[[nodiscard]] double AzimuthDeg(double dE, double dN);
// (X0 + d·cos θ, Y0 + d·sin θ) as {x, y}.
[[nodiscard]] PointXY PolarPoint(double x0, double y0, double d, double thetaDeg);
// One coordinate of the intersection: north with selector 1, east otherwise.
[[nodiscard]] double
IntersectByAzimuth(int selector, double e1, double n1, double theta1Deg, double e2, double n2, double theta2Deg);
[[nodiscard]] double Distance2D(double dE, double dN);
// n decimals (1 to 4), halves away from zero.
[[nodiscard]] double RoundHalfAway(double x, int n);
// Survey (X north, Y east, metres) to drawing {x, y}; UnitMode 2 draws in millimetres.
[[nodiscard]] PointXY ToDrawingUnits(int unitMode, double surveyX, double surveyY);
[[nodiscard]] double AbsNorthComponent(double d, double thetaDeg);
[[nodiscard]] double AbsEastComponent(double d, double thetaDeg);
[[nodiscard]] std::u16string PadSpaces(int from, int to);
[[nodiscard]] std::u16string RepeatHash(int n);

// Triangle-area tool: d decimals kept (0 to 3), non-negative values.
[[nodiscard]] Currency RoundDownDecimals(int d, Currency v);
[[nodiscard]] Currency RoundUpDecimals(int d, Currency v);
[[nodiscard]] double ApexAngle(PointXY p1, PointXY p2, PointXY p3);
[[nodiscard]] double VertexAngle(double outgoingDeg, double incomingDeg);
[[nodiscard]] double UprightTextAngle(double angleDeg);
[[nodiscard]] PointXY TriangleLabelPoint(PointXY p1, PointXY p2, PointXY p3);

}  // namespace cadlink
