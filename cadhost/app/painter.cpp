/*
 * Paints in one pass: the background is filled, then each unerased entity whose box meets the
 * widened window and whose resolved appearance is visible is drawn. Per entity, a Style becomes a
 * Pen selected into the DC, and ShapePainter sends the shape to a Canvas. The Canvas clips every
 * segment to the same box and joins unbroken pieces into single polylines. Arcs and circles become
 * point lists whose density follows their length on screen. Texts are placed from their
 * justification, using measured glyph widths.
 */
#include "cadhost/app/painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <variant>
#include <vector>

#include "cadhost/core/geometry.h"
#include "cadhost/core/justify.h"
#include "cadhost/core/resolve.h"
#include "cadhost/core/text_codes.h"
#include "platform/win32/wide.h"

namespace cadhost::app {

namespace {

using core::Vec2;

constexpr COLORREF kBackground = RGB(0x21, 0x28, 0x30);
constexpr COLORREF kHighlight = RGB(0x40, 0xC0, 0xFF);
// 96 pixels per inch over 25.4 mm per inch turns a lineweight in millimetres into pixels; 0.5 mm
// gives about 1.89, rounded to 2.
constexpr double kPixelsPerMm = 96 / 25.4;
// Texts whose height comes out below this or above kMaxTextPixels are skipped by Canvas::Text.
constexpr double kMinTextPixels = 2;
constexpr double kMaxTextPixels = 4000;
constexpr double kDegree = std::numbers::pi / 180;
constexpr wchar_t kFontFace[] = L"ＭＳ ゴシック";

// Takes 0xRRGGBB; 0x102030 gives red 0x10, green 0x20, blue 0x30.
COLORREF ToColorRef(std::uint32_t rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

struct Style {
    COLORREF color = RGB(255, 255, 255);
    int width = 1;
    std::vector<DWORD> dashes;  // pixels, dash first
};

// A selected entity gets the highlight colour, one more pixel of width and a fixed 6-on, 3-off
// dash in place of its linetype. Otherwise the colour comes from the appearance (white when
// paletteWhite is set) and the dashes from the linetype scaled to pixels.
Style StyleOf(const core::Appearance& a, double pixelsPerUnit, bool selected) {
    Style s;
    s.color = selected ? kHighlight : ToColorRef(a.paletteWhite ? 0xFFFFFF : a.rgb);
    // The width is clamped to 1..12 pixels before the selection bonus, so a zero lineweight still
    // draws one pixel wide.
    s.width = std::clamp(static_cast<int>(std::lround(a.lineweightMm * kPixelsPerMm)), 1, 12) + (selected ? 1 : 0);
    if (selected) {
        s.dashes = {6, 3};
        return s;
    }
    // A pattern shorter than a few pixels looks continuous; GDI takes at most 16 parts.
    double total = 0;
    for (double d : a.dashes) {
        total += d * pixelsPerUnit;
    }
    if (total < 4 || a.dashes.size() > 16) {
        return s;
    }
    // Each part is clamped to 1..1e6 pixels before rounding, so zero or negative parts still take
    // one pixel.
    for (std::size_t i = 0; i < a.dashes.size(); ++i) {
        double px = std::clamp(a.dashes[i] * pixelsPerUnit, 1.0, 1e6);
        s.dashes.push_back(static_cast<DWORD>(std::lround(px)));
    }
    // The user style is read as dash, gap pairs; an odd list repeats its last part, so {5,2,1}
    // becomes {5,2,1,1}.
    if (s.dashes.size() % 2 != 0) {
        s.dashes.push_back(s.dashes.back());
    }
    return s;
}

class Pen {
public:
    // A geometric pen with flat ends keeps each dash at its given length; the solid brush in the
    // same colour fills the polygons of Canvas::Filled.
    Pen(HDC dc, const Style& s) : dc_(dc) {
        LOGBRUSH brush{BS_SOLID, s.color, 0};
        DWORD type = PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_MITER;
        pen_ = s.dashes.empty()
                   ? ExtCreatePen(type | PS_SOLID, static_cast<DWORD>(s.width), &brush, 0, nullptr)
                   : ExtCreatePen(type | PS_USERSTYLE, static_cast<DWORD>(s.width), &brush,
                                  static_cast<DWORD>(s.dashes.size()), s.dashes.data());
        brush_ = CreateSolidBrush(s.color);
        oldPen_ = SelectObject(dc_, pen_);
        oldBrush_ = SelectObject(dc_, brush_);
    }
    // The DC's previous objects are selected back before deleting, because a GDI object still
    // selected into a DC should not be deleted.
    ~Pen() {
        SelectObject(dc_, oldPen_);
        SelectObject(dc_, oldBrush_);
        DeleteObject(pen_);
        DeleteObject(brush_);
    }
    Pen(const Pen&) = delete;
    Pen& operator=(const Pen&) = delete;

private:
    HDC dc_;
    HPEN pen_;
    HBRUSH brush_;
    HGDIOBJ oldPen_;
    HGDIOBJ oldBrush_;
};

// Draws connected paths clipped to the window; a run that leaves the window and
// comes back is drawn as two pieces.
class Canvas {
public:
    Canvas(HDC dc, const ViewTransform& view, core::Box clip, COLORREF color)
        : dc_(dc), view_(view), clip_(clip), color_(color) {}

    // The closing segment is added only for three or more points, so a closed two-point path is
    // not drawn twice.
    void Path(const std::vector<Vec2>& points, bool closed) {
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            Segment(points[i], points[i + 1]);
        }
        if (closed && points.size() > 2) {
            Segment(points.back(), points.front());
        }
        Flush();
    }
    void Line(Vec2 a, Vec2 b) {
        Segment(a, b);
        Flush();
    }
    // No clipping is done here: the whole polygon is skipped if any vertex lies outside the clip
    // box.
    void Filled(const std::vector<Vec2>& points) {
        std::vector<POINT> screen;
        for (Vec2 p : points) {
            if (!Inside(p)) {
                return;  // arrows are small: one off the window is left out
            }
            screen.push_back(Screen(p));
        }
        if (screen.size() >= 3) {
            Polygon(dc_, screen.data(), static_cast<int>(screen.size()));
        }
    }
    // Draws a plus sign five pixels across; LineTo leaves out its end pixel, so -2 to +3 covers -2
    // to +2.
    void Dot(Vec2 p) {
        if (!Inside(p)) {
            return;
        }
        POINT s = Screen(p);
        MoveToEx(dc_, s.x - 2, s.y, nullptr);
        LineTo(dc_, s.x + 3, s.y);
        MoveToEx(dc_, s.x, s.y - 2, nullptr);
        LineTo(dc_, s.x, s.y + 3);
    }
    void Text(const core::TextShape& text);
    [[nodiscard]] double Scale() const { return view_.PixelsPerUnit(); }

private:
    [[nodiscard]] bool Inside(Vec2 p) const {
        return p.x >= clip_.min.x && p.x <= clip_.max.x && p.y >= clip_.min.y && p.y <= clip_.max.y;
    }
    [[nodiscard]] POINT Screen(Vec2 p) const {
        ScreenPoint s = view_.ToScreen(p);
        return {static_cast<LONG>(std::lround(s.x)), static_cast<LONG>(std::lround(s.y))};
    }
    // If nothing of the segment is inside, the open run is drawn and ended. A new run starts when
    // none is open or when clipping moved the start, that is, the segment comes in from outside. A
    // moved end means it leaves the window, so the run ends there.
    void Segment(Vec2 a, Vec2 b) {
        Vec2 ca = a;
        Vec2 cb = b;
        if (!ClipSegment(ca, cb, clip_)) {
            Flush();
            return;
        }
        POINT sa = Screen(ca);
        if (run_.empty() || ca.x != a.x || ca.y != a.y) {
            Flush();
            run_.push_back(sa);
        }
        run_.push_back(Screen(cb));
        if (cb.x != b.x || cb.y != b.y) {
            Flush();
        }
    }
    // A run of fewer than two points is dropped without drawing.
    void Flush() {
        if (run_.size() >= 2) {
            Polyline(dc_, run_.data(), static_cast<int>(run_.size()));
        }
        run_.clear();
    }

    HDC dc_;
    const ViewTransform& view_;
    core::Box clip_;
    COLORREF color_;
    std::vector<POINT> run_;
};

// The text's baseline starts where its justification puts it, measured with the
// real glyph widths of the screen font.
void Canvas::Text(const core::TextShape& text) {
    // The world height times pixels per unit gives the font size; 2.5 units at 4 pixels per unit
    // gives 10 pixels.
    double pixels = text.height * Scale();
    if (pixels < kMinTextPixels || pixels > kMaxTextPixels) {
        return;
    }
    std::u16string shown = core::DecodeTextCodes(text.text);
    // CreateFontW takes escapement and orientation in tenths of a degree, so 30 degrees becomes
    // 300. Its negative height asks for the character height rather than the cell height.
    int tenths = static_cast<int>(std::lround(core::NormalizeDegrees(text.angleDeg) * 10));
    HFONT font = CreateFontW(-static_cast<int>(std::lround(pixels)), 0, tenths, tenths, FW_NORMAL, FALSE, FALSE, FALSE,
                             DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                             FIXED_PITCH | FF_MODERN, kFontFace);
    HGDIOBJ old = SelectObject(dc_, font);
    SIZE extent{};
    GetTextExtentPoint32W(dc_, platform::win32::Wide(shown), static_cast<int>(shown.size()), &extent);
    // The measured pixel width goes back into world units, so the offset can be laid along the
    // rotated baseline.
    double width = extent.cx / Scale();
    core::TextPlacement place = core::PlaceText(text);
    int horizontal = core::SplitJustify(text.justify).horizontal;
    // Horizontal 0 starts at the insertion point, 1 centres the text on it, and any other value
    // ends the text there; a 40-unit text that is centred starts 20 units back.
    double along = horizontal == 0 ? 0 : horizontal == 1 ? -width / 2 : -width;
    double c = std::cos(text.angleDeg * kDegree);
    double s = std::sin(text.angleDeg * kDegree);
    // Moves by along in the text direction (c, s) and by the baseline shift across it (-s, c).
    Vec2 start{text.at.x + along * c - place.baselineShift * s, text.at.y + along * s + place.baselineShift * c};
    ScreenPoint at = view_.ToScreen(start);
    SetTextColor(dc_, color_);
    SetBkMode(dc_, TRANSPARENT);
    // TA_BASELINE | TA_LEFT makes the point just computed the left end of the baseline.
    SetTextAlign(dc_, TA_BASELINE | TA_LEFT | TA_NOUPDATECP);
    TextOutW(dc_, static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)),
             platform::win32::Wide(shown), static_cast<int>(shown.size()));
    SelectObject(dc_, old);
    DeleteObject(font);
}

