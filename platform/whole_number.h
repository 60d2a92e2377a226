// The one checked way from a double to an integer type.
//
//   TruncatedWhole<Int>(v)  v cut toward zero, as static_cast does
//   RoundedWhole<Int>(v)    v rounded half away from zero, as lround does
//   FlooredWhole<Int>(v)    the largest whole number not above v
//   CeiledWhole<Int>(v)     the smallest whole number not below v
//
// Each answers nothing (std::nullopt) where the result cannot be held by Int: a NaN,
// an infinity, or a value beyond Int's range. A plain static_cast of such a value is
// undefined behaviour, and in practice a wrapped or saturated count that makes a loop
// run for ever or draw millions of lines; callers refuse the input instead.
#pragma once
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>

namespace platform {

namespace whole_detail {

// w is already whole (or not finite). The range test is done in double on the limits'
// powers of two, which double holds exactly: max + 1 = 2^digits.
template <std::integral Int>
[[nodiscard]] std::optional<Int> FromWhole(double w) {
    if (!std::isfinite(w)) {
        return std::nullopt;
    }
    constexpr double kAboveMax = 2.0 * static_cast<double>(std::numeric_limits<Int>::max() / 2 + 1);
    constexpr double kMin = static_cast<double>(std::numeric_limits<Int>::min());
    if (w >= kAboveMax || w < kMin) {
        return std::nullopt;
    }
    return static_cast<Int>(w);
}

}  // namespace whole_detail

template <std::integral Int>
[[nodiscard]] std::optional<Int> TruncatedWhole(double v) {
    return whole_detail::FromWhole<Int>(std::trunc(v));
}

template <std::integral Int>
[[nodiscard]] std::optional<Int> RoundedWhole(double v) {
    return whole_detail::FromWhole<Int>(std::round(v));
}

template <std::integral Int>
[[nodiscard]] std::optional<Int> FlooredWhole(double v) {
    return whole_detail::FromWhole<Int>(std::floor(v));
}

template <std::integral Int>
[[nodiscard]] std::optional<Int> CeiledWhole(double v) {
    return whole_detail::FromWhole<Int>(std::ceil(v));
}

}  // namespace platform
