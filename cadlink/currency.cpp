#include "cadlink/currency.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/conversion.h"
#include "platform/whole_number.h"

namespace cadlink {

namespace {

// Cutting and raising multiply the count by up to 10^4 and add 9000: the largest
// count they can take.
constexpr std::int64_t kMostUnits = std::numeric_limits<std::int64_t>::max() / 10000 - 1;

}  // namespace

// nearbyint gives the whole count (halves to even); the checked conversion of a
// whole number is the number itself, or nothing where no count holds it.
Currency Currency::FromDouble(double value) {
    const long double scaled = static_cast<long double>(value) * 10000.0L;
    const std::optional<std::int64_t> units =
        platform::TruncatedWhole<std::int64_t>(static_cast<double>(std::nearbyint(scaled)));
    if (!units || *units > kMostUnits || *units < -kMostUnits) {
        throw platform::ConversionError(u"数値が大きすぎて計算できません。図形の大きさと設定を確かめて下さい。");
    }
    return Currency{*units};
}

double Currency::ToDouble() const {
    return static_cast<double>(static_cast<long double>(units) / 10000.0L);
}

}  // namespace cadlink
