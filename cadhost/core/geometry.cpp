/*
 * Provides the plane geometry the host needs for sizes and bounds: growing boxes, normalising
 * angles, fitting an arc through three points, estimating text extents and laying out a linear
 * dimension. PlaceText and TextCorners turn a text's justification, height and angle into a
 * rotated outline, and LayOutDimension builds a dimension's lines, arrows and label as a text
 * shape. EntityBox dispatches on each shape kind and uses these helpers for texts and dimensions,
 * giving the bounding box that drawing extents are merged from.
 */
#include "cadhost/core/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cadhost::core {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

Vec2 Rotate(Vec2 v, double degrees) {
    double c = std::cos(degrees * kDegree);
    double s = std::sin(degrees * kDegree);
    // Counter-clockwise rotation about the origin by an angle in degrees.
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

bool IsWide(char16_t c) {
    // Width is judged per UTF-16 unit: anything from U+1100 up counts as full width except the
    // half-width katakana block.
    return c >= 0x1100 && !(c >= 0xFF61 && c <= 0xFF9F);  // half-width katakana are narrow
}

}  // namespace

void Box::Add(Vec2 p) {
    if (Empty()) {
        // An empty box takes the first point as both corners instead of merging with undefined
        // bounds.
        min = max = p;
        return;
    }
    min.x = std::min(min.x, p.x);
    min.y = std::min(min.y, p.y);
    max.x = std::max(max.x, p.x);
    max.y = std::max(max.y, p.y);
}

void Box::Merge(const Box& other) {
    if (!other.Empty()) {
        Add(other.min);
        Add(other.max);
    }
}

double NormalizeDegrees(double degrees) {
    // fmod keeps the sign of its input, so -90 gives -90 and is lifted to 270; a tiny negative
    // such as -1e-20 plus 360 rounds to 360, which the last check turns into 0, keeping the result
    // in [0, 360).
    double d = std::fmod(degrees, 360.0);
    if (d < 0) {
        d += 360.0;
    }
    return d >= 360.0 ? 0.0 : d;
}

std::optional<ArcShape> ArcThrough(Vec2 a, Vec2 b, Vec2 c) {
    double bx = b.x - a.x, by = b.y - a.y;
    double cx = c.x - a.x, cy = c.y - a.y;
    // The points are shifted so a is the origin; d is twice the cross product of a→b and a→c, zero
    // when the points are collinear. The tolerance is relative to the largest offset squared, so
    // the test behaves the same at any drawing scale, and size 0 means b and c both coincide with
    // a.
    double d = 2 * (bx * cy - by * cx);
    double size = std::max({std::fabs(bx), std::fabs(by), std::fabs(cx), std::fabs(cy)});
    if (size == 0 || std::fabs(d) <= 1e-12 * size * size) {
        return std::nullopt;
    }
    double b2 = bx * bx + by * by;
    double c2 = cx * cx + cy * cy;
    // Circumcentre from the shifted coordinates. For a=(1,0), b=(0,1), c=(-1,0): d=4, b2=2, c2=4,
    // centre (0,0), radius 1, and since d>0 the arc runs from 0 to 180 degrees.
    Vec2 center{a.x + (cy * b2 - by * c2) / d, a.y + (bx * c2 - cx * b2) / d};
    ArcShape arc;
    arc.center = center;
    arc.radius = std::hypot(a.x - center.x, a.y - center.y);
    double angleA = NormalizeDegrees(std::atan2(a.y - center.y, a.x - center.x) / kDegree);
    double angleC = NormalizeDegrees(std::atan2(c.y - center.y, c.x - center.x) / kDegree);
    // d > 0: a → b → c turns left, so the arc runs counter-clockwise from a to c.
    if (d > 0) {
        arc.startDeg = angleA;
        arc.endDeg = angleC;
    } else {
        arc.startDeg = angleC;
        arc.endDeg = angleA;
    }
    // Nearly collinear points that pass the tolerance can still overflow to infinite or NaN values
    // for a huge centre; those give no arc.
    if (!std::isfinite(arc.radius) || !std::isfinite(center.x) || !std::isfinite(center.y)) {
        return std::nullopt;
    }
    return arc;
}

double EstimateTextWidth(std::u16string_view text, double height) {
    double width = 0;
    for (char16_t c : text) {
        // A high surrogate is itself at or above U+1100 and counts as one full-width character, so
        // a pair adds exactly one height.
        if (c >= 0xDC00 && c <= 0xDFFF) {
            continue;  // the second half of a pair adds nothing
        }
        // For height 10, "AB" estimates 12 and two full-width characters 20.
        width += IsWide(c) ? height : 0.6 * height;
    }
    return width;
}

