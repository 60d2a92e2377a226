#include "sansya/rounding.h"

#include <cmath>

#include "cadlink/currency.h"
#include "cadlink/geometry.h"

namespace sansya {

// Cutting and raising look at exact decimal digits: the value is first held as a
// fixed-point number with four decimals. "四捨" works on the double directly.
double RoundByMode(double v, int decimals, int mode) {
    switch (mode) {
        case kRoundCut:
            return cadlink::RoundDownDecimals(decimals, cadlink::Currency::FromDouble(v)).ToDouble();
        case kRoundUp:
            return cadlink::RoundUpDecimals(decimals, cadlink::Currency::FromDouble(v)).ToDouble();
        case kRoundHalf: {
            double unit = std::pow(10.0, -decimals);
            return unit * std::trunc(v / unit + 0.5);
        }
        default:
            return v;
    }
}

}  // namespace sansya
