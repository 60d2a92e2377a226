/*
 * Converts lineweights between typed text, hundredths of a millimetre and display text. Numeric
 * input is rounded and snapped to the nearest standard weight. The three negative specials arrive
 * as words in millimetre input and as numbers in CELWEIGHT input, and they pass through unsnapped.
 */
#include "cadhost/core/lineweight.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "cadhost/core/text_util.h"

namespace cadhost::core {

namespace {

constexpr std::array<int, 24> kStandard{0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,
                                        53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};

bool ParseSpecial(std::u16string_view text, int& lineweight) {
    if (EqualsNoCase(text, u"BYLAYER")) {
        lineweight = kLineweightByLayer;
        return true;
    }
    if (EqualsNoCase(text, u"BYBLOCK")) {
        lineweight = kLineweightByBlock;
        return true;
    }
    if (EqualsNoCase(text, u"DEFAULT") || text == u"既定") {
        lineweight = kLineweightDefault;
        return true;
    }
    return false;
}

}  // namespace

int SnapLineweight(int hundredths) {
    int best = kStandard.front();
    for (int w : kStandard) {
        // Strict "<" keeps the smaller of two equally near weights, so 7 snaps to 5. Any value
        // above 211 gives 211.
        if (std::abs(w - hundredths) < std::abs(best - hundredths)) {
            best = w;
        }
    }
    return best;
}

bool ParseLineweightMm(std::u16string_view raw, int& lineweight) {
    std::u16string text = TrimBlanks(raw);
    if (ParseSpecial(text, lineweight)) {
        return true;
    }
    double mm = 0;
    // The small slack accepts a value that parses a hair above 2.11. Example: "0.26" becomes 26,
    // which snaps to 25.
    if (!ParseNumber(text, mm) || mm < 0 || mm > 2.11 + 1e-9) {
        return false;
    }
    lineweight = SnapLineweight(static_cast<int>(std::lround(mm * 100)));
    return true;
}

bool ParseCelweight(std::u16string_view raw, int& lineweight) {
    std::u16string text = TrimBlanks(raw);
    double v = 0;
    if (!ParseNumber(text, v)) {
        return false;
    }
    double rounded = std::round(v);
    // The range is checked after rounding, so −3.4 becomes −3 and is accepted. Negative values are
    // kept as they are, not snapped.
    if (rounded < -3 || rounded > 211) {
        return false;
    }
    int w = static_cast<int>(rounded);
    lineweight = w < 0 ? w : SnapLineweight(w);
    return true;
}

std::u16string FormatLineweight(int lineweight) {
    switch (lineweight) {
        case kLineweightByLayer:
            return u"ByLayer";
        case kLineweightByBlock:
            return u"ByBlock";
        case kLineweightDefault:
            return u"既定";
        default:
            return FormatFixed(lineweight / 100.0, 2) + u" mm";
    }
}

}  // namespace cadhost::core
