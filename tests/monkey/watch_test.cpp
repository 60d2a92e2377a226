// What the explorer takes for a number the host does not take, and for a box that
// does not speak to the user.
#include "monkey/watch.h"

#include <gtest/gtest.h>

namespace {

struct SendCase {
    const char* name;
    std::u16string send;
    bool bad;
};

class BadNumberTest : public ::testing::TestWithParam<SendCase> {};

TEST_P(BadNumberTest, FindsWhatTheHostDoesNotTake) {
    EXPECT_EQ(monkey::BadNumberInSend(GetParam().send).has_value(), GetParam().bad);
}

INSTANTIATE_TEST_SUITE_P(Sends,
                         BadNumberTest,
                         ::testing::Values(SendCase{"point", u"_POINT\r1234.5,-20,0\r", false},
                                           SendCase{"nan_point", u"_POINT\rNAN,20,0\r", true},
                                           SendCase{"inf_radius", u"_CIRCLE\r0,0\rINF\r", true},
                                           SendCase{"minus_inf", u"_LINE\r0,0\r-INF,3\r\r", true},
                                           SendCase{"beyond", u"_LINE\r0,0\r1.5E20,3\r\r", true},
                                           SendCase{"limit_itself", u"_LINE\r0,0\r1000000000000,3\r\r", false},
                                           SendCase{"just_beyond", u"_LINE\r0,0\r1000000000001,3\r\r", true},
                                           SendCase{"tiny", u"_LINE\r0,0\r1E-300,3\r\r", false},
                                           SendCase{"layer_name", u"-LAYER\rM\r2DPoint\r\r", false},
                                           SendCase{"linetype_name", u"CELTYPE\r99999999999999\r", false},
                                           SendCase{"linetype_scale", u"CELTSCALE\r99999999999999\r", true},
                                           SendCase{"text_content", u"-TEXT\rJ\rBL\r0,0\r250\r0\r1E300\r", false},
                                           SendCase{"text_height", u"-TEXT\rJ\rBL\r0,0\r1E300\r0\rabc\r", true},
                                           SendCase{"text_plain", u"-TEXT\r0,0\r250\r0\r99999999999999\r", false},
                                           SendCase{"four_numbers_are_no_point", u"_X\r1,2,3,99999999999999\r", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoxTextTest, JapaneseIsKana_KanjiOrFullWidth) {
    EXPECT_TRUE(monkey::HasJapanese(u"測点名を入力して下さい。"));
    EXPECT_TRUE(monkey::HasJapanese(u"ＯＫ"));
    EXPECT_FALSE(monkey::HasJapanese(u"vector::_M_range_check"));
    EXPECT_FALSE(monkey::HasJapanese(u""));
}

}  // namespace
