// The key rules of the placement edits, as the user types into the window.
#include <gtest/gtest.h>

#include "hataage_fixture.h"

namespace hataage::testing {
namespace {

// One typing case: the edit, the keys typed into it while empty, and the text and focus expected
// afterwards. The name becomes the instance name of the test.
struct TypingCase {
    const char* name;
    std::u16string edit;
    std::u16string keys;     // typed into the empty edit; "\r" is Enter, "\b" Backspace
    std::u16string text;     // what the edit holds afterwards
    std::u16string focused;  // where the focus is afterwards
};

class KeysTest : public HataageTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(KeysTest, TypingGivesTextAndFocus) {
    const TypingCase& c = GetParam();
    Type(c.edit, c.keys);
    auto& edit = dynamic_cast<ui::Edit&>(ui::FindControl(Palette(), c.edit));
    EXPECT_EQ(edit.Text(), c.text);
    EXPECT_EQ(FocusedName(), c.focused);
    // Typing alone never sends anything to the CAD.
    EXPECT_TRUE(Sends().empty());
}

// The height edit takes ASCII digits only: "-2a.5 " keeps just "25". After a lone "0" further
// digits are dropped, so "05" stays "0". Enter on "0" clears it and keeps the focus. Enter on a
// value moves to the angle edit. Enter on an empty edit does nothing.
INSTANTIATE_TEST_SUITE_P(Height,
                         KeysTest,
                         ::testing::Values(TypingCase{"Digits", u"txtMoji", u"250", u"250", u"txtMoji"},
                                           TypingCase{"DigitAfterZeroDropped", u"txtMoji", u"05", u"0", u"txtMoji"},
                                           TypingCase{"EnterClearsZero", u"txtMoji", u"0\r", u"", u"txtMoji"},
                                           TypingCase{"EnterMovesOn", u"txtMoji", u"250\r", u"250", u"txtKakudo"},
                                           TypingCase{"EnterInEmptyStays", u"txtMoji", u"\r", u"", u"txtMoji"},
                                           TypingCase{"OnlyDigits", u"txtMoji", u"-2a.5 ", u"25", u"txtMoji"},
                                           TypingCase{"Backspace", u"txtMoji", u"25\b", u"2", u"txtMoji"},
                                           TypingCase{"ZeroThenBackspaceThenDigit", u"txtMoji", u"0\b5", u"5",
                                                      u"txtMoji"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The angle edit accepts one point and a minus only as the first key, so "1-" stays "1". A leading
// zero is kept ("05"), unlike in the height edit. Enter on a value jumps to "プロット", and Enter on
// "0" or on an empty edit leaves the edit empty and keeps the focus.
INSTANTIATE_TEST_SUITE_P(
    Angle,
    KeysTest,
    ::testing::Values(TypingCase{"Decimal", u"txtKakudo", u"12.5", u"12.5", u"txtKakudo"},
                      TypingCase{"SecondPointDropped", u"txtKakudo", u"12.5.", u"12.5", u"txtKakudo"},
                      TypingCase{"MinusAfterDigitDropped", u"txtKakudo", u"1-", u"1", u"txtKakudo"},
                      TypingCase{"MinusFirst", u"txtKakudo", u"-15", u"-15", u"txtKakudo"},
                      TypingCase{"DigitAfterZeroKept", u"txtKakudo", u"05", u"05", u"txtKakudo"},
                      TypingCase{"OtherKeysDropped", u"txtKakudo", u"9a+e,", u"9", u"txtKakudo"},
                      TypingCase{"EnterMovesToPlot", u"txtKakudo", u"90\r", u"90", u"butPlot"},
                      TypingCase{"EnterClearsZero", u"txtKakudo", u"0\r", u"", u"txtKakudo"},
                      TypingCase{"EnterInEmptyStays", u"txtKakudo", u"\r", u"", u"txtKakudo"},
                      TypingCase{"Backspace", u"txtKakudo", u"1.\b", u"1", u"txtKakudo"}),
    [](const auto& info) { return std::string(info.param.name); });

// The offset edit follows the same rules. Backspace removes the point, so "1.\b.5" may type it
// again. A lone "-" is not cleared: Enter moves on with it.
INSTANTIATE_TEST_SUITE_P(
    Offset,
    KeysTest,
    ::testing::Values(TypingCase{"Decimal", u"txtRikaku", u"0.5", u"0.5", u"txtRikaku"},
                      TypingCase{"Negative", u"txtRikaku", u"-1", u"-1", u"txtRikaku"},
                      TypingCase{"SecondMinusDropped", u"txtRikaku", u"--1", u"-1", u"txtRikaku"},
                      TypingCase{"PointAgainAfterBackspace", u"txtRikaku", u"1.\b.5", u"1.5", u"txtRikaku"},
                      TypingCase{"EnterMovesToPlot", u"txtRikaku", u"0.5\r", u"0.5", u"butPlot"},
                      TypingCase{"EnterAfterLoneMinusMovesOn", u"txtRikaku", u"-\r", u"-", u"butPlot"},
                      TypingCase{"EnterClearsZero", u"txtRikaku", u"0\r", u"", u"txtRikaku"}),
    [](const auto& info) { return std::string(info.param.name); });

// Enter on "プロット" after the offset places the text: the keyboard way through the window.
class KeysWalkTest : public HataageTest {};

// The angle edit ends up as "45" after the cleared "0". The pick is queued before the last Enter,
// so pressing "プロット" uses (100, 200).
TEST_F(KeysWalkTest, EnterThroughTheEditsPlaces) {
    Click(u"高圧");
    Type(u"txtMoji", u"250\r");
    EXPECT_EQ(FocusedName(), u"txtKakudo");
    Key(u'0');
    Key(u'\r');  // "0" in the angle edit is cleared, the focus stays
    EXPECT_EQ(FocusedName(), u"txtKakudo");
    EXPECT_EQ(Palette().txtKakudo.Text(), u"");
    Key(u'4');
    Key(u'5');
    Key(u'\r');
    Type(u"txtRikaku", u"1\r");
    EXPECT_EQ(FocusedName(), u"butPlot");
    Pick(100, 200);
    Key(u'\r');
    ASSERT_FALSE(Sends().empty());
    // The text goes to the right by 1500 and up by 2000 times the offset: x 100 + 1500 = 1600, y
    // 200 + 2000 · 1 = 2200.
    EXPECT_EQ(Sends().back(), u"-TEXT\rJ\rL\r1600,2200\r250\r45\r高圧\r");
}

}  // namespace
}  // namespace hataage::testing
