// The one rule of what the host CAD takes as a number, and the plan that checks an
// action's commands before the first of them goes out.
#include "cadlink/drawable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "cadlink/cad_number.h"
#include "cadlink/command_plan.h"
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
    bool passes;
};

class TypedTest : public ::testing::TestWithParam<TypedCase> {};

// Typed numbers go to the CAD as they stand: empty is the CAD's default, one that
// reads as a number is checked, one with more digits than a double holds fails, and
// any other text fails too (the CAD would keep its command waiting on it).
TEST_P(TypedTest, ANumberAsTypedIsChecked) {
    DrawableCheck check;
    check.Typed(u"文字高", GetParam().text);
    EXPECT_EQ(check.Passed(), GetParam().passes) << platform::ToUtf8(GetParam().text);
}

const std::u16string kManyNines(400, u'9');

INSTANTIATE_TEST_SUITE_P(Texts,
                         TypedTest,
                         ::testing::Values(TypedCase{u"250", true},
                                           TypedCase{u"", true},
                                           TypedCase{u"-", false},
                                           TypedCase{u"BM2", false},
                                           TypedCase{u" 250", false},
                                           TypedCase{u"2 50", false},
                                           TypedCase{u"0.000-0", false},
                                           TypedCase{u"1e-3", true},
                                           TypedCase{u"1e400", false},
                                           TypedCase{u"1000000000000", true},
                                           TypedCase{u"1000000000001", false},
                                           TypedCase{u"-5000000000000", false},
                                           TypedCase{kManyNines.c_str(), false}));

TEST(TypedTest, TextThatIsNoNumberIsToldAsSuch) {
    DrawableCheck check;
    check.Typed(u"番号半径", u"0.000-0").Typed(u"文字高", u"9999999999999");
    EXPECT_EQ(check.FailedInput(), u"番号半径");
    EXPECT_EQ(check.Message(), u"番号半径の値が数値ではありません。番号半径に数値を入力して下さい。");
    DrawableCheck huge;
    huge.Typed(u"文字高", u"1e400");
    EXPECT_EQ(huge.Message(), UndrawableMessage(u"文字高"));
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

TEST_F(CommandPlanTest, PlansDoNotNest) {
    CommandPlan plan(cad);
    EXPECT_THROW(CommandPlan{cad}, std::logic_error);
}

}  // namespace
}  // namespace cadlink
