/*
 * Renders the visible objects of a drawing as one SVG string whose viewBox is in drawing units.
 * WriteSvg resolves each object's appearance, keeps the visible ones and merges their boxes, then
 * widens the box by a margin and scales it so its longer side is options.maxPixels. SvgWriter
 * appends numbers, flipped y coordinates, escaped text, colours and stroke attributes to the
 * shared string, and WriteEntity picks an element for each shape kind. Sizes given in pixels are
 * divided by the pixels-per-unit scale, so lines keep their on-screen thickness whatever the
 * drawing's size.
 */
#include "cadhost/export/svg_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "cadhost/core/geometry.h"
#include "cadhost/core/justify.h"
#include "cadhost/core/resolve.h"
#include "cadhost/core/text_codes.h"
#include "platform/text.h"

namespace cadhost::exporting {

using namespace core;

namespace {

// CSS pixels per millimetre at 96 per inch, about 3.78; it turns lineweights in millimetres into
// pixels.
constexpr double kPixelsPerMm = 96 / 25.4;
constexpr const char* kFonts = "IPAGothic, 'IPAexGothic', 'Noto Sans CJK JP', 'MS Gothic', sans-serif";

class SvgWriter {
  public:
    SvgWriter(std::string& out, double pixelsPerUnit) : out_(out), pixelsPerUnit_(pixelsPerUnit) {}