TextPlacement PlaceText(const TextShape& text) {
    TextPlacement p;
    p.width = EstimateTextWidth(text.text, text.height);
    int horizontal = 0;
    int vertical = 0;  // 0 baseline, 1 bottom, 2 middle, 3 top
    switch (text.justify) {
        case Justify::Left:
            break;
        case Justify::Center:
            horizontal = 1;
            break;
        case Justify::Right:
            horizontal = 2;
            break;
        case Justify::Middle:
            horizontal = 1;
            vertical = 2;
            break;
        case Justify::TL:
            vertical = 3;
            break;
        case Justify::TC:
            horizontal = 1;
            vertical = 3;
            break;
        case Justify::TR:
            horizontal = 2;
            vertical = 3;
            break;
        case Justify::ML:
            vertical = 2;
            break;
        case Justify::MC:
            horizontal = 1;
            vertical = 2;
            break;
        case Justify::MR:
            horizontal = 2;
            vertical = 2;
            break;
        case Justify::BL:
            vertical = 1;
            break;
        case Justify::BC:
            horizontal = 1;
            vertical = 1;
            break;
        case Justify::BR:
            horizontal = 2;
            vertical = 1;
            break;
    }
    // alongStart is where the text begins along the baseline relative to the justification point:
    // 0 for left, half the width back for centre, the whole width back for right.
    p.alongStart = horizontal == 0 ? 0 : horizontal == 1 ? -p.width / 2 : -p.width;
    // Descenders reach about a third of the height below the baseline.
    const double descent = text.height / 3;
    // baselineShift is how far the baseline lies above the justification point across the text.
    // With height 3: a bottom justification puts the baseline 1 above (the descender bottom sits
    // on the point), middle puts it 1.5 below and top 3 below.
    switch (vertical) {
        case 1:
            p.baselineShift = descent;
            break;
        case 2:
            p.baselineShift = -text.height / 2;
            break;
        case 3:
            p.baselineShift = -text.height;
            break;
        default:
            p.baselineShift = 0;
            break;
    }
    return p;
}

std::vector<Vec2> TextCorners(const TextShape& text) {
    TextPlacement p = PlaceText(text);
    const double descent = text.height / 3;
    // The outline spans from the descender bottom to a full height above the baseline, in the
    // order bottom-left, bottom-right, top-right, top-left before rotation about the justification
    // point.
    const Vec2 local[4] = {{p.alongStart, p.baselineShift - descent},
                           {p.alongStart + p.width, p.baselineShift - descent},
                           {p.alongStart + p.width, p.baselineShift + text.height},
                           {p.alongStart, p.baselineShift + text.height}};
    std::vector<Vec2> corners;
    for (Vec2 l : local) {
        Vec2 r = Rotate(l, text.angleDeg);
        corners.push_back({text.at.x + r.x, text.at.y + r.y});
    }
    return corners;
}

