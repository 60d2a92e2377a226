#include "cadlink/currency.h"

#include <cmath>

namespace cadlink {

Currency Currency::FromDouble(double value) {
    long double scaled = static_cast<long double>(value) * 10000.0L;
    return Currency{static_cast<std::int64_t>(std::nearbyint(scaled))};
}

double Currency::ToDouble() const {
    return static_cast<double>(static_cast<long double>(units) / 10000.0L);
}

}  // namespace cadlink
