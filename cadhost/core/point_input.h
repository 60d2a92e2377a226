// Points and numbers as typed at the command line: "x,y", "x,y,z", relative
// "@dx,dy" and polar "@distance<angle" from the last point.
#pragma once
#include <string>
#include <string_view>

#include "cadhost/core/entity.h"

namespace cadhost::core {

// Coordinates beyond this magnitude are refused as the CAD refuses points
// outside its drawing space.
inline constexpr double kMaxCoordinate = 1e15;

[[nodiscard]] bool ParsePoint(std::u16string_view text, const Vec3& lastPoint, Vec3& point);
// A number within ±kMaxCoordinate.
[[nodiscard]] bool ParseDistance(std::u16string_view text, double& value);

// "X = 12.3456     Y = 78.9012     Z = 0.0000", as ID reports a point.
[[nodiscard]] std::u16string FormatIdPoint(const Vec3& p);
// "X=12.3456  Y=78.9012  Z=0.0000", as LIST writes a vertex.
[[nodiscard]] std::u16string FormatListPoint(const Vec3& p);
// A point as it would be typed, exact ("1234.5,678").
[[nodiscard]] std::u16string FormatTypedPoint(Vec2 p);

}  // namespace cadhost::core
