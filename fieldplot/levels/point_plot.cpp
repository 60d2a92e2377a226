/*
 * Sends survey stations to the CAD as drawing commands: every listed station as a point with
 * optional name and height labels, one station as a circle or a square, or a chosen run of
 * stations as a chain. Each routine converts the station's east and north into drawing units
 * through one shared helper. All but the chain make the plot layer from the context before
 * drawing. StationLabelsProblem rounds heights to three decimals as PlotStations does, so it can
 * run first and reject a height the labels could not show.
 */
#include "fieldplot/levels/point_plot.h"

#include "cadlink/drawable.h"
#include "cadlink/geometry.h"
#include "cadlink/primitives.h"

namespace fieldplot {

namespace {

// The CAD takes a moment after a layer change inside a label before the next input.
constexpr int kLabelPauseMs = 80;

// Only UnitMode is taken from the context; the survey X and Y go to ToDrawingUnits unchanged.
cadlink::PointXY DrawingPoint(const cadlink::PlotContext& context, const SurveyPoint& p) {
    return cadlink::ToDrawingUnits(context.UnitMode, p.X, p.Y);
}

}  // namespace

void PlotStations(cadlink::CadLink& cad,
                  const cadlink::PlotContext& context,
                  const SurveyList& list,
                  PointLabels labels,
                  cadlink::Progress* progress) {
    for (int i = 1; i <= list.Count(); ++i) {
        const SurveyPoint& p = list[i];
        if (!p.Present) {
            continue;
        }
        // This is tested after the Present check, so a gap in the list uses none of the progress
        // units.
        if (progress != nullptr && !progress->Next()) {
            break;
        }
        // Rounded to three decimals half away from zero, the same value StationLabelsProblem
        // checked; for example 12.3456 becomes 12.346.
        double z = cadlink::RoundHalfAway(p.Z, 3);
        cadlink::PointXY at = DrawingPoint(context, p);
        // The layer is made again for every station, before its point and its labels.
        cadlink::MakePlotLayer(cad, context);
        cadlink::DrawPoint(cad, at.x, at.y, 0);
        if (labels.names) {
            cad.Clock().Sleep(kLabelPauseMs);
            cadlink::DrawStationName(cad, context, p.Name, at.x, at.y);
        }
        if (labels.heights && p.HasHeight()) {  // no "0.000" for a height the file does not give
            cad.Clock().Sleep(kLabelPauseMs);
            cadlink::DrawGroundHeight(cad, context, at.x, at.y, z);
        }
    }
    cadlink::ZoomAll(cad);
}

std::u16string StationLabelsProblem(const SurveyList& list, PointLabels labels) {
    if (!labels.heights) {
        // With heights off no height label is drawn, so there is nothing to check.
        return {};
    }
    cadlink::DrawableCheck check;
    // The loop stops at the first failed label, so the message names only the first such station.
    // Absent stations and those without a height are skipped, just as PlotStations leaves them
    // unlabelled.
    for (int i = 1; i <= list.Count() && check.Passed(); ++i) {
        const SurveyPoint& p = list[i];
        if (p.Present && p.HasHeight()) {
            check.Label(u"測点「" + p.Name + u"」の地盤高", cadlink::RoundHalfAway(p.Z, 3),
                        cadlink::kGroundHeightDecimals);
        }
    }
    return check.Passed() ? std::u16string() : check.Message();
}

void PlotCircle(cadlink::CadLink& cad,
                const cadlink::PlotContext& context,
                const SurveyPoint& station,
                double diameter) {
    cadlink::PointXY at = DrawingPoint(context, station);
    cadlink::MakePlotLayer(cad, context);
    cadlink::DrawCircle(cad, at.x, at.y, diameter);
    // Any kind other than 3 draws the circle alone.
    if (context.PlotKind == 3) {
        cadlink::DrawCross(cad, at.x, at.y, diameter / 2);
    }
}

void PlotSquare(cadlink::CadLink& cad, const cadlink::PlotContext& context, const SurveyPoint& station, double side) {
    cadlink::PointXY at = DrawingPoint(context, station);
    cadlink::MakePlotLayer(cad, context);
    if (context.PlotKind == 5) {
        double h = side / 2;
        // Corners are opposite ones: side 2 at (10, 20) gives (11, 21) and (9, 19).
        cadlink::DrawRectangle(cad, at.x + h, at.y + h, at.x - h, at.y - h);
        cadlink::DrawCross(cad, at.x, at.y, h);
    } else {
        // The station is the upper right corner: side 2 at (10, 20) gives (10, 20) and (8, 18).
        cadlink::DrawRectangle(cad, at.x, at.y, at.x - side, at.y - side);
    }
}

// The same splitting as the polyline primitive, with "_Line" for the line chain.
void PlotChain(cadlink::CadLink& cad,
               const cadlink::PlotContext& context,
               const SurveyList& list,
               const std::vector<int>& selection) {
    std::vector<double> xs;
    std::vector<double> ys;
    // Vertices follow the order of selection, and each index is read from list as given.
    for (int k : selection) {
        cadlink::PointXY at = DrawingPoint(context, list[k]);
        xs.push_back(at.x);
        ys.push_back(at.y);
    }
    // The count passed is the number of segments, one less than the vertices: three stations give
    // 2. Kind 7 sends "_PLine", and every other kind sends "_Line".
    cadlink::DrawPolyline(cad, xs, ys, static_cast<int>(xs.size()) - 1, context.PlotKind == 7 ? u"_PLine" : u"_Line");
}

}  // namespace fieldplot