std::vector<Vec2> ArcPoints(Vec2 center, double radius, double startDeg, double sweepDeg, double pixelsPerUnit) {
    // One step per 4 pixels of arc, clamped to 8..2048. A full circle of radius 50 at 2 pixels per
    // unit is about 628 pixels: 157 steps, 158 points.
    double pixels = radius * pixelsPerUnit * std::abs(sweepDeg) * kDegree;
    int steps = std::clamp(static_cast<int>(pixels / 4), 8, 2048);
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        double a = (startDeg + sweepDeg * i / steps) * kDegree;
        points.push_back({center.x + radius * std::cos(a), center.y + radius * std::sin(a)});
    }
    return points;
}

struct ShapePainter {
    Canvas& canvas;
    void operator()(const core::PointShape& s) const { canvas.Dot({s.at.x, s.at.y}); }
    void operator()(const core::LineShape& s) const { canvas.Line({s.from.x, s.from.y}, {s.to.x, s.to.y}); }
    void operator()(const core::PolylineShape& s) const { canvas.Path(s.vertices, s.closed); }
    void operator()(const core::CircleShape& s) const {
        canvas.Path(ArcPoints(s.center, s.radius, 0, 360, canvas.Scale()), false);
    }
    void operator()(const core::ArcShape& s) const {
        // When the normalized sweep is zero, as when start and end coincide, a full circle is
        // drawn.
        double sweep = core::NormalizeDegrees(s.endDeg - s.startDeg);
        canvas.Path(ArcPoints(s.center, s.radius, s.startDeg, sweep == 0 ? 360 : sweep, canvas.Scale()), false);
    }
    void operator()(const core::TextShape& s) const { canvas.Text(s); }
    // All parts come from LayOutDimension: two extension lines, the dimension line, two filled
    // arrowheads and the label.
    void operator()(const core::DimensionShape& s) const {
        core::DimensionParts parts = core::LayOutDimension(s);
        canvas.Line(parts.ext1From, parts.ext1To);
        canvas.Line(parts.ext2From, parts.ext2To);
        canvas.Line(parts.lineFrom, parts.lineTo);
        canvas.Filled(parts.arrow1);
        canvas.Filled(parts.arrow2);
        canvas.Text(parts.label);
    }
};

