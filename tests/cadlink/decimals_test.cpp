// Numbers drawn as text: finite and within the digits a double carries, with the
// decimals a surveyor can mean.
#include "cadlink/decimals.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "platform/text.h"

namespace cadlink {
namespace {

// One IsWritable case: writable is whether the given number of decimals fits a double's digits.
struct WritableCase {
    double value;
    int decimals;
    bool writable;
};

// gtest uses this overload to name the parameter when a case fails.
void PrintTo(const WritableCase& c, std::ostream* os) {
    *os << c.value << " with " << c.decimals << " decimals";
}

class IsWritableTest : public ::testing::TestWithParam<WritableCase> {};

// The places written count, but the zeros before the first other digit of the whole
// part: "0.0000" claims four, "99999999999.9999" fifteen.
TEST_P(IsWritableTest, FiniteAndWithinFifteenDigits) {
    EXPECT_EQ(IsWritable(GetParam().value, GetParam().decimals), GetParam().writable);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Digit counts traced: 99999999999.9999 at 4 is 11 + 4 = 15, so true. 999999999999.99 at 4 is 12 +
// 4 = 16, so false. 123456789012.3456 at 3 is 15 and 1234567890123.456 at 3 is 16. 1e13 at 0 is 14
// + 1 = 15, so true, while 1e14 at 0 is 15 + 1, so false. 0.00001 at 4 writes "0.0000", which
// claims four.
INSTANTIATE_TEST_SUITE_P(Values,
                         IsWritableTest,
                         ::testing::Values(WritableCase{3.632338739557, 4, true},
                                           WritableCase{0, 0, true},
                                           WritableCase{0.00001, 4, true},
                                           WritableCase{-0.5, 2, true},
                                           WritableCase{99999999999.9999, 4, true},
                                           WritableCase{-99999999999.9999, 4, true},
                                           WritableCase{999999999999.99, 4, false},
                                           WritableCase{123456789012.3456, 3, true},
                                           WritableCase{1234567890123.456, 3, false},
                                           WritableCase{99999999999999.9, 1, true},
                                           WritableCase{999999999999999.0, 1, false},
                                           WritableCase{1e14, 0, false},  // one decimal is written for 0
                                           WritableCase{1e13, 0, true},
                                           WritableCase{1e300, 3, false},
                                           WritableCase{kNaN, 2, false},
                                           WritableCase{kInf, 2, false},
                                           WritableCase{-kInf, 0, false}));

// Here the digits of the given text are counted rather than derived from a decimals count.
TEST(IsWritableAsTest, TheTextAsWrittenDecides) {
    EXPECT_TRUE(IsWritableAs(47.857, u"47.857"));
    EXPECT_TRUE(IsWritableAs(-0.0012, u"-0.0012"));
    EXPECT_TRUE(IsWritableAs(123456789012.345, u"123456789012.345"));
    // Fifteen whole digits plus three decimals is eighteen, past fifteen.
    EXPECT_FALSE(IsWritableAs(1e14, u"100000000000000.000"));
    EXPECT_FALSE(IsWritableAs(kNaN, u"0.000")) << "a value that is no number is none, whatever its text";
}

struct DecimalsCase {
    const char16_t* text;
    // nullopt means the text is refused as a count of decimals.
    std::optional<int> decimals;
};

class DrawnDecimalsTest : public ::testing::TestWithParam<DecimalsCase> {};

TEST_P(DrawnDecimalsTest, AWholeNumberFromZeroToFour) {
    EXPECT_EQ(DrawnDecimals(GetParam().text), GetParam().decimals) << platform::ToUtf8(GetParam().text);
}

// Three hundred nines are far beyond any int, and the test expects a refusal rather than a wrapped
// value.
const std::u16string kManyNines(300, u'9');

// Only the whole numbers 0 to 4 give a value. Larger or negative numbers, empty text, letters and
// fractions all give nullopt.
INSTANTIATE_TEST_SUITE_P(Texts,
                         DrawnDecimalsTest,
                         ::testing::Values(DecimalsCase{u"0", 0},
                                           DecimalsCase{u"2", 2},
                                           DecimalsCase{u"4", 4},
                                           DecimalsCase{u"5", std::nullopt},
                                           DecimalsCase{u"100", std::nullopt},
                                           DecimalsCase{u"308", std::nullopt},
                                           DecimalsCase{u"400", std::nullopt},
                                           DecimalsCase{u"-1", std::nullopt},
                                           DecimalsCase{kManyNines.c_str(), std::nullopt},
                                           DecimalsCase{u"", std::nullopt},
                                           DecimalsCase{u"abc", std::nullopt},
                                           DecimalsCase{u"1.5", std::nullopt}));

}  // namespace
}  // namespace cadlink
