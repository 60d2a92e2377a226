/*
 * Tests four conversions from double to a whole type, each returning an optional that is empty
 * when the target type cannot hold the result. The first test pins each conversion to the matching
 * standard rounding: truncation, halves away from zero, floor and ceiling, with negative zero and
 * tiny magnitudes included. The second test checks that NaN, the infinities and out-of-range
 * values give no value. It also checks that the range limits apply after rounding, for int, 64-bit
 * and unsigned targets.
 */
#include "platform/whole_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using platform::CeiledWhole;
using platform::FlooredWhole;
using platform::RoundedWhole;
using platform::TruncatedWhole;

TEST(WholeNumber, EachRoundingAsItsStandardFunction) {
    struct Case {
        double v;
        int trunc, round, floor, ceil;
    };
    // Here 2.5 and -2.5 show rounding away from zero, and 1e-300 shows that ceil lifts any
    // positive fraction to 1 while floor takes any negative one to -1.
    const Case cases[] = {
        {0.0, 0, 0, 0, 0},      {-0.0, 0, 0, 0, 0},     {2.5, 2, 3, 2, 3},
        {-2.5, -2, -3, -3, -2}, {7.0, 7, 7, 7, 7},      {-0.4, 0, 0, -1, 0},
        {1e-300, 0, 0, 0, 1},   {-1e-300, 0, 0, -1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TruncatedWhole<int>(c.v), c.trunc) << c.v;
        EXPECT_EQ(RoundedWhole<int>(c.v), c.round) << c.v;
        EXPECT_EQ(FlooredWhole<int>(c.v), c.floor) << c.v;
        EXPECT_EQ(CeiledWhole<int>(c.v), c.ceil) << c.v;
    }
}

TEST(WholeNumber, RefusesWhatTheTypeCannotHold) {
    const double inf = std::numeric_limits<double>::infinity();
    for (double v : {std::nan(""), inf, -inf, 3e9, -3e9, 2147483648.0, -2147483649.0, 1e300}) {
        EXPECT_FALSE(TruncatedWhole<int>(v).has_value()) << v;
        EXPECT_FALSE(RoundedWhole<int>(v).has_value()) << v;
    }
    // The edges themselves are held; rounding may carry just over them.
    EXPECT_EQ(TruncatedWhole<int>(2147483647.9), 2147483647);
    EXPECT_FALSE(RoundedWhole<int>(2147483647.5).has_value());
    EXPECT_EQ(TruncatedWhole<int>(-2147483648.9), std::numeric_limits<int>::min());
    // Floor of -2147483648.5 is -2147483649, one below the int minimum, although truncating
    // -2147483648.9 stays in range.
    EXPECT_FALSE(FlooredWhole<int>(-2147483648.5).has_value());
    EXPECT_EQ(TruncatedWhole<std::int64_t>(3e9), 3000000000LL);
    EXPECT_FALSE(TruncatedWhole<std::int64_t>(1e19).has_value());
    EXPECT_FALSE(TruncatedWhole<unsigned>(-1.0).has_value());
    // -0.5 truncates to 0, which unsigned can hold, while -1.0 cannot be held.
    EXPECT_EQ(TruncatedWhole<unsigned>(-0.5), 0u);
    // This is 2 to the 64th, one past the largest uint64_t.
    EXPECT_FALSE(TruncatedWhole<std::uint64_t>(18446744073709551616.0).has_value());
}

}  // namespace
