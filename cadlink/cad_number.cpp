#include "cadlink/cad_number.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "cadlink/decimals.h"
#include "cadlink/drawable.h"

namespace cadlink {

namespace {

// The open plan's verdict; nothing while no plan is open.
thread_local bool* g_watched = nullptr;

void SawDrawable(double value) {
    number_watch::Saw(IsDrawable(value));
}

constexpr int kSignificantDigits = 15;

std::u16string Widen(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

}  // namespace

// The value is first rounded to 15 significant digits (to_chars rounds correctly
// and never looks at the locale); the rounded decimal then decides the form:
//   - fixed notation when it has at most 15 integer digits and its magnitude is
//     at least 0.00001, with trailing zeros (and a bare point) dropped;
//   - otherwise mantissa "E" exponent, the exponent without leading zeros and with
//     a sign only when negative: 1E-6, -2.5E-7, 1.5E20.
// Zero (either sign) is "0": a minus sign in front of a zero coordinate tells the
// CAD nothing and only makes command strings differ.
std::u16string CadNumber(double value) {
    SawDrawable(value);
    if (std::isnan(value)) {
        return u"NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? u"-INF" : u"INF";
    }
    if (value == 0) {
        return u"0";
    }
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, kSignificantDigits - 1);
    std::string sci(buf, ec == std::errc() ? end : buf);

    // sci reads "[-]d.dddddddddddddde[+-]xx".
    bool negative = sci[0] == '-';
    size_t pos = negative ? 1 : 0;
    size_t e = sci.find('e');
    std::string digits;
    for (size_t i = pos; i < e; ++i) {
        if (sci[i] != '.') {
            digits += sci[i];
        }
    }
    int exponent = std::atoi(sci.c_str() + e + 1);
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }

    std::string out = negative ? "-" : "";
    bool exponentForm = exponent < -5 || exponent + 1 > kSignificantDigits;
    if (exponentForm) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1, std::string::npos);
        }
        out += 'E';
        out += std::to_string(exponent);
    } else if (exponent >= 0) {
        size_t intDigits = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= intDigits) {
            out += digits;
            out.append(intDigits - digits.size(), '0');
        } else {
            out.append(digits, 0, intDigits);
            out += '.';
            out.append(digits, intDigits, std::string::npos);
        }
    } else {
        out += "0.";
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out += digits;
    }
    return Widen(out);
}

// "%.3f": the exact binary value rounded to three decimals.
std::u16string FormatFixed3(double value) {
    SawDrawable(value);
    char buf[400];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 3);
    std::u16string text = Widen(std::string(buf, ec == std::errc() ? end : buf));
    number_watch::Saw(IsWritableAs(value, text));
    return text;
}

}  // namespace cadlink

namespace cadlink::number_watch {

void Watch(bool* drawable) {
    g_watched = drawable;
}

void Saw(bool takes) {
    if (g_watched != nullptr && !takes) {
        *g_watched = false;
    }
}

}  // namespace cadlink::number_watch
