/*
 * Writes drawing objects as DXF entities through DxfGroups, one group code and value per call.
 * WriteDxfEntity chooses the writer from the shape variant. Every entity begins with Header, which
 * emits a fresh handle, the owner handle and the properties. A dimension's visible pieces are
 * written separately by WriteDimensionBlockContent as plain lines, triangles and text. The
 * DIMENSION entity then names that block.
 */
#include "cadhost/export/dxf_entities.h"

#include <cmath>
#include <numbers>

#include "cadhost/core/geometry.h"
#include "cadhost/core/justify.h"

namespace cadhost::exporting {

using namespace core;

namespace {

void Header(DxfGroups& w, const char* type, std::uint32_t owner, const Properties& p) {
    w.Text(0, type);
    w.Handle(5, w.NewHandle());
    w.Handle(330, owner);
    w.Text(100, "AcDbEntity");
    w.Text(8, p.layer);
    // Some values write nothing: the exact text 'ByLayer' (the comparison is case-sensitive), a
    // ByLayer colour, lineweight -1 and linetype scale 1.
    if (p.linetype != u"ByLayer") {
        w.Text(6, p.linetype);
    }
    switch (p.color.kind) {
        case Color::Kind::ByLayer:
            break;
        case Color::Kind::ByBlock:
            w.Int(62, 0);
            break;
        case Color::Kind::Index:
            w.Int(62, p.color.index);
            break;
        case Color::Kind::True:
            w.Int(420, p.color.rgb);
            break;
    }
    if (p.lineweight != -1) {
        w.Int(370, p.lineweight);
    }
    if (p.linetypeScale != 1) {
        w.Real(48, p.linetypeScale);
    }
}

Properties BlockContent() {
    Properties p;
    p.layer = u"0";
    p.color = Color::ByBlock();
    p.linetype = u"ByBlock";
    // -2 differs from -1, so block content always writes group 370. Layer '0' with ByBlock colour
    // and linetype lets the pieces take the dimension's own look.
    p.lineweight = -2;
    return p;
}

void Line(DxfGroups& w, std::uint32_t owner, const Properties& p, Vec3 a, Vec3 b) {
    Header(w, "LINE", owner, p);
    w.Text(100, "AcDbLine");
    w.Point(10, a.x, a.y, a.z);
    w.Point(11, b.x, b.y, b.z);
}

void Text(DxfGroups& w, std::uint32_t owner, const Properties& p, const TextShape& t) {
    TextPlacement place = PlaceText(t);
    double rad = t.angleDeg * std::numbers::pi / 180;
    // The left end of the baseline, which readers use for left-aligned text.
    double along = place.alongStart, across = place.baselineShift;
    Vec2 start{t.at.x + along * std::cos(rad) - across * std::sin(rad),
               t.at.y + along * std::sin(rad) + across * std::cos(rad)};
    JustifyParts parts = SplitJustify(t.justify);
    Header(w, "TEXT", owner, p);
    w.Text(100, "AcDbText");
    w.Point(10, start.x, start.y);
    w.Real(40, t.height);
    w.Text(1, t.text);
    if (t.angleDeg != 0) {
        w.Real(50, t.angleDeg);
    }
    w.Text(7, "Standard");
    // Only justified text carries the horizontal code and the alignment point in group 11. Text
    // placed at the left of the baseline has both codes 0 and writes group 10 alone.
    if (parts.dxfHorizontal != 0 || parts.dxfVertical != 0) {
        w.Int(72, parts.dxfHorizontal);
        w.Point(11, t.at.x, t.at.y);
    }
    w.Text(100, "AcDbText");
    if (parts.dxfVertical != 0) {
        w.Int(73, parts.dxfVertical);
    }
}

void Solid(DxfGroups& w, std::uint32_t owner, const Properties& p, const std::vector<Vec2>& tri) {
    Header(w, "SOLID", owner, p);
    w.Text(100, "AcDbTrace");
    w.Point(10, tri[0].x, tri[0].y);
    w.Point(11, tri[1].x, tri[1].y);
    w.Point(12, tri[2].x, tri[2].y);
    // A SOLID has four corners, and repeating the third corner makes it a triangle.
    w.Point(13, tri[2].x, tri[2].y);
}

}  // namespace

void WriteDimensionBlockContent(DxfGroups& w, const DimensionShape& dim, std::uint32_t owner) {
    DimensionParts parts = LayOutDimension(dim);
    Properties p = BlockContent();
    Line(w, owner, p, {parts.ext1From.x, parts.ext1From.y}, {parts.ext1To.x, parts.ext1To.y});
    Line(w, owner, p, {parts.ext2From.x, parts.ext2From.y}, {parts.ext2To.x, parts.ext2To.y});
    Line(w, owner, p, {parts.lineFrom.x, parts.lineFrom.y}, {parts.lineTo.x, parts.lineTo.y});
    Solid(w, owner, p, parts.arrow1);
    Solid(w, owner, p, parts.arrow2);
    Text(w, owner, p, parts.label);
}

void WriteDxfEntity(DxfGroups& w, const Entity& e, std::uint32_t owner, const std::u16string& dimensionBlock) {
    const Properties& p = e.props;
    if (const auto* s = std::get_if<PointShape>(&e.shape)) {
        Header(w, "POINT", owner, p);
        w.Text(100, "AcDbPoint");
        w.Point(10, s->at.x, s->at.y, s->at.z);
    } else if (const auto* l = std::get_if<LineShape>(&e.shape)) {
        Line(w, owner, p, l->from, l->to);
    } else if (const auto* pl = std::get_if<PolylineShape>(&e.shape)) {
        Header(w, "LWPOLYLINE", owner, p);
        w.Text(100, "AcDbPolyline");
        // The vertex count comes first, then one interleaved pair of group 10 and group 20 reals
        // for each vertex.
        w.Int(90, static_cast<long long>(pl->vertices.size()));
        w.Int(70, pl->closed ? 1 : 0);
        for (const Vec2& v : pl->vertices) {
            w.Real(10, v.x);
            w.Real(20, v.y);
        }
    } else if (const auto* c = std::get_if<CircleShape>(&e.shape)) {
        Header(w, "CIRCLE", owner, p);
        w.Text(100, "AcDbCircle");
        w.Point(10, c->center.x, c->center.y);
        w.Real(40, c->radius);
    } else if (const auto* a = std::get_if<ArcShape>(&e.shape)) {
        Header(w, "ARC", owner, p);
        w.Text(100, "AcDbCircle");
        w.Point(10, a->center.x, a->center.y);
        w.Real(40, a->radius);
        w.Text(100, "AcDbArc");
        w.Real(50, a->startDeg);
        w.Real(51, a->endDeg);
    } else if (const auto* t = std::get_if<TextShape>(&e.shape)) {
        Text(w, owner, p, *t);
    } else if (const auto* d = std::get_if<DimensionShape>(&e.shape)) {
        DimensionParts parts = LayOutDimension(*d);
        // The definition point lies on the dimension line, level with the second point. For a
        // horizontal dimension, second (100,0) and lineAt (50,20) give (100,20); a vertical
        // dimension swaps the roles of x and y.
        Vec2 definition = d->vertical ? Vec2{d->lineAt.x, d->second.y} : Vec2{d->second.x, d->lineAt.y};
        Header(w, "DIMENSION", owner, p);
        w.Text(100, "AcDbDimension");
        w.Int(280, 0);
        w.Text(2, dimensionBlock);
        w.Point(10, definition.x, definition.y);
        w.Point(11, parts.label.at.x, parts.label.at.y);
        w.Int(70, 32);  // rotated, horizontal or vertical; the block belongs to this dimension only
        w.Int(71, 5);
        w.Real(42, d->measurement);
        w.Text(1, d->text);
        w.Text(3, "Standard");
        w.Text(100, "AcDbAlignedDimension");
        w.Point(13, d->first.x, d->first.y);
        w.Point(14, d->second.x, d->second.y);
        // Only two rotations are ever written: 90 for a vertical dimension and 0 for a horizontal
        // one.
        w.Real(50, d->vertical ? 90 : 0);
        w.Text(100, "AcDbRotatedDimension");
    }
}

}  // namespace cadhost::exporting
