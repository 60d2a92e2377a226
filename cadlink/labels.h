// Drawing operations that depend on the main tool's state: the plot layer and
// the labels beside survey points. The tool owns that state and passes it in.
//
//   MakePlotLayer    layer of the current PlotKind, made current
//   DrawStationName  the name on layer "点名", sized by UnitMode and SectionKind
//   DrawGroundHeight the height (three decimals) on layer "H"
//   DrawLevelMark    coloured cross and level of an interpolation mark
#pragma once
#include <string>
#include <string_view>

#include "cadlink/connection.h"

namespace cadlink {

struct PlotContext {
    int PlotKind = 0;           // 0 saved layer, 1 points, 2–7 plan figures, 8–9 interpolation, 10 sections, ...
    int SectionKind = 0;        // 0 none, 1 longitudinal, 2 cross, 3 side, 4 monorail, 5 monorail table pending
    int UnitMode = 1;           // 1 metres, 2 millimetres
    std::u16string SavedLayer;  // as captured with GetCurrentSetting("-LAYER"); empty: nothing saved
};

[[nodiscard]] std::u16string PlotLayerName(const PlotContext& context);
void MakePlotLayer(CadLink& cad, const PlotContext& context);
void DrawStationName(CadLink& cad, const PlotContext& context, std::u16string_view name, double x, double y);
// The decimals of a ground height as DrawGroundHeight writes it.
inline constexpr int kGroundHeightDecimals = 3;
void DrawGroundHeight(CadLink& cad, const PlotContext& context, double x, double y, double z);
void DrawLevelMark(CadLink& cad, const PlotContext& context, double x, double y, double level);

}  // namespace cadlink
