/*
 * Works out how an object is drawn. The object's ByLayer colour, ByLayer or ByBlock linetype, and
 * ByLayer or ByBlock lineweight are replaced with its layer's values. If the layer is not found, a
 * default-constructed layer named "0" is used instead. Dash lengths are the absolute pattern
 * values multiplied by the object's linetype scale and the drawing's global linetype scale.
 */
#include "cadhost/core/resolve.h"

#include <cmath>

#include "cadhost/core/linetype.h"
#include "cadhost/core/lineweight.h"
#include "cadhost/core/text_util.h"

namespace cadhost::core {

Appearance Resolve(const Drawing& drawing, const Entity& entity) {
    Appearance a;
    const Layer* layer = drawing.FindLayer(entity.props.layer);
    Layer fallback{u"0"};
    if (!layer) {
        layer = &fallback;
    }
    a.visible = layer->on;

    // ByBlock outside a block draws as white/black, like colour 7.
    Color c = entity.props.color;
    if (c.kind == Color::Kind::ByLayer) {
        c = layer->color;
    }
    if (c.kind == Color::Kind::True) {
        a.rgb = c.rgb;
    } else if (c.kind == Color::Kind::Index && c.index != 7) {
        a.rgb = AciToRgb(c.index);
    } else {
        a.paletteWhite = true;
        a.rgb = 0xFFFFFF;
    }

    std::u16string linetype = entity.props.linetype;
    if (EqualsNoCase(linetype, kByLayer) || EqualsNoCase(linetype, kByBlock)) {
        linetype = layer->linetype;
    }
    if (const LinetypeDef* def = FindLibraryLinetype(linetype)) {
        double scale = entity.props.linetypeScale * drawing.Current().globalLinetypeScale;
        for (double d : def->pattern) {
            a.dashes.push_back(std::fabs(d) * scale);
        }
    }

    int lw = entity.props.lineweight;
    if (lw == kLineweightByLayer || lw == kLineweightByBlock) {
        lw = layer->lineweight;
    }
    // Any lineweight still negative after the layer lookup takes kDefaultLineweightValue. The
    // stored value is in hundredths of a millimetre, so 25 becomes 0.25 mm.
    if (lw < 0) {
        lw = kDefaultLineweightValue;
    }
    a.lineweightMm = lw / 100.0;
    return a;
}

}  // namespace cadhost::core
