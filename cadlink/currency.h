// Currency values: fixed point with four decimals, held as a count of 1/10000.
// The triangle-area tool keeps its lengths and areas in this form, so its
// decimal cutting and raising work on exact decimal digits.
#pragma once
#include <cstdint>

namespace cadlink {

struct Currency {
    std::int64_t units = 0;  // value × 10000

    // Rounds to four decimals, halves to the even neighbour (as the FPU stores a currency).
    // A value beyond about ±9.2e10, or none at all, raises platform::ConversionError.
    [[nodiscard]] static Currency FromDouble(double value);
    [[nodiscard]] double ToDouble() const;

    friend bool operator==(const Currency&, const Currency&) = default;
};

}  // namespace cadlink
