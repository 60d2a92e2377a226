// The shapes the crossing-object symbols are made of, in drawing units, and how
// they are grouped into the sends that type them into the host CAD.
//
//   Line, Circle, Polyline, Arc   one command each
//   ShapeGroup                    the shapes typed in one send
//   Drawing                       the sends of one symbol, in order
//
// The same shapes are typed into the CAD and drawn into the button pictures, so a
// button always shows what its symbol draws.
#pragma once
#include <string>
#include <variant>
#include <vector>

namespace oudan {

struct Pt {
    double x = 0;
    double y = 0;
    friend bool operator==(const Pt&, const Pt&) = default;
};

struct Line {
    Pt from;
    Pt to;
    friend bool operator==(const Line&, const Line&) = default;
};

struct Circle {
    Pt centre;
    double radius = 0;
    friend bool operator==(const Circle&, const Circle&) = default;
};

// Open; a closed outline repeats its first vertex at the end.
struct Polyline {
    std::vector<Pt> vertices;
    friend bool operator==(const Polyline&, const Polyline&) = default;
};

// Through three points: start, a point on the arc, end.
struct Arc {
    Pt start;
    Pt through;
    Pt end;
    friend bool operator==(const Arc&, const Arc&) = default;
};

using Shape = std::variant<Line, Circle, Polyline, Arc>;

// The command word of a line: the symbols type "_LINE", the antenna "_Line".
enum class LineWord { Upper, Mixed };

struct ShapeGroup {
    std::vector<Shape> shapes;
    LineWord lineWord = LineWord::Upper;
};

using Drawing = std::vector<ShapeGroup>;

// Every shape of a drawing, in order, without the grouping.
[[nodiscard]] std::vector<Shape> Flatten(const Drawing& drawing);

}  // namespace oudan
