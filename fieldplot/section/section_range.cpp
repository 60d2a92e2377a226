/*
 * Checks a calculated section against the ±1,000,000 m limit row by row. The first value beyond
 * the limit becomes a two-line Japanese message that names the row by its number and, for a
 * station row, by its name.
 */
#include "fieldplot/section/section_range.h"

#include <cmath>
#include <vector>

namespace fieldplot::section {

namespace {

std::u16string Whole(int v) {
    const std::string s = std::to_string(v);
    return std::u16string(s.begin(), s.end());
}

std::u16string RowName(const SectionRow& row, int i) {
    return Whole(i) + u"行目（" + (row.IsStation() ? u"測点「" + row.Name + u"」" : std::u16string(u"距離、高低差")) +
           u"）";
}

std::u16string Beyond(const SectionRow& row, int i, const std::u16string& what) {
    return RowName(row, i) + u"の" + what + u"が ±1,000,000 m を超えているため、作図も出力もできません。\r\n" + what +
           u"を確かめて下さい。";
}

}  // namespace

bool WithinSectionLimit(double metres) {
    return std::isfinite(metres) && std::fabs(metres) <= kSectionLimitMetres;
}

std::u16string SectionRangeError(const SectionRows& rows, const SectionResults& results) {
    const std::vector<double> heights = SectionHeights(rows, results);
    // The second bound keeps heights[k] in range whatever size SectionHeights returns.
    for (int i = 1; i <= results.RowCount() && i < static_cast<int>(heights.size()); ++i) {
        const SectionRow& row = rows[i];
        const size_t k = static_cast<size_t>(i);
        // A station row's Measure is left over from an earlier kind, so typed values are checked
        // for distance rows only. The order of the four checks decides which value is reported for
        // a row that is beyond the limit in several ways.
        if (!row.IsStation() && !WithinSectionLimit(row.Measure.L)) {
            return Beyond(row, i, u"水平距離");
        }
        if (!row.IsStation() && !WithinSectionLimit(row.Measure.H)) {
            return Beyond(row, i, u"地盤高低差");
        }
        if (!WithinSectionLimit(results.AccL[k])) {
            return Beyond(row, i, u"追加距離");
        }
        if (!WithinSectionLimit(heights[k])) {
            return Beyond(row, i, u"地盤高");
        }
    }
    return {};
}

}  // namespace fieldplot::section
