// The one rule of what the host CAD takes as a number, and the plan that checks an
// action's commands before the first of them goes out.
#include "cadlink/drawable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "cadlink/cad_number.h"
#include "cadlink/command_plan.h"
#include "cadlink/decimals.h"
#include "cadlink/primitives.h"
#include "fake_cad.h"
#include "platform/headless/services.h"
#include "platform/text.h"

namespace cadlink {
namespace {

struct NumberCase {
    double value;
    bool drawable;
};

class IsDrawableTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(IsDrawableTest, FiniteAndWithinTheLimit) {
    EXPECT_EQ(IsDrawable(GetParam().value), GetParam().drawable) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Values,
                         IsDrawableTest,
                         ::testing::Values(NumberCase{0, true},
                                           NumberCase{-0.0, true},
                                           NumberCase{1e12, true},
                                           NumberCase{-1e12, true},
                                           NumberCase{std::nextafter(1e12, 2e12), false},
                                           NumberCase{-1.00000001e12, false},
                                           NumberCase{6e12, false},
                                           NumberCase{1.12100130000465e15, false},
                                           NumberCase{std::numeric_limits<double>::quiet_NaN(), false},
                                           NumberCase{std::numeric_limits<double>::infinity(), false},
                                           NumberCase{-std::numeric_limits<double>::infinity(), false},
                                           NumberCase{1e-300, true}));

TEST(DrawableCheckTest, TheFirstFailingValueNamesTheMessage) {
    DrawableCheck check;
    check.Value(u"文字高", 250).Point(u"離隔", 1500, 6e12).Value(u"角度", NAN);
    EXPECT_FALSE(check.Passed());
    EXPECT_EQ(check.FailedInput(), u"離隔");
    EXPECT_EQ(check.Message(),
              u"離隔の値では作図できません（座標や寸法が±1兆を超えます）。離隔を正しく入力して下さい。");
}

struct TypedCase {
    const char16_t* text;
    TypedKind kind;
    const char16_t* message;  // empty: the CAD takes it
};

class TypedTest : public ::testing::TestWithParam<TypedCase> {};

// Typed numbers go to the CAD as they stand: empty is the CAD's default, one that
// reads as a number is checked as its prompt takes it (a size above 0, an angle
// within a billion degrees), one with more digits than a double holds fails as the
// infinity it is, and any other text fails as no number (the CAD would keep its
// command waiting on each of them).
TEST_P(TypedTest, ANumberAsTypedIsCheckedAsItsPromptTakesIt) {
    DrawableCheck check;
    check.Typed(u"文字高", GetParam().text, GetParam().kind);
    const std::u16string expected = GetParam().message;
    EXPECT_EQ(check.Passed(), expected.empty()) << platform::ToUtf8(GetParam().text);
    EXPECT_EQ(check.Message(), expected) << platform::ToUtf8(GetParam().text);
    EXPECT_EQ(check.FailedInput(), expected.empty() ? u"" : u"文字高");
}

const std::u16string kManyNines(400, u'9');
const std::u16string kManyNinesBelowZero = u"-" + kManyNines;
constexpr char16_t kUndrawable[] =
    u"文字高の値では作図できません（座標や寸法が±1兆を超えます）。文字高を正しく入力して下さい。";
constexpr char16_t kNoNumber[] = u"文字高の値が数値ではありません。文字高に数値を入力して下さい。";
constexpr char16_t kNotPositive[] = u"文字高が 0 以下です。文字高に 0 より大きい数値を入力して下さい。";
constexpr char16_t kAngleBeyond[] =
    u"文字高の値では作図できません（角度が±10億度を超えます）。文字高を正しく入力して下さい。";
constexpr TypedKind kSize = TypedKind::Size;
constexpr TypedKind kAngle = TypedKind::Angle;

INSTANTIATE_TEST_SUITE_P(Sizes,
                         TypedTest,
                         ::testing::Values(TypedCase{u"250", kSize, u""},
                                           TypedCase{u"", kSize, u""},
                                           TypedCase{u"-", kSize, kNoNumber},
                                           TypedCase{u"BM2", kSize, kNoNumber},
                                           TypedCase{u" 250", kSize, kNoNumber},
                                           TypedCase{u"2 50", kSize, kNoNumber},
                                           TypedCase{u"0.000-0", kSize, kNoNumber},
                                           TypedCase{u"1e-3", kSize, u""},
                                           TypedCase{u"1e-300", kSize, u""},
                                           TypedCase{u"1e400", kSize, kUndrawable},
                                           TypedCase{u"1000000000000", kSize, u""},
                                           TypedCase{u"1000000000001", kSize, kUndrawable},
                                           TypedCase{u"-5000000000000", kSize, kNotPositive},
                                           TypedCase{kManyNines.c_str(), kSize, kUndrawable},
                                           TypedCase{kManyNinesBelowZero.c_str(), kSize, kNotPositive},
                                           TypedCase{u"0", kSize, kNotPositive},
                                           TypedCase{u"0.0", kSize, kNotPositive},
                                           TypedCase{u"-0", kSize, kNotPositive},
                                           TypedCase{u"0e5", kSize, kNotPositive},
                                           TypedCase{u"-0.8", kSize, kNotPositive},
                                           TypedCase{u"-250", kSize, kNotPositive}));

INSTANTIATE_TEST_SUITE_P(Angles,
                         TypedTest,
                         ::testing::Values(TypedCase{u"0", kAngle, u""},
                                           TypedCase{u"", kAngle, u""},
                                           TypedCase{u"-0.8", kAngle, u""},
                                           TypedCase{u"-45", kAngle, u""},
                                           TypedCase{u"720", kAngle, u""},
                                           TypedCase{u"1000000000", kAngle, u""},
                                           TypedCase{u"-1000000000", kAngle, u""},
                                           TypedCase{u"1000000001", kAngle, kAngleBeyond},
                                           TypedCase{u"-9999999999", kAngle, kAngleBeyond},
                                           TypedCase{kManyNines.c_str(), kAngle, kAngleBeyond},
                                           TypedCase{u"-", kAngle, kNoNumber},
                                           TypedCase{u"4 5", kAngle, kNoNumber}));

TEST(TypedTest, TextThatIsNoNumberIsToldAsSuch) {
    DrawableCheck check;
    check.Typed(u"番号半径", u"0.000-0", TypedKind::Size).Typed(u"文字高", u"9999999999999", TypedKind::Size);
    EXPECT_EQ(check.FailedInput(), u"番号半径");
    EXPECT_EQ(check.Message(), u"番号半径の値が数値ではありません。番号半径に数値を入力して下さい。");
    DrawableCheck huge;
    huge.Typed(u"文字高", u"1e400", TypedKind::Size);
    EXPECT_EQ(huge.Message(), UndrawableMessage(u"文字高"));
}

// The first value refused names the box, whatever fails after it.
TEST(TypedTest, AZeroSizeIsToldAsNotAboveZero) {
    DrawableCheck zero;
    zero.Typed(u"文字高", u"250", TypedKind::Size).Typed(u"番号字高", u"0", TypedKind::Size);
    zero.Typed(u"番号半径", u"BM2", TypedKind::Size);
    EXPECT_EQ(zero.FailedInput(), u"番号字高");
    EXPECT_EQ(zero.Message(), NotPositiveMessage(u"番号字高"));
}

// A size computed from what was typed (a diameter) is checked as a typed one is.
TEST(DrawableCheckTest, AComputedSizeIsAboveZeroAndWithinTheLimit) {
    for (const double bad : {0.0, -0.0, -4000.0, 2e12, std::numeric_limits<double>::quiet_NaN()}) {
        DrawableCheck check;
        EXPECT_FALSE(check.Size(u"大きさ", bad).Passed()) << bad;
        EXPECT_EQ(check.FailedInput(), u"大きさ");
    }
    DrawableCheck zero;
    EXPECT_EQ(zero.Size(u"大きさ", 0).Message(), NotPositiveMessage(u"大きさ"));
    DrawableCheck good;
    EXPECT_TRUE(good.Size(u"大きさ", 4000).Size(u"大きさ", 1e-3).Passed());
}

struct DecimalsCase {
    const char* name;
    std::u16string text;
    const char16_t* message;  // empty: a drawing can mean it
};

class DecimalsBoxTest : public ::testing::TestWithParam<DecimalsCase> {};

constexpr char16_t kDecimalsBeyond[] =
    u"長さの桁数は 0 から 4 までです（小数点以下の桁数）。長さの桁数に 0 から 4 までの数を入力して下さい。";
constexpr char16_t kDecimalsNoNumber[] = u"長さの桁数の値が数値ではありません。長さの桁数に数値を入力して下さい。";

// A box of decimals holds a whole number from 0 to 4; beyond is told with the range,
// text that is no whole number as such, as in any number box.
TEST_P(DecimalsBoxTest, AWholeNumberFromZeroToFour) {
    DrawableCheck check;
    check.Decimals(u"長さの桁数", GetParam().text);
    const std::u16string expected = GetParam().message;
    EXPECT_EQ(check.Passed(), expected.empty());
    EXPECT_EQ(check.Message(), expected);
}

INSTANTIATE_TEST_SUITE_P(Texts,
                         DecimalsBoxTest,
                         ::testing::Values(DecimalsCase{"zero", u"0", u""},
                                           DecimalsCase{"two", u"2", u""},
                                           DecimalsCase{"four", u"4", u""},
                                           DecimalsCase{"five", u"5", kDecimalsBeyond},
                                           DecimalsCase{"the_bar_at_its_end", u"100", kDecimalsBeyond},
                                           DecimalsCase{"infinity_once", u"308", kDecimalsBeyond},
                                           DecimalsCase{"no_number_once", u"400", kDecimalsBeyond},
                                           DecimalsCase{"below_zero", u"-1", kDecimalsBeyond},
                                           DecimalsCase{"beyond_an_int", std::u16string(300, u'8'), kDecimalsBeyond},
                                           DecimalsCase{"empty", u"", kDecimalsNoNumber},
                                           DecimalsCase{"letters", u"abc", kDecimalsNoNumber},
                                           DecimalsCase{"fraction", u"1.5", kDecimalsNoNumber}),
                         [](const auto& info) { return std::string(info.param.name); });

// A number drawn as text names the input it follows from when it is no number or has
// more digits than a double carries.
TEST(DrawableCheckTest, ADrawnNumberIsFiniteAndWithinFifteenDigits) {
    DrawableCheck good;
    EXPECT_TRUE(good.Label(u"面積の桁数", 1e12, 2).Label(u"面積の桁数", 3.6323, 4).Passed());
    for (const double bad : {1e12, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        DrawableCheck check;
        check.Label(u"面積の桁数", 4, 2).Label(u"面積の桁数", bad, 4).Label(u"長さの桁数", NAN, 2);
        EXPECT_EQ(check.FailedInput(), u"面積の桁数") << bad;
        EXPECT_EQ(check.Message(),
                  u"面積の桁数の値では作図する数値が文字になりません（数値でないか、15 桁を超えます）。"
                  u"面積の桁数を確かめて下さい。");
    }
}

class CommandPlanTest : public ::testing::Test {
  protected:
    testing::TempRoot root;
    platform::headless::HeadlessPlatform platform{root.Path()};
    CadLink cad{platform.services(), u"Kandoria2025"};
    testing::FakeCad ijcad{platform.desktop};

    std::vector<std::u16string> Trace() const { return testing::SendsAndWaits(platform.transcript); }
};

// While the plan is open nothing reaches the CAD and no pause is waited; Play sends
// and waits as the action would have.
TEST_F(CommandPlanTest, PlayedAsMade) {
    {
        CommandPlan plan(cad);
        DrawLine(cad, 0, 0, 1000, 0);
        SetCurrentColor(cad, u"Red");
        DrawPoint(cad, 1, 2, 0);
        cad.ActivateCad();
        EXPECT_TRUE(Trace().empty());
        plan.Close();
        EXPECT_TRUE(plan.Drawable());
        plan.Play();
    }
    EXPECT_EQ(Trace(), (std::vector<std::u16string>{u"_LINE\r0,0\r1000,0\r\r", u"-COLOR\rRed\r", u"<wait 80>",
                                                    u"_POINT\r1,2,0\r"}));
}

// One number beyond the CAD anywhere in the plan, and nothing of it is sent.
TEST_F(CommandPlanTest, ANumberBeyondTheCadLeavesThePlanUnsent) {
    {
        CommandPlan plan(cad);
        DrawLine(cad, 0, 0, 1000, 0);
        DrawPoint(cad, 1, NAN, 0);
        plan.Close();
        EXPECT_FALSE(plan.Drawable());
    }
    DrawPoint(cad, 1, 2, 0);
    EXPECT_EQ(Trace(), (std::vector<std::u16string>{u"_POINT\r1,2,0\r"}));
    EXPECT_EQ(CadNumber(NAN), u"NAN") << "outside a plan the format is unchanged";
}

// A number written with fixed decimals counts as one the CAD cannot take where no drawn
// text may show it; outside a plan it is written as before.
TEST_F(CommandPlanTest, ADrawnNumberBeyondTheDigitsOfADoubleLeavesThePlanUndrawable) {
    struct Case {
        std::function<std::u16string()> write;
        bool drawable;
    };
    const Case cases[] = {
        {[] { return FormatDecimals(3.6323, 4); }, true}, {[] { return FormatFixed3(123456789012.345); }, true},
        {[] { return FormatDecimals(1e12, 4); }, false},  {[] { return FormatDecimals(NAN, 2); }, false},
        {[] { return FormatFixed3(1e14); }, false},       {[] { return FormatFixed3(-INFINITY); }, false},
    };
    for (const Case& c : cases) {
        CommandPlan plan(cad);
        const std::u16string text = c.write();
        plan.Close();
        EXPECT_EQ(plan.Drawable(), c.drawable) << platform::ToUtf8(text);
    }
    EXPECT_EQ(FormatFixed3(1e14), u"100000000000000.000");
    EXPECT_EQ(FormatDecimals(NAN, 2), u"NAN");
}

TEST_F(CommandPlanTest, PlansDoNotNest) {
    CommandPlan plan(cad);
    EXPECT_THROW(CommandPlan{cad}, std::logic_error);
}

}  // namespace
}  // namespace cadlink
