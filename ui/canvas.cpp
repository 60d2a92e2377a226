// The recording canvas.
#include "ui/canvas.h"

namespace ui {

// Snapshots the pen, brush and font in effect into the op, so changing the tools afterwards leaves
// earlier ops as they were drawn.
void Canvas::Record(CanvasOpKind kind, std::vector<Point> points, std::u16string text) {
    ops_.push_back(CanvasOp{kind, std::move(points), std::move(text), pen_, brush_, font_});
}

// The pen position is updated before recording, so the op's single point is the new position.
void Canvas::MoveTo(int x, int y) {
    penPos_ = {x, y};
    Record(CanvasOpKind::MoveTo, {penPos_});
}

void Canvas::LineTo(int x, int y) {
    penPos_ = {x, y};
    Record(CanvasOpKind::LineTo, {penPos_});
}

// Polyline and Polygon record every vertex but leave the pen position where it was.
void Canvas::Polyline(const std::vector<Point>& points) {
    Record(CanvasOpKind::Polyline, points);
}

void Canvas::Polygon(const std::vector<Point>& points) {
    Record(CanvasOpKind::Polygon, points);
}

void Canvas::Rectangle(int left, int top, int right, int bottom) {
    Record(CanvasOpKind::Rectangle, {{left, top}, {right, bottom}});
}

void Canvas::Ellipse(int left, int top, int right, int bottom) {
    Record(CanvasOpKind::Ellipse, {{left, top}, {right, bottom}});
}

void Canvas::FillRect(const Rect& rect) {
    Record(CanvasOpKind::FillRect, {{rect.Left, rect.Top}, {rect.Right, rect.Bottom}});
}

// The pen ends after the text, as the system's TextOut leaves it.
void Canvas::TextOut(int x, int y, const std::u16string& text) {
    Record(CanvasOpKind::TextOut, {{x, y}}, text);
    // Example: text 40 wide drawn at (10, 5) leaves the pen at (50, 5); the width comes from the
    // current font through the metrics.
    penPos_ = {x + TextWidth(text), y};
}

int Canvas::TextWidth(std::u16string_view text) const {
    return metrics_->TextWidth(font_, text);
}

int Canvas::TextHeight(std::u16string_view) const {
    return metrics_->TextHeight(font_);
}

}  // namespace ui
