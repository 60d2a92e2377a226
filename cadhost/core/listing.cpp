/*
 * Produces the lines LIST shows for one object: a header shared by every kind, then the fields of
 * its shape. Pad right-aligns labels to fixed widths, Value gives lengths and coordinates four
 * decimals, and angles go through FormatTrimmed. Header writes a property only when it differs
 * from ByLayer (for scale, from 1), so a plain object lists just its type, layer and space.
 */
#include "cadhost/core/listing.h"

#include <cmath>
#include <numbers>

#include "cadhost/core/color.h"
#include "cadhost/core/geometry.h"
#include "cadhost/core/justify.h"
#include "cadhost/core/lineweight.h"
#include "cadhost/core/point_input.h"
#include "cadhost/core/text_util.h"

namespace cadhost::core {

namespace {

constexpr double kPi = std::numbers::pi;

// The width counts UTF-16 units, so each full-width character counts as one, and a longer label
// comes back unchanged. Example: Pad(u"点: ", 16) puts 13 spaces before the three-unit label.
std::u16string Pad(std::u16string_view label, size_t width) {
    std::u16string out(width > label.size() ? width - label.size() : 0, u' ');
    out += label;
    return out;
}

std::u16string Value(double v) {
    return FormatFixed(v, 4);
}

// The header every object shares: type, layer, space, and the properties that
// are not ByLayer.
void Header(const Entity& e, std::vector<std::u16string>& out) {
    out.push_back(Pad(EntityTypeName(e), 20) + u"      画層: \"" + e.props.layer + u"\"");
    out.push_back(Pad(u"空間: モデル空間", 36));
    if (e.props.color.kind != Color::Kind::ByLayer) {
        out.push_back(Pad(u"色: " + ColorName(e.props.color), 24));
    }
    // The comparison is exact, so a linetype spelled "BYLAYER" is listed.
    if (e.props.linetype != u"ByLayer") {
        out.push_back(Pad(u"線種: \"" + e.props.linetype + u"\"", 24));
    }
    if (e.props.linetypeScale != 1) {
        out.push_back(Pad(u"線種尺度: " + Value(e.props.linetypeScale), 24));
    }
    if (e.props.lineweight != -1) {
        out.push_back(Pad(u"線の太さ: " + FormatLineweight(e.props.lineweight), 24));
    }
}

double Perimeter(const PolylineShape& p) {
    double length = 0;
    for (size_t i = 1; i < p.vertices.size(); ++i) {
        length += std::hypot(p.vertices[i].x - p.vertices[i - 1].x, p.vertices[i].y - p.vertices[i - 1].y);
    }
    // The closing edge counts only with more than two vertices, since with two it would double the
    // single edge.
    if (p.closed && p.vertices.size() > 2) {
        length += std::hypot(p.vertices.front().x - p.vertices.back().x, p.vertices.front().y - p.vertices.back().y);
    }
    return length;
}

double Area(const PolylineShape& p) {
    double twice = 0;
    // Shoelace sum whose index wraps by modulo whether or not the polyline is closed, so an open
    // polyline reports the area of its closed figure, and an empty list gives 0. Example: (0,0),
    // (1,0), (1,1), (0,1) sum to 0 + 1 + 1 + 0 = 2, an area of 1. fabs makes the winding direction
    // irrelevant.
    for (size_t i = 0; i < p.vertices.size(); ++i) {
        const Vec2& a = p.vertices[i];
        const Vec2& b = p.vertices[(i + 1) % p.vertices.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

}  // namespace

std::u16string EntityTypeName(const Entity& e) {
    // The case numbers follow the order of the shape variant's alternatives, so reordering that
    // variant changes these names. Every index from 6 on is listed as a dimension.
    switch (e.shape.index()) {
        case 0:
            return u"点";
        case 1:
            return u"線分";
        case 2:
            return u"ポリライン";
        case 3:
            return u"円";
        case 4:
            return u"円弧";
        case 5:
            return u"文字";
        default:
            return u"回転寸法";
    }
}

std::vector<std::u16string> ListEntity(const Entity& e) {
    std::vector<std::u16string> out;
    Header(e, out);
    if (const auto* s = std::get_if<PointShape>(&e.shape)) {
        out.push_back(Pad(u"位置: ", 20) + FormatListPoint(s->at));
    } else if (const auto* l = std::get_if<LineShape>(&e.shape)) {
        double dx = l->to.x - l->from.x, dy = l->to.y - l->from.y, dz = l->to.z - l->from.z;
        // The angle is taken in the XY plane, while the length below includes dz. Example: (0,0,0)
        // to (3,4,0) lists length 5.0000 and angle 53.
        double angle = NormalizeDegrees(std::atan2(dy, dx) * 180 / kPi);
        out.push_back(Pad(u"始点: ", 20) + FormatListPoint(l->from));
        out.push_back(Pad(u"終点: ", 20) + FormatListPoint(l->to));
        out.push_back(Pad(u"長さ = ", 16) + Value(std::sqrt(dx * dx + dy * dy + dz * dz)) + u",  XY 平面上の角度 = " +
                      FormatTrimmed(angle, 0));
        out.push_back(Pad(u"増分 X = ", 24) + Value(dx) + u", 増分 Y = " + Value(dy) + u", 増分 Z = " + Value(dz));
    } else if (const auto* p = std::get_if<PolylineShape>(&e.shape)) {
        out.push_back(Pad(p->closed ? u"閉じている" : u"開いている", 22));
        // No width is read from the polyline, so fixed width is always listed as 0.
        out.push_back(Pad(u"固定幅    ", 14) + Value(0));
        out.push_back(Pad(u"面積   ", 17) + Value(Area(*p)));
        out.push_back(Pad(p->closed ? u"周長   " : u"長さ   ", 17) + Value(Perimeter(*p)));
        out.push_back(u"");
        for (const Vec2& v : p->vertices) {
            out.push_back(Pad(u"点: ", 16) + FormatListPoint({v.x, v.y, 0}));
        }
    } else if (const auto* c = std::get_if<CircleShape>(&e.shape)) {
        out.push_back(Pad(u"中心点: ", 20) + FormatListPoint({c->center.x, c->center.y, 0}));
        out.push_back(Pad(u"半径   ", 17) + Value(c->radius));
        out.push_back(Pad(u"円周   ", 17) + Value(2 * kPi * c->radius));
        out.push_back(Pad(u"面積   ", 17) + Value(kPi * c->radius * c->radius));
    } else if (const auto* a = std::get_if<ArcShape>(&e.shape)) {
        // Normalizing handles a sweep that crosses 0°. Example: start 350 and end 10 give 20, so
        // radius 3 gives a length of 3·20·π/180 ≈ 1.0472. Equal angles give 0.
        double sweep = NormalizeDegrees(a->endDeg - a->startDeg);
        out.push_back(Pad(u"中心点: ", 20) + FormatListPoint({a->center.x, a->center.y, 0}));
        out.push_back(Pad(u"半径   ", 17) + Value(a->radius));
        out.push_back(Pad(u"開始角度   ", 19) + FormatTrimmed(a->startDeg, 4));
        out.push_back(Pad(u"終了角度   ", 19) + FormatTrimmed(a->endDeg, 4));
        out.push_back(Pad(u"長さ   ", 17) + Value(a->radius * sweep * kPi / 180));
    } else if (const auto* t = std::get_if<TextShape>(&e.shape)) {
        out.push_back(Pad(u"スタイル = \"Standard\"", 28));
        out.push_back(Pad(u"位置合わせ: ", 20) + JustifyName(t->justify));
        out.push_back(Pad(u"位置: ", 20) + FormatListPoint({t->at.x, t->at.y, 0}));
        out.push_back(Pad(u"高さ   ", 17) + Value(t->height));
        out.push_back(Pad(u"文字列 = ", 19) + t->text);
        out.push_back(Pad(u"回転角度   ", 19) + FormatTrimmed(t->angleDeg, 4));
    } else if (const auto* d = std::get_if<DimensionShape>(&e.shape)) {
        out.push_back(Pad(u"寸法スタイル: \"Standard\"", 30));
        out.push_back(Pad(d->vertical ? u"方向: 垂直" : u"方向: 水平", 20));
        out.push_back(Pad(u"補助線 1: ", 20) + FormatListPoint({d->first.x, d->first.y, 0}));
        out.push_back(Pad(u"補助線 2: ", 20) + FormatListPoint({d->second.x, d->second.y, 0}));
        out.push_back(Pad(u"寸法線の位置: ", 20) + FormatListPoint({d->lineAt.x, d->lineAt.y, 0}));
        out.push_back(Pad(u"計測値   ", 17) + Value(d->measurement));
        out.push_back(Pad(u"寸法値 = ", 19) + d->text);
    }
    return out;
}

}  // namespace cadhost::core
