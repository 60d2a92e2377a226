// A drawing surface that records what is drawn. Headless the record is the picture;
// tests inspect it and a native peer replays it onto the window.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "ui/color.h"
#include "ui/font.h"
#include "ui/types.h"

namespace ui {

enum class PenStyle { Solid, Dash, Dot, DashDot, Clear };
enum class BrushStyle { Solid, Clear };

struct Pen {
    ui::Color Color = clBlack;
    int Width = 1;
    PenStyle Style = PenStyle::Solid;
    friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
    ui::Color Color = clWhite;
    BrushStyle Style = BrushStyle::Solid;
    friend bool operator==(const Brush&, const Brush&) = default;
};

enum class CanvasOpKind { MoveTo, LineTo, Polyline, Polygon, Rectangle, Ellipse, FillRect, TextOut };

// One drawing operation with the pen, brush and font in effect when it was made.
// points: MoveTo/LineTo/TextOut one point; Rectangle/Ellipse/FillRect the top-left
// and bottom-right (exclusive) corners; Polyline/Polygon every vertex.
struct CanvasOp {
    CanvasOpKind kind = CanvasOpKind::MoveTo;
    std::vector<Point> points;
    std::u16string text;
    ui::Pen pen;
    ui::Brush brush;
    ui::Font font;
};

class Canvas {
public:
    explicit Canvas(const TextMetrics& metrics) : metrics_(&metrics) {}

    // The drawing tools; change them freely before drawing.
    ui::Pen& Pen() { return pen_; }
    ui::Brush& Brush() { return brush_; }
    ui::Font& Font() { return font_; }
    [[nodiscard]] Point PenPos() const { return penPos_; }

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Polyline(const std::vector<Point>& points);
    void Polygon(const std::vector<Point>& points);  // closed, filled with the brush
    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const Rect& rect) { Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); }
    void Ellipse(int left, int top, int right, int bottom);
    void FillRect(const Rect& rect);  // with the brush, no outline
    void TextOut(int x, int y, const std::u16string& text);
    [[nodiscard]] int TextWidth(std::u16string_view text) const;
    [[nodiscard]] int TextHeight(std::u16string_view text) const;

    [[nodiscard]] const std::vector<CanvasOp>& Ops() const { return ops_; }
    // Forgets the record (a new paint begins).
    void Clear() { ops_.clear(); }

private:
    void Record(CanvasOpKind kind, std::vector<Point> points, std::u16string text = {});

    const TextMetrics* metrics_;
    ui::Pen pen_;
    ui::Brush brush_;
    ui::Font font_;
    Point penPos_;
    std::vector<CanvasOp> ops_;
};

}  // namespace ui
