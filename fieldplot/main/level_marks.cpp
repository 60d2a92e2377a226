/*
 * Draws each interpolated level as a mark in the CAD, converting its X and Y to drawing units and
 * making the plot layer again before every mark.
 */
#include "fieldplot/main/level_marks.h"

#include "cadlink/geometry.h"

namespace fieldplot {

void DrawInterpolationMarks(cadlink::CadLink& cad,
                            const cadlink::PlotContext& context,
                            const InterpolationResults& results) {
    for (const InterpolationPoint& p : results.Points) {
        cadlink::PointXY at = cadlink::ToDrawingUnits(context.UnitMode, p.X, p.Y);
        cadlink::MakePlotLayer(cad, context);
        cadlink::DrawLevelMark(cad, context, at.x, at.y, p.Level);
    }
}

}  // namespace fieldplot
