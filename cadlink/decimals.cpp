/*
 * Writes a double with a fixed count of decimals and checks whether such text stays within the
 * digits a double carries. Formatted takes the value's 15 significant digits from its scientific
 * text and rounds that decimal half away from zero, working on digit strings only. DigitsWritten
 * counts the digits of fixed text, and IsWritableAs and IsWritable compare that count with
 * kDoubleDigits. FormatDecimals reports that check to number_watch::Saw for every text it returns.
 */
#include "cadlink/decimals.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "cadlink/cad_number.h"
#include "platform/conversion.h"

namespace cadlink {

namespace {

// More decimals than a double carries would only show noise.
constexpr int kMostDecimals = 18;

std::u16string Widen(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

// The value is taken with 15 significant digits (as the number format reads a
// double) and that decimal is rounded to the places shown, halves away from zero.
std::u16string Formatted(double v, int decimals) {
    // A count at or below 0 gives one place, and one above 18 gives 18.
    int places = std::clamp(decimals, 1, kMostDecimals);
    if (!std::isfinite(v)) {
        return Widen(std::isnan(v) ? "NAN" : (v < 0 ? "-INF" : "INF"));
    }
    char buf[64];
    // Precision 14 in scientific form yields 15 significant digits. For example, 2.675 becomes
    // "2.67500000000000e+00".
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    std::string sci(buf, ec == std::errc() ? end : buf);
    bool negative = !sci.empty() && sci[0] == '-';
    size_t e = sci.find('e');
    std::string digits;  // 15 significant digits, d.dddd… without the point
    for (size_t i = negative ? 1 : 0; i < e; ++i) {
        if (sci[i] != '.') {
            digits += sci[i];
        }
    }
    int exponent = std::atoi(sci.c_str() + e + 1);
    // The value is 0.digits × 10^(exponent + 1); keep the digits down to 10^-places.
    int point = exponent + 1;  // digits before the decimal point
    // Worked example: 0.05 with one place has digits "500000000000000" and exponent -2, so point
    // is -1 and keep is 0. kept is empty, and roundUp reads digits[0] = '5'. kept becomes "0",
    // then "1", and is padded to "01", which gives "0.1".
    int keep = point + places;
    std::string kept;  // the integer value × 10^places
    bool roundUp = false;
    // The first dropped digit lies two or more places below the last kept one, so the result is
    // zero without rounding.
    if (keep < 0) {
        kept.assign(1, '0');
    } else {
        kept = digits.substr(0, std::min(digits.size(), static_cast<size_t>(keep)));
        while (static_cast<int>(kept.size()) < keep) {
            kept += '0';
        }
        roundUp = static_cast<size_t>(keep) < digits.size() && digits[static_cast<size_t>(keep)] >= '5';
        if (kept.empty()) {
            kept.push_back('0');
        }
    }
    // The carry runs left over the nines: "999" becomes "000", then gets a leading "1" to read
    // "1000".
    if (roundUp) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<size_t>(i)] == '9') {
            kept[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            std::string carried(1, '1');
            carried.append(kept);
            kept.swap(carried);
        } else {
            ++kept[static_cast<size_t>(i)];
        }
    }
    // Padding leaves at least one whole digit before the places.
    if (static_cast<int>(kept.size()) < places + 1) {
        std::string padded(static_cast<size_t>(places + 1) - kept.size(), '0');
        padded.append(kept);
        kept.swap(padded);
    }
    std::string intPart = kept.substr(0, kept.size() - static_cast<size_t>(places));
    std::string fraction = kept.substr(kept.size() - static_cast<size_t>(places));
    size_t nonZero = intPart.find_first_not_of('0');
    intPart = nonZero == std::string::npos ? "0" : intPart.substr(nonZero);
    // A negative value that rounds to zero prints without a sign: -0.04 with one place reads
    // "0.0".
    bool zero = intPart == "0" && fraction.find_first_not_of('0') == std::string::npos;
    std::string text(negative && !zero ? "-" : "");
    text.append(intPart).append(".").append(fraction);
    return Widen(text);
}

// Counts every digit except the zeros that lead the whole part. "0.05" counts 2, and "-12.300"
// counts 5.
int DigitsWritten(std::u16string_view fixed) {
    int digits = 0;
    bool leading = true;  // no digit but zeros yet before the point
    for (char16_t c : fixed) {
        if (c == u'.') {
            leading = false;
        } else if (c >= u'0' && c <= u'9') {
            if (leading && c == u'0') {
                continue;
            }
            leading = false;
            ++digits;
        }
    }
    return digits;
}

}  // namespace

std::u16string FormatDecimals(double v, int decimals) {
    std::u16string text = Formatted(v, decimals);
    number_watch::Saw(IsWritableAs(v, text));
    return text;
}

bool IsWritableAs(double value, std::u16string_view fixed) {
    return std::isfinite(value) && DigitsWritten(fixed) <= kDoubleDigits;
}

bool IsWritable(double value, int decimals) {
    return IsWritableAs(value, Formatted(value, decimals));
}

std::optional<int> DrawnDecimals(std::u16string_view text) {
    int decimals = 0;
    // Text the platform does not read as an integer fails, and so does any count outside 0 … 4.
    if (!platform::TryStrToInt(text, decimals) || decimals < kFewestDrawnDecimals || decimals > kMostDrawnDecimals) {
        return std::nullopt;
    }
    return decimals;
}

}  // namespace cadlink