    void Num(double v) {
        char buffer[32];
        // Eight significant digits keep the file small and are far below a pixel.
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 8);
        // A failed conversion appends nothing.
        out_.append(buffer, ec == std::errc() ? static_cast<size_t>(end - buffer) : 0);
    }
    void X(double x) { Num(x); }
    // Zero stays 0 rather than becoming -0.
    void Y(double y) { Num(y == 0 ? 0 : -y); }  // the picture's y runs down
    void Point(Vec2 p) {
        X(p.x);
        out_ += ',';
        Y(p.y);
    }
    void Text(std::u16string_view text) {
        // Text codes are decoded before the UTF-8 conversion. Then the four XML-special characters
        // are escaped and control bytes below 0x20 are dropped.
        for (char c : platform::ToUtf8(DecodeTextCodes(text))) {
            switch (c) {
                case '&':
                    out_ += "&amp;";
                    break;
                case '<':
                    out_ += "&lt;";
                    break;
                case '>':
                    out_ += "&gt;";
                    break;
                case '"':
                    out_ += "&quot;";
                    break;
                default:
                    if (static_cast<unsigned char>(c) >= 0x20) {
                        out_ += c;
                    }
            }
        }
    }
    void Color(std::uint32_t rgb) {
        static const char* kHex = "0123456789abcdef";
        out_ += '#';
        // Writes six hex digits from the low 24 bits, most significant first: 0xFF8000 gives
        // #ff8000.
        for (int shift = 20; shift >= 0; shift -= 4) {
            out_ += kHex[(rgb >> shift) & 0xF];
        }
    }
    // stroke, width and dashes of an object.
    void Stroke(const Appearance& a, bool filled) {
        // Palette white is drawn in black, because the background is white.
        std::uint32_t rgb = a.paletteWhite ? 0x000000 : a.rgb;
        out_ += " stroke=\"";
        Color(rgb);
        out_ += "\" stroke-width=\"";
        // The width is at least 0.75 pixels and is then converted to drawing units. For example,
        // 0.25 mm is about 0.945 px, which at 4 pixels per unit is about 0.236 units.
        double width = std::max(0.75, a.lineweightMm * kPixelsPerMm) / pixelsPerUnit_;
        Num(width);
        out_ += '"';
        if (filled) {
            out_ += " fill=\"";
            Color(rgb);
            out_ += '"';
        } else {
            out_ += " fill=\"none\"";
        }
        double total = 0;
        for (double d : a.dashes) {
            total += d;
        }
        // A dash list that sums to zero, including an empty one, writes no dasharray, so the line
        // is solid.
        if (total > 0) {
            out_ += " stroke-dasharray=\"";
            for (size_t i = 0; i < a.dashes.size(); ++i) {
                if (i) {
                    out_ += ' ';
                }
                Num(a.dashes[i] == 0 ? width : a.dashes[i]);  // a dot is as long as the line is wide
            }
            out_ += '"';
        }
    }
    std::string& out_;
    double pixelsPerUnit_;
};

void WriteText(SvgWriter& w, const TextShape& t, const Appearance& a) {
    TextPlacement p = PlaceText(t);
    double rad = t.angleDeg * std::numbers::pi / 180;
    // The baseline point below (or above) the justification point.
    Vec2 base{t.at.x - std::sin(rad) * p.baselineShift, t.at.y + std::cos(rad) * p.baselineShift};
    JustifyParts parts = SplitJustify(t.justify);
    // Horizontal part 0 anchors at the start, 1 at the middle, and any other value at the end.
    const char* anchor = parts.horizontal == 0 ? "start" : parts.horizontal == 1 ? "middle" : "end";
    w.out_ += "<text x=\"";
    w.X(base.x);
    w.out_ += "\" y=\"";
    w.Y(base.y);
    w.out_ += "\" font-size=\"";
    w.Num(t.height);
    w.out_ += "\" text-anchor=\"";
    w.out_ += anchor;
    w.out_ += "\" fill=\"";
    w.Color(a.paletteWhite ? 0 : a.rgb);
    w.out_ += '"';
    if (t.angleDeg != 0) {
        w.out_ += " transform=\"rotate(";
        // The angle is negated because the picture's y runs down, and the rotation centres on the
        // baseline point in picture coordinates.
        w.Num(-t.angleDeg);
        w.out_ += ' ';
        w.Point(base);
        w.out_ += ")\"";
    }
    // Keeps runs of spaces in the text as written.
    w.out_ += " xml:space=\"preserve\">";
    w.Text(t.text);
    w.out_ += "</text>\n";
}

void WriteArc(SvgWriter& w, const ArcShape& arc, const Appearance& a) {
    // A sweep over 180 degrees sets the large-arc flag; a 270-degree arc, for example, writes " 0
    // 1 0 ".
    double sweep = NormalizeDegrees(arc.endDeg - arc.startDeg);
    auto at = [&](double deg) {
        double r = deg * std::numbers::pi / 180;
        return Vec2{arc.center.x + arc.radius * std::cos(r), arc.center.y + arc.radius * std::sin(r)};
    };
    w.out_ += "<path d=\"M";
    w.Point(at(arc.startDeg));
    w.out_ += " A";
    w.Num(arc.radius);
    w.out_ += ',';
    w.Num(arc.radius);
    // Counter-clockwise in the drawing is clockwise on the picture: sweep flag 0.
    w.out_ += sweep > 180 ? " 0 1 0 " : " 0 0 0 ";
    w.Point(at(arc.endDeg));
    w.out_ += '"';
    w.Stroke(a, false);
    w.out_ += "/>\n";
}

void WritePolygon(SvgWriter& w,
                  const char* element,
                  const std::vector<Vec2>& points,
                  const Appearance& a,
                  bool filled) {
    w.out_ += '<';
    w.out_ += element;
    w.out_ += " points=\"";
    for (size_t i = 0; i < points.size(); ++i) {
        if (i) {
            w.out_ += ' ';
        }
        w.Point(points[i]);
    }
    w.out_ += '"';
    w.Stroke(a, filled);
    w.out_ += "/>\n";
}

void WriteLine(SvgWriter& w, Vec2 a, Vec2 b, const Appearance& look) {
    w.out_ += "<line x1=\"";
    w.X(a.x);
    w.out_ += "\" y1=\"";
    w.Y(a.y);
    w.out_ += "\" x2=\"";
    w.X(b.x);
    w.out_ += "\" y2=\"";
    w.Y(b.y);
    w.out_ += '"';
    w.Stroke(look, false);
    w.out_ += "/>\n";
}

void WriteEntity(SvgWriter& w, const Entity& e, const Appearance& a) {
    if (const auto* p = std::get_if<PointShape>(&e.shape)) {
        w.out_ += "<circle cx=\"";
        w.X(p->at.x);
        w.out_ += "\" cy=\"";
        w.Y(p->at.y);
        w.out_ += "\" r=\"";
        // A point is drawn as a filled dot with a radius of 1.5 pixels, converted to drawing
        // units.
        w.Num(1.5 / w.pixelsPerUnit_);
        w.out_ += '"';
        w.Stroke(a, true);
        w.out_ += "/>\n";
    } else if (const auto* l = std::get_if<LineShape>(&e.shape)) {
        WriteLine(w, {l->from.x, l->from.y}, {l->to.x, l->to.y}, a);
    } else if (const auto* pl = std::get_if<PolylineShape>(&e.shape)) {
        WritePolygon(w, pl->closed ? "polygon" : "polyline", pl->vertices, a, false);
    } else if (const auto* c = std::get_if<CircleShape>(&e.shape)) {
        w.out_ += "<circle cx=\"";
        w.X(c->center.x);
        w.out_ += "\" cy=\"";
        w.Y(c->center.y);
        w.out_ += "\" r=\"";
        w.Num(c->radius);
        w.out_ += '"';
        w.Stroke(a, false);
        w.out_ += "/>\n";
    } else if (const auto* arc = std::get_if<ArcShape>(&e.shape)) {
        WriteArc(w, *arc, a);
    } else if (const auto* t = std::get_if<TextShape>(&e.shape)) {
        WriteText(w, *t, a);
    } else if (const auto* d = std::get_if<DimensionShape>(&e.shape)) {
        DimensionParts parts = LayOutDimension(*d);
        // Dimension parts are drawn solid whatever the object's linetype, and the arrowheads are
        // filled.
        Appearance solid = a;
        solid.dashes.clear();
        WriteLine(w, parts.ext1From, parts.ext1To, solid);
        WriteLine(w, parts.ext2From, parts.ext2To, solid);
        WriteLine(w, parts.lineFrom, parts.lineTo, solid);
        WritePolygon(w, "polygon", parts.arrow1, solid, true);
        WritePolygon(w, "polygon", parts.arrow2, solid, true);
        WriteText(w, parts.label, solid);
    }
}

}  // namespace

