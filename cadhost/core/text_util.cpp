/*
 * Provides string helpers that do not depend on the C locale. Case folding touches ASCII only;
 * trimming and number parsing are passed to the platform layer. Fixed-decimal formatting uses
 * std::to_chars. FormatTrimmed builds on FormatFixed and strips trailing zeros from its output.
 */
#include "cadhost/core/text_util.h"

#include <charconv>
#include <cmath>

#include "platform/conversion.h"
#include "platform/text.h"

namespace cadhost::core {

std::u16string UpperAscii(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out) {
        if (c >= u'a' && c <= u'z') {
            c = static_cast<char16_t>(c - u'a' + u'A');
        }
    }
    return out;
}

// Lengths are compared first, then each code unit after ASCII folding. 'Bylayer' therefore equals
// 'BYLAYER', but a full-width letter never equals its ASCII form.
bool EqualsNoCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        char16_t x = a[i];
        char16_t y = b[i];
        if (x >= u'a' && x <= u'z') {
            x = static_cast<char16_t>(x - u'a' + u'A');
        }
        if (y >= u'a' && y <= u'z') {
            y = static_cast<char16_t>(y - u'a' + u'A');
        }
        if (x != y) {
            return false;
        }
    }
    return true;
}

std::u16string TrimBlanks(std::u16string_view text) {
    return platform::Trim(text);
}

// 'a,,b' gives three pieces with an empty middle. An empty text gives one empty piece, and a
// trailing separator adds an empty last piece.
std::vector<std::u16string> Split(std::u16string_view text, char16_t separator) {
    std::vector<std::u16string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        if (at == std::u16string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::u16string Ascii(std::string_view text) {
    return std::u16string(text.begin(), text.end());
}

std::u16string FormatFixed(double value, int decimals) {
    // NaN and infinities print as zero.
    if (!std::isfinite(value)) {
        value = 0;
    }
    // A value that rounds to zero is printed without its sign, as the CAD does.
    double scale = std::pow(10.0, decimals);
    // For example, -0.00004 at four decimals gives 0.4 < 0.5, so the value becomes 0 and prints as
    // '0.0000' with no minus sign.
    if (std::fabs(value) * scale < 0.5) {
        value = 0;
    }
    char buffer[400];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    // If the text does not fit the buffer, to_chars reports an error and "0" is returned.
    if (ec != std::errc()) {
        return u"0";
    }
    return Ascii(std::string_view(buffer, static_cast<size_t>(end - buffer)));
}

std::u16string FormatTrimmed(double value, int maxDecimals) {
    std::u16string text = FormatFixed(value, maxDecimals);
    // Only text containing a point is trimmed, so '2000' keeps its zeros. '1.5000' becomes '1.5',
    // and '2.0000' becomes '2'.
    if (text.find(u'.') != std::u16string::npos) {
        while (!text.empty() && text.back() == u'0') {
            text.pop_back();
        }
        if (!text.empty() && text.back() == u'.') {
            text.pop_back();
        }
    }
    return text;
}

bool ParseNumber(std::u16string_view text, double& value) {
    return platform::TryStrToFloat(text, value);
}

bool ParseInteger(std::u16string_view text, int& value) {
    return platform::TryStrToInt(text, value);
}

}  // namespace cadhost::core
