/*
 * Reads user-typed numbers by first checking the trimmed text against a strict grammar in
 * MatchNumber, which yields a plain ASCII copy, and then handing that copy to std::from_chars. The
 * Try functions return false on any failure and leave the output untouched; StrToFloat and
 * StrToInt wrap them and throw ConversionError quoting the text as given.
 */
#include "platform/conversion.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/text.h"

namespace platform {

ConversionError::ConversionError(std::u16string message)
    : std::runtime_error(ToUtf8(message)), message_(std::move(message)) {}

namespace {

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// The ASCII form of a trimmed text when it matches the number grammar, else empty.
std::string MatchNumber(std::u16string_view text, bool allowFraction) {
    std::u16string t = Trim(text);
    std::string ascii;
    size_t i = 0;
    // A leading '+' is dropped rather than copied, since from_chars does not accept one; '-' is
    // kept.
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
        if (t[i] == u'-') {
            ascii += '-';
        }
        ++i;
    }
    size_t digits = 0;
    while (i < t.size() && IsDigit(t[i])) {
        ascii += static_cast<char>(t[i++]);
        ++digits;
    }
    // Integers skip this block, so "1.5" or "1e3" leaves characters unread and fails the final
    // check.
    if (allowFraction) {
        // Fraction digits count toward digits, so both ".5" and "5." pass, while a lone "." does
        // not.
        if (i < t.size() && t[i] == u'.') {
            ascii += '.';
            ++i;
            while (i < t.size() && IsDigit(t[i])) {
                ascii += static_cast<char>(t[i++]);
                ++digits;
            }
        }
        if (digits > 0 && i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
            ascii += 'e';
            ++i;
            if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
                ascii += static_cast<char>(t[i++]);
            }
            size_t expDigits = 0;
            while (i < t.size() && IsDigit(t[i])) {
                ascii += static_cast<char>(t[i++]);
                ++expDigits;
            }
            // "1e" or "2E+" is rejected rather than read as the mantissa alone.
            if (expDigits == 0) {
                return {};
            }
        }
    }
    // A match always holds at least one digit, so the empty string can serve as the failure
    // signal.
    if (digits == 0 || i != t.size()) {
        return {};
    }
    return ascii;
}

}  // namespace

bool TryStrToFloat(std::u16string_view text, double& value) {
    std::string ascii = MatchNumber(text, true);
    if (ascii.empty()) {
        return false;
    }
    double v = 0;
    auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), v);
    // from_chars reports out-of-range values such as "1e999" as an error; isfinite also turns away
    // any infinite result.
    if (ec != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(v)) {
        return false;
    }
    value = v;
    return true;
}

bool TryStrToInt(std::u16string_view text, int& value) {
    std::string ascii = MatchNumber(text, false);
    if (ascii.empty()) {
        return false;
    }
    int v = 0;
    auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), v);
    // An integer beyond int's range, such as "3000000000", fails here instead of wrapping.
    if (ec != std::errc() || end != ascii.data() + ascii.size()) {
        return false;
    }
    value = v;
    return true;
}

double StrToFloat(std::u16string_view text) {
    double v = 0;
    if (!TryStrToFloat(text, v)) {
        throw ConversionError(u"'" + std::u16string(text) + u"' は有効な数値ではありません。");
    }
    return v;
}

int StrToInt(std::u16string_view text) {
    int v = 0;
    if (!TryStrToInt(text, v)) {
        throw ConversionError(u"'" + std::u16string(text) + u"' は有効な整数値ではありません。");
    }
    return v;
}

}  // namespace platform
