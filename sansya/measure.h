// The geometry of GetTriangle: a triangle given by two of its sides, measured on
// its longest side. Lengths in drawing units, directions in degrees
// counter-clockwise from +x.
#pragma once
#include <optional>

#include "cadlink/geometry.h"

namespace sansya {

using cadlink::PointXY;

struct TriangleMeasure {
    double Tr_A = 0;     // the second-longest side
    double Tr_Base = 0;  // the longest side: the base
    double Tr_H = 0;     // the height onto the base
    PointXY baseStart;   // the base segment as it was given
    PointXY baseEnd;
    PointXY V;          // the corner shared by the base and the side of length Tr_A
    PointXY apex;       // the corner opposite the base
    PointXY foot;       // the foot of the height on the base
    double thetaU = 0;  // direction from V along the base
};

// Segment a from a1 to a2, segment b from b1 to b2. nullopt when they share no end
// point (coordinates compared exactly).
[[nodiscard]] std::optional<TriangleMeasure> MeasureTriangle(PointXY a1, PointXY a2, PointXY b1, PointXY b2);

}  // namespace sansya