// An empty box overlaps nothing, and boxes that only touch at an edge count as overlapping.
bool Overlaps(const core::Box& a, const core::Box& b) {
    return !a.Empty() && !b.Empty() && a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}

}  // namespace

void PaintDrawing(HDC dc, int width, int height, const core::Drawing& drawing, const ViewTransform& view,
                  const std::set<int>& selection) {
    RECT all{0, 0, width, height};
    HBRUSH background = CreateSolidBrush(kBackground);
    FillRect(dc, &all, background);
    DeleteObject(background);

    // A few pixels beyond the window, so that wide lines at its edge are whole.
    core::Box clip = view.Visible(width, height);
    // 16 pixels expressed in world units at the current scale.
    double margin = 16 / view.PixelsPerUnit();
    clip.min = {clip.min.x - margin, clip.min.y - margin};
    clip.max = {clip.max.x + margin, clip.max.y + margin};

    for (const core::Entity& e : drawing.Entities()) {
        if (e.erased || !Overlaps(core::EntityBox(e), clip)) {
            continue;
        }
        core::Appearance a = core::Resolve(drawing, e);
        if (!a.visible) {
            continue;
        }
        bool selected = selection.count(e.number) != 0;
        Style style = StyleOf(a, view.PixelsPerUnit(), selected);
        // A fresh Pen for each entity; its destructor restores the DC at the end of each
        // iteration, before the next entity selects its own.
        Pen pen(dc, style);
        Canvas canvas(dc, view, clip, style.color);
        std::visit(ShapePainter{canvas}, e.shape);
    }
}

}  // namespace cadhost::app
