/*
 * Checks that Color::FromName reads a colour name or "$" hex value and that Name() writes it back
 * in canonical form. It also checks that malformed names give an empty optional and that system
 * colours resolve to fixed BGR values.
 */
#include <gtest/gtest.h>

#include "ui/color.h"

namespace ui {
namespace {

struct NameCase {
    std::string name;
    std::uint32_t value;
    std::string canonical;
};

class ColorNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(ColorNames, ReadAndWrittenStably) {
    const NameCase& c = GetParam();
    auto color = Color::FromName(c.name);
    ASSERT_TRUE(color.has_value()) << c.name;
    EXPECT_EQ(color->value, c.value);
    EXPECT_EQ(color->Name(), c.canonical);
}

// "$000000FF" prints as clRed because a value equal to a named colour prints by that name.
// "$abcdef" has only six digits, so it prints padded to eight digits in upper case.
INSTANTIATE_TEST_SUITE_P(Names, ColorNames,
                         ::testing::Values(NameCase{"clBlue", 0xFF0000, "clBlue"},
                                           NameCase{"clCream", 0xF0FBFF, "clCream"},
                                           NameCase{"clBtnFace", 0xFF00000F, "clBtnFace"},
                                           NameCase{"$000000FF", 0x0000FF, "clRed"},
                                           NameCase{"$00123456", 0x123456, "$00123456"},
                                           NameCase{"$abcdef", 0xABCDEF, "$00ABCDEF"}));

TEST(Color, NotColours) {
    // Ten hex digits are too many, a bare "$" has none, G is no hex digit, and names outside the
    // known cl table or without the cl prefix are refused.
    for (const char* name : {"", "clPink", "$", "$12G456", "$1234567890", "blue"}) {
        EXPECT_FALSE(Color::FromName(name).has_value()) << name;
    }
}

TEST(Color, SystemColoursResolveToTheClassicValues) {
    EXPECT_TRUE(clWindow.IsSystem());
    EXPECT_EQ(clWindow.Bgr(), 0xFFFFFFu);
    EXPECT_EQ(clBtnFace.Bgr(), 0xF0F0F0u);
    EXPECT_FALSE(clLime.IsSystem());
    // FromRgb takes red first, while the stored value keeps red in the low byte, as clBlue's
    // 0xFF0000 also shows.
    EXPECT_EQ(Color::FromRgb(0xFF, 0, 0), clRed);
}

}  // namespace
}  // namespace ui
