/*
 * Walks the interpolation points in order, turning each into drawing units and drawing its level
 * mark on the plot layer; a progress, when given, can stop the run between marks.
 */
#include "fieldplot/levels/level_marks.h"

#include "cadlink/geometry.h"

namespace fieldplot {

bool DrawInterpolationMarks(cadlink::CadLink& cad,
                            const cadlink::PlotContext& context,
                            const InterpolationResults& results,
                            cadlink::Progress* progress) {
    for (const InterpolationPoint& p : results.Points) {
        // A stop leaves the marks already drawn in place and returns false.
        if (progress != nullptr && !progress->Next()) {
            return false;
        }
        cadlink::PointXY at = cadlink::ToDrawingUnits(context.UnitMode, p.X, p.Y);
        cadlink::MakePlotLayer(cad, context);
        cadlink::DrawLevelMark(cad, context, at.x, at.y, p.Level);
    }
    return true;
}

}  // namespace fieldplot
