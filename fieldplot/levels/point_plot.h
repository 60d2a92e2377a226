// The plotting of stations into the host CAD: every station as a point with its
// name and ground height, one station as a circle or a square (with or without a
// cross), and a chain of stations as lines or one polyline. Positions go through
// ToDrawingUnits (east to x, north to y, millimetres in UnitMode 2); sizes typed by
// the user are taken as drawing units as they stand.
#pragma once
#include <string>
#include <vector>

#include "cadlink/connection.h"
#include "cadlink/labels.h"
#include "cadlink/long_action.h"
#include "fieldplot/survey/survey_list.h"

namespace fieldplot {

struct PointLabels {
    bool names = true;    // "測点名"
    bool heights = true;  // "地盤高"
};

// Stations 1 … Count read from the file, in index order; the others (gaps, stations
// added later) are not plotted. Each point at height 0 on "2DPoint"; a name or a
// height is sent 80 ms after the command before it.
// With a progress, each station is one of its units; a stop leaves out the rest but
// still zooms to what was drawn.
void PlotStations(cadlink::CadLink& cad,
                  const cadlink::PlotContext& context,
                  const SurveyList& list,
                  PointLabels labels,
                  cadlink::Progress* progress = nullptr);
// Empty, or the message naming the first station PlotStations would label with a
// ground height that no drawn text can show (not finite, or more digits than a double
// carries: decimals.h). Checked before anything is sent.
[[nodiscard]] std::u16string StationLabelsProblem(const SurveyList& list, PointLabels labels);
// PlotKind 2: the circle; 3: with a cross as wide as the circle.
void PlotCircle(cadlink::CadLink& cad,
                const cadlink::PlotContext& context,
                const SurveyPoint& station,
                double diameter);
// PlotKind 4: the square hangs from the station to the lower left; 5: centred, with
// a cross as wide as the square.
void PlotSquare(cadlink::CadLink& cad, const cadlink::PlotContext& context, const SurveyPoint& station, double side);
// PlotKind 6: connected lines through the stations in order; 7: one polyline. The
// text is cut into several sends so that none grows beyond 255 characters and one
// vertex. The layer is the caller's.
void PlotChain(cadlink::CadLink& cad,
               const cadlink::PlotContext& context,
               const SurveyList& list,
               const std::vector<int>& selection);

}  // namespace fieldplot
