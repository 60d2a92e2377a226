// Plane geometry shared by the commands and the exporters: arcs through three
// points, the outline of a text, the parts of a linear dimension, extents.
#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "cadhost/core/entity.h"

namespace cadhost::core {

struct Box {
    Vec2 min;
    Vec2 max;
    void Add(Vec2 p);
    void Merge(const Box& other);
    [[nodiscard]] bool Empty() const { return min.x > max.x; }
    [[nodiscard]] static Box None() { return {{1, 1}, {0, 0}}; }
    friend bool operator==(const Box&, const Box&) = default;
};

[[nodiscard]] double NormalizeDegrees(double degrees);  // into [0, 360)

// The arc that starts at a, passes b and ends at c; nullopt when the points are
// (nearly) on one line or coincide.
[[nodiscard]] std::optional<ArcShape> ArcThrough(Vec2 a, Vec2 b, Vec2 c);

// A rough width of a text line: full-width characters one height wide, others 0.6.
[[nodiscard]] double EstimateTextWidth(std::u16string_view text, double height);

// Where a text's baseline starts, given its justification point: the offsets
// along and across the baseline, in the text's own (rotated) frame.
struct TextPlacement {
    double width = 0;
    double alongStart = 0;     // from the justification point to the left end of the baseline
    double baselineShift = 0;  // from the justification point to the baseline (negative: below)
};
[[nodiscard]] TextPlacement PlaceText(const TextShape& text);
[[nodiscard]] std::vector<Vec2> TextCorners(const TextShape& text);

// The drawn parts of a dimension.
struct DimensionParts {
    Vec2 ext1From, ext1To, ext2From, ext2To;  // extension lines
    Vec2 lineFrom, lineTo;                    // dimension line between the arrow tips
    std::vector<Vec2> arrow1, arrow2;         // filled triangles at the tips
    TextShape label;                          // centred above the dimension line
};
[[nodiscard]] DimensionParts LayOutDimension(const DimensionShape& dim);

[[nodiscard]] Box EntityBox(const Entity& entity);

}  // namespace cadhost::core
