// The key rules of the three number boxes.
#include <gtest/gtest.h>

#include "oudan_fixture.h"
#include "ui/driver.h"

namespace oudan::testing {
namespace {

// One typing scenario: the box typed into, the keys sent ('\b' is backspace, '\r' is Enter), and
// the expected result.
struct KeyCase {
    const char* name;
    const char16_t* box;
    const char16_t* typed;
    const char16_t* text;     // what the box then holds
    const char16_t* focused;  // who has the focus then
};

// GoogleTest calls this to print a parameter, so a failure names the case instead of dumping its
// bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class KeyRuleTest : public OudanTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyRuleTest, TypedKeys) {
    const KeyCase& c = GetParam();
    // The Antena box is prepared by choosing the house option and then the antenna option before
    // any keys are typed into it.
    if (std::u16string(c.box) == u"Antena") {
        Click(u"rdoHous");
        Click(u"rdoAnteOK");
    }
    Type(c.box, c.typed);
    // The dynamic_cast to a reference throws std::bad_cast if the named control is not an Edit.
    EXPECT_EQ(dynamic_cast<ui::Edit&>(ui::FindControl(Form(), c.box)).Text(), c.text);
    EXPECT_EQ(FocusedName(), c.focused);
}

// Enter on a box holding the single digit 0 empties it and keeps the focus, while "00" counts as
// an entry and moves on. Each box has its own next stop: ScaleH and Antena go to Takasa, and
// Takasa goes to butPlot. The name lambda makes each case's name its test name.
INSTANTIATE_TEST_SUITE_P(
    Boxes, KeyRuleTest,
    ::testing::Values(
        KeyCase{"scale_digits_only", u"ScaleH", u"2a0.0-", u"200", u"ScaleH"},
        KeyCase{"scale_backspace", u"ScaleH", u"2500\b\b", u"25", u"ScaleH"},
        KeyCase{"scale_enter_moves_to_height", u"ScaleH", u"200\r", u"200", u"Takasa"},
        KeyCase{"scale_enter_clears_zero", u"ScaleH", u"0\r", u"", u"ScaleH"},
        KeyCase{"scale_enter_on_empty_stays", u"ScaleH", u"\r", u"", u"ScaleH"},
        KeyCase{"scale_enter_passes_double_zero", u"ScaleH", u"00\r", u"00", u"Takasa"},
        KeyCase{"height_one_point", u"Takasa", u"1.2.5", u"1.25", u"Takasa"},
        KeyCase{"height_minus_first", u"Takasa", u"-5", u"-5", u"Takasa"},
        KeyCase{"height_minus_later_dropped", u"Takasa", u"5-", u"5", u"Takasa"},
        KeyCase{"height_second_minus_dropped", u"Takasa", u"--5", u"-5", u"Takasa"},
        KeyCase{"height_letters_dropped", u"Takasa", u"1x2e3", u"123", u"Takasa"},
        KeyCase{"height_enter_moves_to_plot", u"Takasa", u"10\r", u"10", u"butPlot"},
        KeyCase{"height_enter_clears_zero", u"Takasa", u"0\r", u"", u"Takasa"},
        KeyCase{"height_minus_after_backspace", u"Takasa", u"5\b-3", u"-3", u"Takasa"},
        KeyCase{"antenna_one_point", u"Antena", u"3.5.1", u"3.51", u"Antena"},
        KeyCase{"antenna_no_minus", u"Antena", u"-3", u"3", u"Antena"},
        KeyCase{"antenna_enter_moves_to_height", u"Antena", u"12\r", u"12", u"Takasa"},
        KeyCase{"antenna_enter_clears_zero", u"Antena", u"0\r", u"", u"Antena"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace oudan::testing
