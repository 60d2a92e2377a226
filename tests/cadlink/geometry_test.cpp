/*
 * Pins the numeric behaviour of the geometry helpers with Google Test: azimuths measured clockwise
 * from north, polar points whose cancelled coordinate becomes exactly zero, line intersection by
 * azimuth, half-away rounding, unit conversion, absolute components, apex and vertex angles,
 * upright text angles, blank and hash strings, and cutting and raising Currency to fewer decimals.
 * Parameterised suites carry tables of inputs and expected results. Plain tests cover the cases
 * that must match bit for bit, using EXPECT_EQ where a tolerance would hide rounding residue.
 */
#include "cadlink/geometry.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/conversion.h"

namespace cadlink {
namespace {

// Tolerance for results that only need to agree to rounding noise; checks that need exact bits use
// EXPECT_EQ instead.
constexpr double kTight = 1e-9;

// One row: east difference, north difference and the expected azimuth in degrees.
struct AzimuthCase {
    double dE;
    double dN;
    double degrees;
};

class AzimuthDegTest : public ::testing::TestWithParam<AzimuthCase> {};

// AzimuthDeg takes the east difference first, so (1, 0) gives 90 and (0, -1) gives 180. The zero
// vector maps to 0 rather than an undefined angle. In the last row north is √3 times east, so tan
// θ = 1/√3 and θ = 30°.
TEST_P(AzimuthDegTest, MeasuresClockwiseFromNorth) {
    EXPECT_NEAR(AzimuthDeg(GetParam().dE, GetParam().dN), GetParam().degrees, kTight);
}

INSTANTIATE_TEST_SUITE_P(Directions,
                         AzimuthDegTest,
                         ::testing::Values(AzimuthCase{1, 0, 90},
                                           AzimuthCase{-1, 0, 270},
                                           AzimuthCase{0, 0, 0},
                                           AzimuthCase{0, 1, 0},
                                           AzimuthCase{0, -1, 180},
                                           AzimuthCase{1, 1, 45},
                                           AzimuthCase{-1, 1, 315},
                                           AzimuthCase{1, -1, 135},
                                           AzimuthCase{-1, -1, 225},
                                           AzimuthCase{1, 1.7320508075688772, 30}));

// Compared exactly, so the axis directions must come out as 90, 180 and 270 with no trigonometric
// residue, whatever the vector's length.
TEST(AzimuthDegTest, AxisDirectionsAreExact) {
    EXPECT_EQ(AzimuthDeg(5, 0), 90);
    EXPECT_EQ(AzimuthDeg(-5, 0), 270);
    EXPECT_EQ(AzimuthDeg(0, 0), 0);
    EXPECT_EQ(AzimuthDeg(0, 3), 0);
    EXPECT_EQ(AzimuthDeg(0, -3), 180);
}

// PolarPoint(x0, y0, d, theta) steps d along azimuth theta. At 90° y grows (200 → 210) while x
// stays at 100; at 0° x grows, giving exactly {2, 0}.
TEST(PolarPointTest, EastGrowsAtNinetyDegrees) {
    PointXY p = PolarPoint(100, 200, 10, 90);
    EXPECT_NEAR(p.x, 100, kTight);
    EXPECT_NEAR(p.y, 210, kTight);
    PointXY q = PolarPoint(0, 0, 2, 0);
    EXPECT_EQ(q, (PointXY{2, 0}));
}

// A point straight across from the origin lands on the axis, whatever the last
// bits of the cosine: a drawing never gets "5.51091059616309E-13" for a zero.
TEST(PolarPointTest, CancellingToRoundingNoiseGivesZero) {
    // Each row puts the start on a line through an axis, so x0 + d·cos or y0 + d·sin cancels to
    // within a few ulps; want holds the expected point with the cancelled coordinate at 0.
    struct Case {
        double x0, y0, d, theta;
        PointXY want;
    };
    // The first row still leaves a true difference of 14000·1e-15 = 1.4e-11, and even that must
    // come out as 0. The check after the loop keeps a difference of 1e-6, so the cut-off lies
    // between those two sizes at this scale.
    const Case cases[] = {
        {14000, 9000, 14000 * (1 - 1e-15), 180, {0, 9000}},
        {14000, 9000, 14000 * (1 + 1e-15), 180, {0, 9000}},
        {9000, -500, 500 * (1 + 4e-16), 90, {9000, 0}},
        {-3, 0, 3, 0, {0, 0}},
        {0, 18000, 9000, 270, {0, 9000}},
        {0, 0, 9000, 90, {0, 9000}},
    };
    for (const Case& c : cases) {
        PointXY p = PolarPoint(c.x0, c.y0, c.d, c.theta);
        // The streamed values identify the failing row, because the range loop has no index.
        EXPECT_NEAR(p.x, c.want.x, 1e-9) << c.x0 << " " << c.d << " " << c.theta;
        EXPECT_NEAR(p.y, c.want.y, 1e-9) << c.x0 << " " << c.d << " " << c.theta;
        // The cancelled coordinate is exactly zero, not merely small.
        EXPECT_TRUE(c.want.x != 0 || p.x == 0) << p.x;
        EXPECT_TRUE(c.want.y != 0 || p.y == 0) << p.y;
    }
    // A real small difference stays: a millionth of a unit across 14 km.
    PointXY p = PolarPoint(14000, 0, 14000 - 1e-6, 180);
    // Doubles near 14000 are spaced 2^-39 ≈ 1.8e-12 apart, so the surviving 1e-6 can carry an
    // error of about 1e-12; this sets the tolerance.
    EXPECT_NEAR(p.x, 1e-6, 1e-12);
}

// Lines from (0, 0) at 45° and from (10, 0) at 315° meet at (5, 5). Both selectors give 5 here, so
// this case cannot tell them apart; the next test does.
TEST(IntersectByAzimuthTest, TwoLinesCrossingAtFiveFive) {
    EXPECT_NEAR(IntersectByAzimuth(1, 0, 0, 45, 10, 0, 315), 5, kTight);
    EXPECT_NEAR(IntersectByAzimuth(2, 0, 0, 45, 10, 0, 315), 5, kTight);
}

// Here selector 1 returns the north coordinate of the crossing (7). Selector 2 and selector 0 both
// return the east coordinate (3).
TEST(IntersectByAzimuthTest, AnyOtherSelectorGivesEast) {
    // A line due north from (E 3, N 0) and a line due east from (E 0, N 7) meet at (3, 7).
    EXPECT_NEAR(IntersectByAzimuth(1, 3, 0, 0, 0, 7, 90), 7, kTight);
    EXPECT_NEAR(IntersectByAzimuth(2, 3, 0, 0, 0, 7, 90), 3, kTight);
    EXPECT_NEAR(IntersectByAzimuth(0, 3, 0, 0, 0, 7, 90), 3, kTight);
}

// Exact 3-4-5 results; the signs of the differences do not matter.
TEST(Distance2DTest, Hypotenuse) {
    EXPECT_EQ(Distance2D(3, 4), 5);
    EXPECT_EQ(Distance2D(-3, -4), 5);
    EXPECT_EQ(Distance2D(0, 0), 0);
}

// One row: the value, the number of decimals n and the exact expected double.
struct RoundCase {
    double x;
    int n;
    double rounded;
};

class RoundHalfAwayTest : public ::testing::TestWithParam<RoundCase> {};

// The match is exact. As the table's comment says, the rounding is decided on the double product
// with 10^n. A stored value just under a half can still go up, as 2.675 → 2.68 expects, while
// 1.005 and 0.285 sit far enough below the half to go down.
TEST_P(RoundHalfAwayTest, RoundsHalvesAwayFromZero) {
    EXPECT_EQ(RoundHalfAway(GetParam().x, GetParam().n), GetParam().rounded);
}

// The last row expects -0.0, but EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign of a negative
// value rounded to zero is not checked.
INSTANTIATE_TEST_SUITE_P(Cases,
                         RoundHalfAwayTest,
                         ::testing::Values(RoundCase{1.25, 1, 1.3},
                                           RoundCase{-1.25, 1, -1.3},
                                           RoundCase{0.00004, 4, 0},
                                           RoundCase{0.00005, 4, 0.0001},
                                           RoundCase{2.675, 2, 2.68},
                                           RoundCase{-2.675, 2, -2.68},
                                           RoundCase{4.35, 1, 4.4},
                                           // stored far enough below the half that the double product stays below it
                                           RoundCase{1.005, 2, 1.0},
                                           RoundCase{0.285, 2, 0.28},
                                           RoundCase{1.2344, 3, 1.234},
                                           RoundCase{1.2345, 3, 1.235},
                                           RoundCase{123.456, 1, 123.5},
                                           RoundCase{0, 2, 0},
                                           RoundCase{-0.04, 1, -0.0}));

// The third argument becomes x and the second becomes y. Mode 2 multiplies both by 1000; modes 1
// and 0 leave them as they are.
TEST(ToDrawingUnitsTest, EastBecomesXAndMillimetresScale) {
    EXPECT_EQ(ToDrawingUnits(2, 1.5, 2.25), (PointXY{2250, 1500}));
    EXPECT_EQ(ToDrawingUnits(1, 1.5, 2.25), (PointXY{2.25, 1.5}));
    EXPECT_EQ(ToDrawingUnits(0, 1.5, 2.25), (PointXY{2.25, 1.5}));
}

struct ComponentCase {
    double d;
    double theta;
    double north;
    double east;
};

class ComponentTest : public ::testing::TestWithParam<ComponentCase> {};

// Both components are absolute. 30°, 150°, 210° and 330° all give (10·cos 30°, 10·sin 30°) =
// (8.66, 5). A negative distance still gives positive components, and 360° behaves like 0°.
TEST_P(ComponentTest, AbsoluteComponentsInEveryQuadrant) {
    EXPECT_NEAR(AbsNorthComponent(GetParam().d, GetParam().theta), GetParam().north, kTight);
    EXPECT_NEAR(AbsEastComponent(GetParam().d, GetParam().theta), GetParam().east, kTight);
}

INSTANTIATE_TEST_SUITE_P(Quadrants,
                         ComponentTest,
                         ::testing::Values(ComponentCase{10, 0, 10, 0},
                                           ComponentCase{10, 30, 8.660254037844387, 5},
                                           ComponentCase{10, 150, 8.660254037844387, 5},
                                           ComponentCase{10, 210, 8.660254037844387, 5},
                                           ComponentCase{10, 330, 8.660254037844387, 5},
                                           ComponentCase{-10, 60, 5, 8.660254037844387},
                                           ComponentCase{10, 360, 10, 0}));

// At 180° the east component must be exactly 0, not 10·sin(π) ≈ 1.2e-15, and the north component
// must be exactly 10.
TEST(ComponentTest, StraightBackIsExact) {
    EXPECT_EQ(AbsEastComponent(10, 180), 0);
    EXPECT_EQ(AbsNorthComponent(10, 180), 10);
}

// PadSpaces(a, b) gives b − a blanks, so (3, 7) gives four. It is empty when b is not larger than
// a.
TEST(PadSpacesTest, Blanks) {
    EXPECT_EQ(PadSpaces(5, 3), u"");
    EXPECT_EQ(PadSpaces(3, 3), u"");
    EXPECT_EQ(PadSpaces(3, 7), u"    ");
}

// The result has n − 1 hashes and is empty for both 0 and 1.
TEST(RepeatHashTest, OneLessThanN) {
    EXPECT_EQ(RepeatHash(0), u"");
    EXPECT_EQ(RepeatHash(1), u"");
    EXPECT_EQ(RepeatHash(2), u"#");
    EXPECT_EQ(RepeatHash(4), u"###");
}

// Builds a Currency straight from a count of 1/10000 units, skipping FromDouble's conversion.
Currency C(std::int64_t units) {
    return Currency{units};
}

struct DecimalsCase {
    int d;
    std::int64_t units;  // value × 10000
    std::int64_t down;
    std::int64_t up;
};

class DecimalsTest : public ::testing::TestWithParam<DecimalsCase> {};

TEST_P(DecimalsTest, CutsAndRaises) {
    EXPECT_EQ(RoundDownDecimals(GetParam().d, C(GetParam().units)), C(GetParam().down));
    EXPECT_EQ(RoundUpDecimals(GetParam().d, C(GetParam().units)), C(GetParam().up));
}

INSTANTIATE_TEST_SUITE_P(Cases,
                         DecimalsTest,
                         ::testing::Values(DecimalsCase{2, 12399, 12300, 12400},  // 1.2399
                                           DecimalsCase{2, 12310, 12300, 12400},  // 1.2310 raised to 1.24
                                           DecimalsCase{2, 12309, 12300,
                                                        12300},  // 1.2309 stays 1.23: first dropped digit 0
                                           DecimalsCase{1, 12100, 12000, 13000},  // 1.21 raised to 1.3
                                           DecimalsCase{1, 12099, 12000, 12000},  // 1.2099 stays 1.2
                                           DecimalsCase{0, 25000, 20000, 30000},  // 2.5
                                           DecimalsCase{3, 12345, 12340, 12350},  // 1.2345
                                           DecimalsCase{2, 12300, 12300, 12300},  // already 1.23
                                           DecimalsCase{2, 0, 0, 0}));

// A value no count of 1/10000 can hold for cutting and raising — beyond about
// ±9.2e10, infinite or no number — is refused with a message, never wrapped.
TEST(CurrencyTest, FromDoubleRefusesWhatNoCountHolds) {
    // The refused values begin at 1e11, while 9.2e10 still converts to 9.2e14 units, as the two
    // checks after the loop show.
    for (double v :
         {1e11, -1e11, 8e22, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW((void)Currency::FromDouble(v), platform::ConversionError) << v;
    }
    EXPECT_EQ(Currency::FromDouble(9.2e10).units, 920000000000000);
    EXPECT_EQ(Currency::FromDouble(-9.2e10).units, -920000000000000);
}

TEST(CurrencyTest, FromDoubleKeepsFourDecimals) {
    EXPECT_EQ(Currency::FromDouble(1.2399).units, 12399);
    EXPECT_EQ(Currency::FromDouble(1.23).units, 12300);
    EXPECT_EQ(Currency::FromDouble(1.23456).units, 12346);
    EXPECT_EQ(Currency::FromDouble(-1.5).units, -15000);
    EXPECT_DOUBLE_EQ(Currency{12345}.ToDouble(), 1.2345);
}

TEST(ApexAngleTest, RightAngleOppositeTheHypotenuse) {
    // Longest side P2–P3: the apex is P1 with its right angle, whatever the order.
    EXPECT_NEAR(ApexAngle({0, 0}, {4, 0}, {0, 3}), 90, kTight);
    // Each argument order puts (0, 0) in a different position, and the result stays 90.
    EXPECT_NEAR(ApexAngle({4, 0}, {0, 0}, {0, 3}), 90, kTight);
    EXPECT_NEAR(ApexAngle({4, 0}, {0, 3}, {0, 0}), 90, kTight);
}

TEST(ApexAngleTest, ObtuseAndEquilateral) {
    // The longest side runs from (0, 0) to (10, 0), so the apex is (5, 1). Each base angle is
    // atan(1/5) ≈ 11.31°, leaving 180 − 22.62 ≈ 157.38° at the apex.
    EXPECT_NEAR(ApexAngle({0, 0}, {10, 0}, {5, 1}), 180 - 2 * 11.309932474020215, 1e-9);
    EXPECT_NEAR(ApexAngle({0, 0}, {2, 0}, {1, 1.7320508075688772}), 60, 1e-9);
}

TEST(ApexAngleTest, AngleAcrossNorthIsTheInteriorOne) {
    // Sides leave the apex at 300° and 60° (x as reference axis): 120°, not 240°.
    PointXY apex{0, 0};
    // Both points lie 10 from the apex, 120° apart. The side u–v, 2·10·sin 60° ≈ 17.3, is the
    // longest, so the apex is found in either argument order.
    PointXY u = PolarPoint(0, 0, 10, 300);
    PointXY v = PolarPoint(0, 0, 10, 60);
    EXPECT_NEAR(ApexAngle(u, v, apex), 120, 1e-9);
    EXPECT_NEAR(ApexAngle(apex, u, v), 120, 1e-9);
}

// All three sides are zero; the expected result is 0 rather than the NaN a 0/0 would give.
TEST(ApexAngleTest, DegenerateTriangleGivesZero) {
    EXPECT_EQ(ApexAngle({0, 0}, {0, 0}, {0, 0}), 0);
}

struct VertexCase {
    double a;
    double b;
    double result;
};

class VertexAngleTest : public ::testing::TestWithParam<VertexCase> {};

// The rows fit (180 − a + b) brought into [0, 360). For example, (10, 350) gives 520 → 160, and
// (360, 0) gives −180 → 180.
TEST_P(VertexAngleTest, TurnBetweenSides) {
    EXPECT_EQ(VertexAngle(GetParam().a, GetParam().b), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Cases,
                         VertexAngleTest,
                         ::testing::Values(VertexCase{0, 0, 180},
                                           VertexCase{90, 0, 90},
                                           VertexCase{0, 90, 270},
                                           VertexCase{0, 180, 0},
                                           VertexCase{180, 0, 0},
                                           VertexCase{360, 0, 180},
                                           VertexCase{10, 350, 160},
                                           VertexCase{350, 10, 200}));

struct UprightCase {
    double angle;
    double result;
};

class UprightTextAngleTest : public ::testing::TestWithParam<UprightCase> {};

TEST_P(UprightTextAngleTest, TurnsUpsideDownText) {
    EXPECT_EQ(UprightTextAngle(GetParam().angle), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Cases,
                         UprightTextAngleTest,
                         ::testing::Values(UprightCase{0, 0},
                                           UprightCase{89.5, 89.5},
                                           UprightCase{90, 270},
                                           UprightCase{135, 315},
                                           UprightCase{180, 0},
                                           UprightCase{270, 90},
                                           UprightCase{270.5, 270.5},
                                           UprightCase{360, 0},
                                           UprightCase{400, 40}));

TEST(TriangleLabelPointTest, InsideTheTriangle) {
    // With M = (35, 0), moving 0.35 of the way toward (0, 100) takes 12.25 off x and adds 35 to y.
    PointXY p = TriangleLabelPoint({0, 0}, {100, 0}, {0, 100});
    EXPECT_NEAR(p.x, 22.75, kTight);  // M = (35, 0); M + 0.35·((0, 100) − M)
    EXPECT_NEAR(p.y, 35, kTight);
}

}  // namespace
}  // namespace cadlink
