/*
 * LHKeisan turns the rows of a section into per-row results. Clear_Length first sizes every result
 * array to rows + 2 and zeroes it. Place then fills the accumulated distance and height of each
 * row, and Tabulate derives the steps, the rounded intervals, the ground heights and, for a
 * monorail profile, the slope distances and gradients. Index 0 of every array is the zero before
 * the first row. SectionHeights, Maximum_Z and Minimum_Z turn these results into absolute heights
 * and find their extremes.
 */
#include "fieldplot/section/section_calc.h"

#include <algorithm>
#include <cmath>

#include "cadlink/geometry.h"

namespace fieldplot::section {

namespace {

using cadlink::RoundHalfAway;

constexpr double kPi = 3.14159265358979323846;

double PlanDistance(const TPoint& a, const TPoint& b) {
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

// The horizontal measure of a station from the reference point: with chkY0 only the
// component along the section (X for kinds 1 and 2, Y for the side section).
double Measure(const SectionOptions& o, const TPoint& reference, const TPoint& p) {
    // Example: with reference (0, 0) and p (3, 4), kind 3 measures 4 and kind 1 measures 3, where
    // the plan distance would be 5.
    if (o.chkY0) {
        return o.SectionKind == 3 ? std::fabs(p.y - reference.y) : std::fabs(p.x - reference.x);
    }
    return PlanDistance(reference, p);
}

int FirstStationRow(const SectionRows& rows) {
    for (int i = 1; i <= rows.RowCount(); ++i) {
        if (rows[i].IsStation()) {
            return i;
        }
    }
    return 0;
}

// The nearest station row before row i − 1, 0 when there is none.
int StationBefore(const SectionRows& rows, int i) {
    for (int f = i - 2; f >= 1; --f) {
        if (rows[f].IsStation()) {
            return f;
        }
    }
    return 0;
}

void Place(const SectionRows& rows, const SectionOptions& o, SectionResults& res) {
    const bool monorail = o.SectionKind == 4;
    const int reference = FirstStationRow(rows);
    for (int i = 1; i <= rows.RowCount(); ++i) {
        const SectionRow& row = rows[i];
        const size_t k = static_cast<size_t>(i);
        // A distance row adds its own length and height difference to the running totals; its
        // point is not used.
        if (!row.IsStation()) {
            res.StepL[k] = row.Measure.L;
            res.AccL[k] = res.AccL[k - 1] + row.Measure.L;
            res.StepH[k] = row.Measure.H;
            res.AccH[k] = res.AccH[k - 1] + row.Measure.H;
            continue;
        }
        if (i == 1) {
            continue;  // the start point itself
        }
        // The station this one is placed from: after a station the reference station
        // (kinds 1–3) or the one before (kind 4); after distance rows the nearest
        // station before them, and with none the station continues the chain.
        const bool afterStation = rows[i - 1].IsStation();
        // Example for kinds 1 to 3: the reference is row 1, and row 3 is a station 25 along from
        // it and follows station row 2. Then AccL[3] = AccL[1] + 25 − 0 = 25, whatever row 2's
        // distance was. A monorail chains from row i − 1 by plan distance instead.
        int from = afterStation ? (monorail ? i - 1 : reference) : StationBefore(rows, i);
        // Only a station that follows distance rows with no station before them gets here, for
        // example row 2 after a distance row 1. It keeps the totals of the row before it.
        if (from == 0) {
            res.AccL[k] = res.AccL[k - 1];
            res.AccH[k] = res.AccH[k - 1];
            continue;
        }
        const TPoint& p = row.Point;
        const TPoint& f = rows[from].Point;
        const size_t kf = static_cast<size_t>(from);
        if (monorail) {
            res.AccL[k] = res.AccL[kf] + PlanDistance(f, p);
        } else {
            const TPoint& r = rows[reference].Point;
            res.AccL[k] = res.AccL[kf] + Measure(o, r, p) - Measure(o, r, f);
        }
        res.AccH[k] = res.AccH[kf] + (p.z - f.z);
    }
}

void Tabulate(const SectionRows& rows, const SectionOptions& o, SectionResults& res) {
    const bool monorail = o.SectionKind == 4;
    for (int i = 1; i <= rows.RowCount(); ++i) {
        const size_t k = static_cast<size_t>(i);
        // Steps are recomputed from the totals for every row, and for distance rows this gives the
        // same values Place wrote.
        res.StepL[k] = res.AccL[k] - res.AccL[k - 1];
        res.StepH[k] = res.AccH[k] - res.AccH[k - 1];
        res.IntervalDistance[k] = RoundHalfAway(res.StepL[k], 2);
        res.AddedDistance[k] = res.AddedDistance[k - 1] + res.IntervalDistance[k];
        // A station's ground height is its own rounded z. A distance row adds its step to the
        // height above it, so a leading distance row counts from 0.
        res.GroundHeight[k] = rows[i].IsStation() ? RoundHalfAway(rows[i].Point.z, 2)
                                                  : res.GroundHeight[k - 1] + res.StepH[k];
        res.GroundHeightDiff[k] = i == 1 ? 0 : RoundHalfAway(res.GroundHeight[k] - res.GroundHeight[k - 1], 2);
        if (monorail && i >= 2) {
            const double d = res.IntervalDistance[k];
            const double h = res.GroundHeightDiff[k];
            // Example: d = 3 and h = 4 give a slope of 5.00 and a gradient of atan(4/3) = 53.13°,
            // stored as 53.1. When d is zero or negative, both stay 0, so the added slope distance
            // does not grow.
            if (d > 0) {
                res.IntervalSlopeDistance[k] = RoundHalfAway(std::sqrt(d * d + h * h), 2);
                res.Gradient[k] = RoundHalfAway(std::atan(h / d) * 180 / kPi, 1);
            }
            res.AddedSlopeDistance[k] = res.AddedSlopeDistance[k - 1] + res.IntervalSlopeDistance[k];
        }
    }
}

}  // namespace

int SectionResults::RowCount() const {
    // The arrays hold index 0, rows 1 to n and one extra slot, hence size − 2.
    return AccL.size() < 2 ? 0 : static_cast<int>(AccL.size() - 2);
}

void Clear_Length(SectionResults& res, int rowCount) {
    // A negative count is treated as 0, which gives arrays of size 2 and a row count of 0.
    const size_t size = static_cast<size_t>(std::max(rowCount, 0) + 2);
    for (std::vector<double>* a :
         {&res.AccL, &res.AccH, &res.StepL, &res.StepH, &res.IntervalDistance, &res.AddedDistance,
          &res.IntervalSlopeDistance, &res.AddedSlopeDistance, &res.GroundHeight, &res.GroundHeightDiff,
          &res.Gradient}) {
        a->assign(size, 0.0);
    }
    res.Names.assign(size, std::u16string());
}

void LHKeisan(const SectionRows& rows, const SectionOptions& options, SectionResults& res) {
    SectionOptions o = options;
    if (o.SectionKind == 5) {
        // Kind 5 is calculated exactly as kind 4.
        o.SectionKind = 4;  // a monorail profile waiting for its table
    }
    Clear_Length(res, rows.RowCount());
    for (int i = 1; i <= res.RowCount(); ++i) {
        res.Names[static_cast<size_t>(i)] = rows[i].Name;
    }
    Place(rows, o, res);
    Tabulate(rows, o, res);
    // Only the horizontal step, the interval and the added distance change sign. AccL and the
    // slope distances stay positive.
    if (o.LeftDirection) {
        for (int i = 1; i <= rows.RowCount(); ++i) {
            const size_t k = static_cast<size_t>(i);
            res.StepL[k] = -res.StepL[k];
            res.IntervalDistance[k] = -res.IntervalDistance[k];
            res.AddedDistance[k] = -res.AddedDistance[k];
        }
    }
}

std::vector<double> SectionHeights(const SectionRows& rows, const SectionResults& results) {
    const int n = rows.RowCount();
    const int first = FirstStationRow(rows);
    // Start is the height the totals count from. Example: the first station is row 2 with z = 105
    // and AccH[2] = −3, so start = 108, and row 1 is then 108 high. With no station rows the
    // heights are the totals alone.
    const double start = first == 0 ? 0 : rows[first].Point.z - results.AccH[static_cast<size_t>(first)];
    std::vector<double> heights(static_cast<size_t>(n + 1), start);
    for (int i = 1; i <= n; ++i) {
        heights[static_cast<size_t>(i)] = start + results.AccH[static_cast<size_t>(i)];
    }
    return heights;
}

int Maximum_Z(const std::vector<double>& heights) {
    int found = 0;
    double best = -9999999;
    // The search starts at 1, so index 0 (the start height) is chosen only when there are no rows
    // or every height is at or below −9999999. Ties keep the first row found.
    for (size_t i = 1; i < heights.size(); ++i) {
        if (heights[i] > best) {
            best = heights[i];
            found = static_cast<int>(i);
        }
    }
    return found;
}

int Minimum_Z(const std::vector<double>& heights) {
    int found = 0;
    double best = 9999999;
    // This mirrors Maximum_Z: index 0 is returned for an empty section or when every height is at
    // or above 9999999.
    for (size_t i = 1; i < heights.size(); ++i) {
        if (heights[i] < best) {
            best = heights[i];
            found = static_cast<int>(i);
        }
    }
    return found;
}

}  // namespace fieldplot::section
