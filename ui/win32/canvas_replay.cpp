// The operations as the form designer's canvas draws them: lines with the pen,
// areas with the brush (a clear brush fills nothing), text in the font's colour on
// the brush's colour unless the brush is clear.
#include "ui/win32/canvas_replay.h"

#include "platform/win32/wide.h"

namespace ui::win32 {

namespace {

// Clear becomes PS_NULL: lines and outlines draw nothing, while Rectangle, Ellipse and Polygon
// still fill with the brush. Any style not listed falls back to a solid pen.
int PenStyleOf(PenStyle style) {
    switch (style) {
        case PenStyle::Solid: return PS_SOLID;
        case PenStyle::Dash: return PS_DASH;
        case PenStyle::Dot: return PS_DOT;
        case PenStyle::DashDot: return PS_DASHDOT;
        case PenStyle::Clear: return PS_NULL;
    }
    return PS_SOLID;
}

// The pen and brush of one operation, selected for its duration.
class Tools {
public:
    // A new pen is made for each operation, its width scaled to the DPI: width 1 at 144 DPI gives
    // MulDiv(1, 144, 96) = 2 px, rounded. The brush and font come from gdi and are only selected
    // here; the previously selected objects are kept so they can be restored.
    Tools(HDC dc, const CanvasOp& op, Gdi& gdi, Dpi dpi) : dc_(dc) {
        pen_ = CreatePen(PenStyleOf(op.pen.Style), dpi.Px(op.pen.Width), ToColorRef(op.pen.Color));
        oldPen_ = SelectObject(dc, pen_);
        // With the stock NULL_BRUSH, Rectangle, Ellipse and Polygon draw only their outlines.
        HBRUSH brush = op.brush.Style == BrushStyle::Clear ? static_cast<HBRUSH>(GetStockObject(NULL_BRUSH))
                                                           : gdi.BrushOf(op.brush.Color);
        oldBrush_ = SelectObject(dc, brush);
        oldFont_ = SelectObject(dc, gdi.FontOf(op.font, dpi));
    }
    // The old objects go back into the DC before the pen is deleted, because a pen still selected
    // into a DC cannot be deleted.
    ~Tools() {
        SelectObject(dc_, oldFont_);
        SelectObject(dc_, oldBrush_);
        SelectObject(dc_, oldPen_);
        DeleteObject(pen_);
    }
    Tools(const Tools&) = delete;
    Tools& operator=(const Tools&) = delete;

private:
    HDC dc_;
    HPEN pen_;
    HGDIOBJ oldPen_;
    HGDIOBJ oldBrush_;
    HGDIOBJ oldFont_;
};

// The offset is added in model pixels before scaling: point (5, 5) with offset (10, 0) at 192 DPI
// becomes (30, 10).
std::vector<POINT> Shifted(const std::vector<Point>& points, POINT offset, Dpi dpi) {
    std::vector<POINT> out;
    out.reserve(points.size());
    for (const Point& p : points) {
        out.push_back({dpi.Px(p.X + offset.x), dpi.Px(p.Y + offset.y)});
    }
    return out;
}

}  // namespace

// Operations are replayed in order. The DC keeps its current position from one operation to the
// next, so a MoveTo sets where the following LineTo starts. An operation without points is
// skipped, which lets every case below read p[0].
void ReplayCanvas(HDC dc, const std::vector<CanvasOp>& ops, Gdi& gdi, Dpi dpi, POINT offset) {
    for (const CanvasOp& op : ops) {
        if (op.points.empty()) {
            continue;
        }
        Tools tools(dc, op, gdi, dpi);
        const std::vector<POINT> p = Shifted(op.points, offset, dpi);
        const int count = static_cast<int>(p.size());
        switch (op.kind) {
            case CanvasOpKind::MoveTo:
                MoveToEx(dc, p[0].x, p[0].y, nullptr);
                break;
            case CanvasOpKind::LineTo:
                LineTo(dc, p[0].x, p[0].y);
                break;
            case CanvasOpKind::Polyline:
                Polyline(dc, p.data(), count);
                break;
            case CanvasOpKind::Polygon:
                Polygon(dc, p.data(), count);
                break;
            // Rectangle, Ellipse and FillRect take exactly two points, the opposite corners; any
            // other count draws nothing.
            case CanvasOpKind::Rectangle:
                if (count == 2) {
                    Rectangle(dc, p[0].x, p[0].y, p[1].x, p[1].y);
                }
                break;
            case CanvasOpKind::Ellipse:
                if (count == 2) {
                    Ellipse(dc, p[0].x, p[0].y, p[1].x, p[1].y);
                }
                break;
            case CanvasOpKind::FillRect:
                // FillRect ignores the pen and paints only with a solid brush, so a clear brush
                // fills nothing.
                if (count == 2 && op.brush.Style == BrushStyle::Solid) {
                    RECT r{p[0].x, p[0].y, p[1].x, p[1].y};
                    FillRect(dc, &r, gdi.BrushOf(op.brush.Color));
                }
                break;
            case CanvasOpKind::TextOut:
                // Text colour and background mode are set for each text operation, because Tools
                // restores only the pen, brush and font.
                SetTextColor(dc, ToColorRef(op.font.Color));
                if (op.brush.Style == BrushStyle::Solid) {
                    SetBkMode(dc, OPAQUE);
                    SetBkColor(dc, ToColorRef(op.brush.Color));
                } else {
                    SetBkMode(dc, TRANSPARENT);
                }
                TextOutW(dc, p[0].x, p[0].y, platform::win32::Wide(op.text), static_cast<int>(op.text.size()));
                break;
        }
    }
}

}  // namespace ui::win32
