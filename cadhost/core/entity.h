// The objects of a drawing: their shapes and the properties they were made with.
#pragma once
#include <string>
#include <variant>
#include <vector>

#include "cadhost/core/color.h"

namespace cadhost::core {

struct Vec2 {
    double x = 0;
    double y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

// Text justifications: Left, Center, Right and Middle sit on the baseline (Middle
// centred in both directions), the two-letter ones name a corner or edge middle.
enum class Justify { Left, Center, Right, Middle, TL, TC, TR, ML, MC, MR, BL, BC, BR };

struct PointShape {
    Vec3 at;
};
struct LineShape {
    Vec3 from;
    Vec3 to;
};
// Rectangles are closed polylines of four vertices.
struct PolylineShape {
    std::vector<Vec2> vertices;
    bool closed = false;
};
struct CircleShape {
    Vec2 center;
    double radius = 0;
};
// Counter-clockwise from start to end angle, degrees in [0, 360).
struct ArcShape {
    Vec2 center;
    double radius = 0;
    double startDeg = 0;
    double endDeg = 0;
};
struct TextShape {
    Vec2 at;  // the justification point
    double height = 2.5;
    double angleDeg = 0;
    Justify justify = Justify::Left;
    std::u16string text;
};
// A horizontal or vertical linear dimension.
struct DimensionShape {
    Vec2 first;   // first extension-line origin
    Vec2 second;  // second extension-line origin
    Vec2 lineAt;  // a point on the dimension line
    bool vertical = false;
    double measurement = 0;
    std::u16string text;  // as shown (prefix and override applied)
    double scale = 1;     // overall size factor of arrows, gaps and text
};

using Shape = std::variant<PointShape, LineShape, PolylineShape, CircleShape, ArcShape, TextShape, DimensionShape>;

struct Properties {
    std::u16string layer = u"0";
    Color color;
    std::u16string linetype = u"ByLayer";
    double linetypeScale = 1;
    int lineweight = -1;
};

struct Entity {
    int number = 0;  // creation number, 1-based
    Properties props;
    Shape shape;
    bool erased = false;  // taken back (U inside LINE); keeps its number
};

}  // namespace cadhost::core
