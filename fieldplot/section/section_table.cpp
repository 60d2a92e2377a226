/*
 * Draws the monorail data table through the CAD link. LowerLines sizes the seven upper table rows
 * from the longest text each will hold. TablePlot then draws the frame, row lines and column ticks
 * on the PlotKind 11 layer, and the values and row labels on the PlotKind 12 layer. Columns sit at
 * 1000 drawing units per metre of AccL, and the result arrays are read only for the rows the
 * results were calculated for.
 */
#include "fieldplot/section/section_table.h"

#include <algorithm>
#include <array>
#include <vector>

#include "cadlink/cad_number.h"
#include "cadlink/decimals.h"
#include "cadlink/primitives.h"
#include "platform/clock.h"

namespace fieldplot::section {

namespace {

constexpr double kLowRow = 18000;   // a table row whose texts have at most six characters
constexpr double kHighRow = 21000;  // a table row with a longer text
constexpr size_t kShortText = 6;

char16_t AsciiUpper(char16_t c) {
    return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

std::u16string Signed(double v, int decimals) {
    // Positive values get "+"; zero and negative values get no added sign.
    return (v > 0 ? u"+" : u"") + cadlink::FormatDecimals(v, decimals);
}

// The lower lines y1 … y7 of the seven upper table rows, each row as high as its
// longest text needs; y[0] is the top.
std::array<double, 8> LowerLines(const SectionResults& res, double ACY) {
    const std::array<const std::vector<double>*, 6> values = {&res.IntervalDistance, &res.AddedDistance,
                                                              &res.IntervalSlopeDistance, &res.AddedSlopeDistance,
                                                              &res.GroundHeight, &res.GroundHeightDiff};
    std::array<double, 8> y{};
    y[0] = ACY;
    for (size_t k = 1; k <= 7; ++k) {
        size_t longest = 0;
        // j runs 1 … Names.size() − 2, leaving out the start entry 0 and the entry after the last
        // row.
        for (size_t j = 1; j + 1 < res.Names.size(); ++j) {
            // Table row 1 is sized by the station names, rows 2 … 7 by the CAD number text of
            // values[k − 2].
            size_t length = k == 1 ? res.Names[j].size() : cadlink::CadNumber((*values[k - 2])[j]).size();
            longest = std::max(longest, length);
        }
        // When every text has at most six characters, each row is 18000 high, so y7 = ACY −
        // 126000.
        y[k] = y[k - 1] - (longest <= kShortText ? kLowRow : kHighRow);
    }
    return y;
}

}  // namespace

std::u16string Get_SokutenName(std::u16string_view name) {
    constexpr std::u16string_view kStarts = u"CDEMNST";
    for (size_t i = 0; i < name.size(); ++i) {
        // For "a12e3", the first match is "e", giving "E3".
        if (kStarts.find(AsciiUpper(name[i])) != std::u16string_view::npos) {
            std::u16string label(name.substr(i));
            std::transform(label.begin(), label.end(), label.begin(), AsciiUpper);
            return label;
        }
    }
    // An empty name also gives "SP".
    return u"SP";
}

void TablePlot(cadlink::CommandPlan& plan,
               cadlink::PlotContext context,
               const SectionResults& res,
               double ACX,
               double ACY) {
    cadlink::CadLink& cad = plan.Link();
    platform::Clock& clock = cad.Clock();
    // Every loop runs over the rows of the results: rows entered since the last
    // calculation have no values, and reading theirs would run past the arrays.
    const int n = res.RowCount();
    const std::array<double, 8> y = LowerLines(res, ACY);
    // xl is the table's left edge, xs the right edge of the label column, and xr lies 71500 past
    // the last added distance: AddedDistance[n] = 250 gives xr = ACX + 321500.
    const double xl = ACX - 80000;
    const double xs = ACX - 30000;
    const double xr = ACX + 71500 + 1000 * res.AddedDistance[static_cast<size_t>(n)];
    // The eighth (gradient) row has the fixed low height below y7.
    const double yb = y[7] - kLowRow;
    auto column = [&](int j) { return ACX + 1000 * res.AccL[static_cast<size_t>(j)]; };

    context.PlotKind = 11;
    cadlink::MakePlotLayer(cad, context);
    clock.Sleep(50);
    cadlink::SetCurrentLineweight(cad, u"13");
    for (size_t k = 1; k <= 7; ++k) {
        cadlink::DrawLine(cad, xl, y[k], xr, y[k]);
    }
    cadlink::SetCurrentLineweight(cad, u"25");
    cadlink::DrawRectangle(cad, xl, ACY, xr, yb);
    cadlink::DrawLine(cad, xs, ACY, xs, yb);
    cadlink::SetCurrentLineweight(cad, u"13");
    // Each column gets short ticks rather than one full line: 1500 below the top, 1500 on either
    // side of every lower line, and 1500 above the bottom.
    for (int j = 1; j <= n; ++j) {
        clock.Sleep(40);
        const double x = column(j);
        cadlink::DrawLine(cad, x, ACY, x, ACY - 1500);
        for (size_t k = 1; k <= 7; ++k) {
            cadlink::DrawLine(cad, x, y[k] + 1500, x, y[k] - 1500);
        }
        cadlink::DrawLine(cad, x, yb + 1500, x, yb);
    }

    context.PlotKind = 12;
    cadlink::MakePlotLayer(cad, context);
    cadlink::SetCurrentLineweight(cad, u"15");
    for (int j = 1; j <= n; ++j) {
        const size_t i = static_cast<size_t>(j);
        const double x = column(j);
        auto text = [&](std::u16string_view justification, double at, const std::u16string& value) {
            clock.Sleep(40);
            cadlink::DrawText(cad, justification, u"4000", u"90", x, at, value);
        };
        // The station label is centred between the top and y1; the other values hang at fixed
        // offsets below their row's upper line.
        text(u"M", ACY + (y[1] - ACY) * 0.5, Get_SokutenName(res.Names[i]));
        text(u"MR", y[1] - 3000, cadlink::FormatDecimals(res.IntervalDistance[i], 2));
        text(u"MR", y[2] - 2100, cadlink::FormatDecimals(res.AddedDistance[i], 2));
        text(u"MR", y[3] - 2100, cadlink::FormatDecimals(res.IntervalSlopeDistance[i], 2));
        text(u"MR", y[4] - 2100, cadlink::FormatDecimals(res.AddedSlopeDistance[i], 2));
        text(u"MR", y[5] - 2100, cadlink::FormatDecimals(res.GroundHeight[i], 2));
        text(u"MR", y[6] - 2100, Signed(res.GroundHeightDiff[i], 2));
        // Column 1 has no gradient.
        if (j >= 2) {
            text(u"MR", y[7] + 1000, Signed(res.Gradient[i], 1) + u"°");
        }
    }

    // The labels stand half the height of table row 7 above their lower line.
    clock.Sleep(40);
    const double xh = xl + (xs - xl) * 0.5;
    const double half = (y[6] - y[7]) * 0.5;
    struct Header {
        const char16_t* label;
        double at;
    };
    const std::array<Header, 8> headers = {
        Header{u"測　点", y[1] + half},     Header{u"区間距離", y[2] + half},   Header{u"追加距離", y[3] + half},
        Header{u"区間斜距離", y[4] + half}, Header{u"追加斜距離", y[5] + half}, Header{u"地盤高", y[6] + half},
        Header{u"地盤高低差", y[7] + half}, Header{u"勾　配", y[7] - half}};
    for (size_t h = 0; h < headers.size(); ++h) {
        if (h >= 3) {
            clock.Sleep(40);
        }
        cadlink::DrawText(cad, u"M", u"5000", u"0", xh, headers[h].at, headers[h].label);
    }
    // The lineweight reset must stay after Closing, which makes it the plan's closing step.
    plan.Closing();
    clock.Sleep(60);
    cadlink::SetCurrentLineweight(cad, u"-1");
}

}  // namespace fieldplot::section