std::string WriteSvg(const Drawing& drawing, const SvgOptions& options) {
    std::vector<std::pair<const Entity*, Appearance>> shown;
    // The box starts empty so the first Merge sets it; only visible objects widen it.
    Box box = Box::None();
    for (const Entity& e : drawing.Entities()) {
        if (e.erased) {
            continue;
        }
        Appearance a = Resolve(drawing, e);
        if (a.visible) {
            box.Merge(EntityBox(e));
            shown.emplace_back(&e, std::move(a));
        }
    }
    if (box.Empty()) {
        // If nothing is visible, the picture covers a 100 by 100 area.
        box = {{0, 0}, {100, 100}};
    }
    double w = box.max.x - box.min.x;
    double h = box.max.y - box.min.y;
    // The margin is 2% of the longer side. A 200 by 100 box gets 4 on each side and becomes 208 by
    // 108; with maxPixels 1600, the scale is about 7.69 pixels per unit, giving a 1600 by 831
    // picture.
    double margin = std::max({w, h, 1e-9}) * 0.02;
    // A box that is a single point has no size to take a share of, so it gets a fixed margin of 1
    // unit.
    if (w == 0 && h == 0) {
        margin = 1;
    }
    box.min = {box.min.x - margin, box.min.y - margin};
    box.max = {box.max.x + margin, box.max.y + margin};
    w = box.max.x - box.min.x;
    h = box.max.y - box.min.y;
    double pixelsPerUnit = options.maxPixels / std::max(w, h);

    std::string out;
    out.reserve(4096 + shown.size() * 256);
    SvgWriter writer(out, pixelsPerUnit);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
    // The size is rounded and is never below 1 pixel.
    writer.Num(std::max(1.0, std::round(w * pixelsPerUnit)));
    out += "\" height=\"";
    writer.Num(std::max(1.0, std::round(h * pixelsPerUnit)));
    out += "\" viewBox=\"";
    writer.Num(box.min.x);
    out += ' ';
    // The top edge in picture coordinates is the negated top of the drawing box.
    writer.Num(-box.max.y);
    out += ' ';
    writer.Num(w);
    out += ' ';
    writer.Num(h);
    out += "\" font-family=\"";
    out += kFonts;
    out += "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n<rect x=\"";
    writer.Num(box.min.x);
    out += "\" y=\"";
    writer.Num(-box.max.y);
    out += "\" width=\"";
    writer.Num(w);
    out += "\" height=\"";
    writer.Num(h);
    // A white rectangle over the whole viewBox forms the background and is written before any
    // object.
    out += "\" fill=\"#ffffff\"/>\n";
    for (const auto& [entity, appearance] : shown) {
        WriteEntity(writer, *entity, appearance);
    }
    out += "</svg>\n";
    return out;
}

}  // namespace cadhost::exporting
