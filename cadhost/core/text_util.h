// Small text helpers of the host core: case folding for command names and
// symbol names, number formatting and parsing independent of the C locale.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace cadhost::core {

// ASCII letters upper-cased; everything else (Japanese names) left as it is.
[[nodiscard]] std::u16string UpperAscii(std::u16string_view text);
[[nodiscard]] bool EqualsNoCase(std::u16string_view a, std::u16string_view b);

// Blanks and control characters trimmed at both ends.
[[nodiscard]] std::u16string TrimBlanks(std::u16string_view text);

// Splits at every `separator`; empty pieces are kept.
[[nodiscard]] std::vector<std::u16string> Split(std::u16string_view text, char16_t separator);

// Fixed decimals, as the CAD prints coordinates ("12.3456"); never "-0.0000".
[[nodiscard]] std::u16string FormatFixed(double value, int decimals);
// Shortest text with at most `maxDecimals` decimals, trailing zeros dropped ("2000", "1.5").
[[nodiscard]] std::u16string FormatTrimmed(double value, int maxDecimals);

// A plain number as typed (blanks around it ignored, point as decimal separator,
// optional sign and exponent). False for anything else and for non-finite values.
[[nodiscard]] bool ParseNumber(std::u16string_view text, double& value);
[[nodiscard]] bool ParseInteger(std::u16string_view text, int& value);

[[nodiscard]] std::u16string Ascii(std::string_view text);

}  // namespace cadhost::core
