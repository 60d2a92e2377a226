#include "cadlink/labels.h"

#include "cadlink/cad_number.h"
#include "cadlink/command_text.h"
#include "cadlink/primitives.h"

namespace cadlink {

std::u16string PlotLayerName(const PlotContext& context) {
    switch (context.PlotKind) {
        case 0:
            return context.SavedLayer.empty() ? u"Temp" : context.SavedLayer;
        case 1:
            return u"2DPoint";
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
            return u"平面";
        case 8:
        case 9:
            return u"Warikomi";
        case 10:
            return u"断面";
        case 11:
            return u"WAKU";
        case 12:
            return u"Table";
        default:
            return u"Temp";  // the automatic interpolation's check lines (100) among others
    }
}

// No pause follows: the plot commands come right behind it.
void MakePlotLayer(CadLink& cad, const PlotContext& context) {
    cad.SendCadCommand(u"-layer\rm\r" + PlotLayerName(context) + u"\r\r");
}

// Bottom-left justified, offset right of and below the point; larger in the
// longitudinal and side sections, larger still in the monorail section.
void DrawStationName(CadLink& cad, const PlotContext& context, std::u16string_view name, double x, double y) {
    bool metres = context.UnitMode == 1;
    double c = metres ? 0.1 : 100;
    std::u16string height = metres ? u"0.2" : u"100";
    if (context.SectionKind == 1 || context.SectionKind == 3) {
        height = metres ? u"0.8" : u"800";
    } else if (context.SectionKind == 4) {
        height = metres ? u"0.25" : u"2500";
    }
    cad.SendCadCommand(SelectLayerCommand(u"点名") + u"-TEXT\rJ\rBL\r" + PointText(x + c, y - 2.5 * c) + height +
                       u"\r" + u"\r" + CommandSafeText(name) + u"\r");
}

// Left baseline (no justification), above and right of the point, three decimals.
void DrawGroundHeight(CadLink& cad, const PlotContext& context, double x, double y, double z) {
    bool metres = context.UnitMode == 1;
    double e = metres ? 0.1 : 100;
    std::u16string height = metres ? u"0.2" : u"100";
    cad.SendCadCommand(SelectLayerCommand(u"H") + u"-TEXT\r" + PointText(x + e, y + e) + height + u"\r" + u"\r" +
                       FormatFixed3(z) + u"\r");
}

// Half levels are yellow crosses without text; whole levels alternate green (even)
// and cyan (odd) by their last digit and carry their value.
void DrawLevelMark(CadLink& cad, const PlotContext& context, double x, double y, double level) {
    double r = 0;
    std::u16string height;
    if (context.UnitMode == 2) {
        height = u"150";
        r = 100;
    } else if (context.UnitMode == 1) {
        height = u"0.15";
        r = 0.1;
    }
    std::u16string t = CadNumber(level);
    bool half = t.size() >= 2 && t.compare(t.size() - 2, 2, u".5") == 0;
    std::u16string colour = u"Yellow";
    if (!half) {
        char16_t last = t.empty() ? u'0' : t.back();
        colour = (last - u'0') % 2 == 0 ? u"Green" : u"Cyan";
    }
    SetCurrentColor(cad, colour);
    DrawCross(cad, x, y, r);
    if (half) {
        return;
    }
    cad.SendCadCommand(u"-TEXT\r" + PointText(x + r, y + r) + height + u"\r" + u"\r" + t + u"\r");
}

}  // namespace cadlink
