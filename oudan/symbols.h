// The symbols of the crossing-objects tool as shapes in drawing units: the pole,
// the 24 wire arrangements, the 4 house shapes and the antenna. The tool types
// them into the CAD (symbol_commands.h); the button pictures draw the same shapes.
//
//   VerticalUnit, WireRadius, RoofRatio, RoofRise   the sizes that follow from the inputs
//   PoleLine, WireArrangement                       a pole with its wires
//   HouseShape, AntennaSymbol                       a house with its antenna
#pragma once
#include "oudan/shapes.h"

namespace oudan {

inline constexpr int kWirePatternCount = 24;
inline constexpr int kHousePatternCount = 4;
// The house shape whose antenna stands over the first foot (the high side of its roof).
inline constexpr int kShedRoof = 4;
// The arrangement whose pole stops at the bottom of its one circle.
inline constexpr int kCircleOnPole = 4;

// Drawing units per metre of height at the vertical scale 1:scale.
[[nodiscard]] double VerticalUnit(int scale);
// Radius of every wire circle, and half the spacing of neighbouring wires.
[[nodiscard]] double WireRadius(int scale);
// Roof rise per metre of half width, by the half width in drawing units.
[[nodiscard]] double RoofRatio(double halfWidth);
// The rise of a roof over feet at x1 and x2, in drawing units at vertical unit u.
[[nodiscard]] double RoofRise(double x1, double x2, double unit);

// A pole and its wires: the foot, the height e of the top above it, and the sizes.
struct WireFrame {
    Pt base;
    double height = 0;
    double unit = 0;
    double radius = 0;
    [[nodiscard]] double Top() const { return base.y + height; }
};

// The pole line, from the foot to the top (to the circle's bottom for arrangement 4).
[[nodiscard]] ShapeGroup PoleLine(const WireFrame& frame, int pattern);
// The wires or fittings of arrangement 1 … 24; nothing for any other number.
[[nodiscard]] Drawing WireArrangement(const WireFrame& frame, int pattern);

// A house: its two feet, and the eave and ridge heights above the first foot.
struct HouseFrame {
    Pt p1;
    Pt p2;
    double eave = 0;
    double ridge = 0;
    double unit = 0;
    [[nodiscard]] double MiddleX() const { return p1.x + (p2.x - p1.x) / 2; }
};

// House shape 1 … 4 in one send; nothing for any other number.
[[nodiscard]] Drawing HouseShape(const HouseFrame& frame, int pattern);
// The antenna on the roof of shape `pattern`, its top `offset` above the ridge.
[[nodiscard]] Drawing AntennaSymbol(const HouseFrame& frame, int pattern, double offset);

}  // namespace oudan
