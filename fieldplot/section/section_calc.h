// The calculation of a section: the position along the section and the height of
// every row, and the values of the data table and the spreadsheet (LHKeisan).
//
//   SectionResults   per-row arrays 0 … RowCount + 1 (entry 0: the start point), with
//                    the names of the rows they were calculated for
//   LHKeisan         both passes over the rows
//   Clear_Length     entries 0 … RowCount of every array back to 0
//   SectionHeights   the height each row is drawn at, and Maximum_Z / Minimum_Z on it
#pragma once
#include <string>
#include <vector>

#include "fieldplot/section/section_rows.h"

namespace fieldplot::section {

struct SectionResults {
    std::vector<double> AccL;                   // position along the section from the start, metres
    std::vector<double> AccH;                   // height relative to the start, metres
    std::vector<double> StepL;                  // AccL difference to the previous row (drawing X while drawing)
    std::vector<double> StepH;                  // AccH difference to the previous row (drawing Y while drawing)
    std::vector<double> IntervalDistance;       // 区間距離
    std::vector<double> AddedDistance;          // 追加距離
    std::vector<double> IntervalSlopeDistance;  // 区間斜距離 (monorail)
    std::vector<double> AddedSlopeDistance;     // 追加斜距離 (monorail)
    std::vector<double> GroundHeight;           // 地盤高
    std::vector<double> GroundHeightDiff;       // 地盤高低差
    std::vector<double> Gradient;               // 勾配, degrees with one decimal (monorail)
    std::vector<std::u16string> Names;          // the rows' names as they were calculated

    // The rows these results were calculated for; rows added or removed since are not
    // part of them.
    [[nodiscard]] int RowCount() const;
};

struct SectionOptions {
    int SectionKind = 1;         // 1 longitudinal, 2 cross, 3 side, 4 monorail; 5 counts as 4
    bool chkY0 = false;          // kinds 1, 2: |ΔX| only; kind 3: |ΔY| only
    bool LeftDirection = false;  // 左方向へ: distances negative
};

// Kinds 1–3 place every station by its horizontal measure from the section's first
// station row (the reference point), kind 4 runs along the chain of stations; a
// distance row adds its L and H to the row before. A station after distance rows is
// placed by its own coordinates relative to the nearest station before them; with no
// station before, it continues the chain.
void LHKeisan(const SectionRows& rows, const SectionOptions& options, SectionResults& results);

void Clear_Length(SectionResults& results, int rowCount);

// Heights above the datum of the survey file, for rows 0 … RowCount: the start
// point takes the height that puts the first station row at its own Z (0 when the
// section has no station row), every row lies at start + AccH. A station row
// therefore stands at its Z, a distance row at the height it is drawn at.
[[nodiscard]] std::vector<double> SectionHeights(const SectionRows& rows, const SectionResults& results);
// The first row 1 … n of the highest (lowest) height, ties to the earlier row; 0 when
// there are no rows.
[[nodiscard]] int Maximum_Z(const std::vector<double>& heights);
[[nodiscard]] int Minimum_Z(const std::vector<double>& heights);

}  // namespace fieldplot::section