// Sizes follow the usual dimension style (arrows and text 2.5, extension beyond
// the line 1.25, offset from the origin 0.625, text gap 0.625), times the scale.
DimensionParts LayOutDimension(const DimensionShape& dim) {
    const double s = dim.scale;
    const double arrow = 2.5 * s, beyond = 1.25 * s, offset = 0.625 * s, gap = 0.625 * s;
    DimensionParts parts;
    // Each extension line starts a small offset from its origin on the side of the dimension line
    // and ends a little beyond that line, whichever side of the origins the line lies on.
    auto extension = [&](Vec2 origin, Vec2& from, Vec2& to) {
        if (dim.vertical) {
            double dir = dim.lineAt.x >= origin.x ? 1 : -1;
            from = {origin.x + dir * offset, origin.y};
            to = {dim.lineAt.x + dir * beyond, origin.y};
        } else {
            double dir = dim.lineAt.y >= origin.y ? 1 : -1;
            from = {origin.x, origin.y + dir * offset};
            to = {origin.x, dim.lineAt.y + dir * beyond};
        }
    };
    extension(dim.first, parts.ext1From, parts.ext1To);
    extension(dim.second, parts.ext2From, parts.ext2To);
    if (dim.vertical) {
        parts.lineFrom = {dim.lineAt.x, dim.first.y};
        parts.lineTo = {dim.lineAt.x, dim.second.y};
    } else {
        parts.lineFrom = {dim.first.x, dim.lineAt.y};
        parts.lineTo = {dim.second.x, dim.lineAt.y};
    }
    auto head = [&](Vec2 tip, Vec2 toward) {
        // Each head is a triangle with its point at the line end and its base one arrow length
        // inward, a third of the arrow length wide; a zero-length line gives three equal points
        // instead of dividing by zero.
        double len = std::hypot(toward.x - tip.x, toward.y - tip.y);
        if (len == 0) {
            return std::vector<Vec2>{tip, tip, tip};
        }
        Vec2 u{(toward.x - tip.x) / len, (toward.y - tip.y) / len};
        Vec2 base{tip.x + u.x * arrow, tip.y + u.y * arrow};
        Vec2 n{-u.y * arrow / 6, u.x * arrow / 6};
        return std::vector<Vec2>{tip, {base.x + n.x, base.y + n.y}, {base.x - n.x, base.y - n.y}};
    };
    parts.arrow1 = head(parts.lineFrom, parts.lineTo);
    parts.arrow2 = head(parts.lineTo, parts.lineFrom);
    // Horizontal example at scale 1 with first (0,0), second (100,0), lineAt (50,10): extension 1
    // runs from (0,0.625) to (0,11.25), the line from (0,10) to (100,10), and the label of height
    // 2.5 stands bottom-centred at (50,10.625).
    Vec2 mid{(parts.lineFrom.x + parts.lineTo.x) / 2, (parts.lineFrom.y + parts.lineTo.y) / 2};
    parts.label.text = dim.text;
    parts.label.height = 2.5 * s;
    parts.label.justify = Justify::BC;
    if (dim.vertical) {
        // Read from the right: the text runs upwards, left of the line.
        parts.label.angleDeg = 90;
        parts.label.at = {mid.x - gap, mid.y};
    } else {
        parts.label.at = {mid.x, mid.y + gap};
    }
    return parts;
}

Box EntityBox(const Entity& entity) {
    Box box = Box::None();
    std::visit(
        [&](const auto& s) {
            using T = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<T, PointShape>) {
                box.Add({s.at.x, s.at.y});
            } else if constexpr (std::is_same_v<T, LineShape>) {
                box.Add({s.from.x, s.from.y});
                box.Add({s.to.x, s.to.y});
            } else if constexpr (std::is_same_v<T, PolylineShape>) {
                for (Vec2 v : s.vertices) {
                    box.Add(v);
                }
            } else if constexpr (std::is_same_v<T, CircleShape>) {
                box.Add({s.center.x - s.radius, s.center.y - s.radius});
                box.Add({s.center.x + s.radius, s.center.y + s.radius});
            } else if constexpr (std::is_same_v<T, ArcShape>) {
                auto at = [&](double deg) {
                    return Vec2{s.center.x + s.radius * std::cos(deg * kDegree),
                                s.center.y + s.radius * std::sin(deg * kDegree)};
                };
                box.Add(at(s.startDeg));
                box.Add(at(s.endDeg));
                double sweep = NormalizeDegrees(s.endDeg - s.startDeg);
                // Beyond the two end points, each axis direction (0, 90, 180, 270 degrees) the arc
                // passes adds its extreme point. For start 350 and end 10 the sweep is 20 and only
                // 0 degrees qualifies, since 0 minus 350 normalises to 10.
                for (double q = 0; q < 360; q += 90) {
                    if (NormalizeDegrees(q - s.startDeg) <= sweep) {
                        box.Add(at(q));
                    }
                }
            } else if constexpr (std::is_same_v<T, TextShape>) {
                // Texts use their rotated outline, so a turned text bounds by its four corners
                // rather than its insertion point.
                for (Vec2 c : TextCorners(s)) {
                    box.Add(c);
                }
            } else if constexpr (std::is_same_v<T, DimensionShape>) {
                // Dimensions are bounded by their extension and dimension lines plus the label
                // outline, as laid out at the dimension's scale.
                DimensionParts p = LayOutDimension(s);
                for (Vec2 v : {p.ext1From, p.ext1To, p.ext2From, p.ext2To, p.lineFrom, p.lineTo}) {
                    box.Add(v);
                }
                for (Vec2 c : TextCorners(p.label)) {
                    box.Add(c);
                }
            }
        },
        entity.shape);
    return box;
}

}  // namespace cadhost::core
