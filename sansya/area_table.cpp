#include "sansya/area_table.h"

#include <cmath>
#include <stdexcept>

#include "platform/conversion.h"
#include "sansya/listing.h"
#include "sansya/rounding.h"

namespace sansya {

namespace {

constexpr double kMetresPerUnit = 1000;
// Added before the half and the final area are rounded, so that a value printed
// as ...5 is not lost to its binary representation just below it.
constexpr double kNudge = 0.0001;

}  // namespace

// Base and height are rounded first, and the double area is formed from the
// rounded values: the table then multiplies out exactly as printed.
AreaRow AreaChain::Add(const TTriangle& triangle) {
    AreaRow row;
    row.base = RoundByMode(triangle.Tr_Base / kMetresPerUnit, s_.L, s_.LL);
    row.height = RoundByMode(triangle.Tr_H / kMetresPerUnit, s_.L, s_.LL);
    row.dbl = RoundByMode(row.base * row.height, s_.A, s_.AA);
    row.baseText = FormatDecimals(row.base, s_.L);
    row.heightText = FormatDecimals(row.height, s_.L);
    row.dblText = FormatDecimals(row.dbl, s_.A);
    sum_ += row.dbl;
    return row;
}

// The half is always rounded half up, whatever the area mode.
double AreaChain::Half() const {
    return RoundByMode(sum_ * 0.5 + kNudge, s_.A, kRoundHalf);
}

double AreaChain::Final() const {
    double half = Half();
    if (s_.LastA == kRoundHalf) {
        return RoundByMode(half + kNudge, s_.E, kRoundHalf);
    }
    return RoundByMode(half, s_.E, s_.LastA);
}

std::u16string AreaChain::SumText() const {
    return FormatDecimals(sum_, s_.A);
}

std::u16string AreaChain::HalfText() const {
    return FormatDecimals(Half(), s_.A);
}

std::u16string AreaChain::FinalText() const {
    return FormatDecimals(Final(), s_.E) + u"m2";
}

std::array<int, 4> GetLineWide(std::u16string_view text) {
    Tokens items = SplitCommaText(text);
    std::array<int, 4> widths{};
    for (size_t i = 0; i < widths.size(); ++i) {
        if (i >= items.size()) {
            throw std::out_of_range("リストのインデックスが範囲を超えています (" + std::to_string(i) + ")");
        }
        widths[i] = platform::StrToInt(items[i]);
    }
    return widths;
}

// The table hangs down and to the right from its corner. The three total rows
// share one merged cell across the first three columns.
TableLayout TableLayout::Make(double px,
                              double py,
                              int start,
                              int end,
                              int rowHeight,
                              const std::array<int, 4>& widths) {
    TableLayout t;
    t.PX = px;
    t.PY = py;
    const long long rows = TableRows(start, end);
    if (rows > kMaxTableRows || rows < -kMaxTableRows) {
        throw std::out_of_range("table rows beyond the bound");
    }
    t.R = static_cast<int>(rows);  // within ±kMaxTableRows just above
    t.h = rowHeight;
    t.q = std::nearbyint(rowHeight * 0.5);
    t.w = widths;
    const double w0 = widths[0];
    t.W = w0 + widths[1] + widths[2] + widths[3];
    t.x1 = px + w0;
    t.x2 = t.x1 + widths[1];
    t.x3 = px + w0 + widths[1] + widths[2];
    return t;
}

}  // namespace sansya
