// When an interpolation draws at once, asks first, or is refused, and what the
// user reads.
#include "fieldplot/levels/mark_run.h"

#include <gtest/gtest.h>

#include <limits>

namespace fieldplot {
namespace {

struct VerdictCase {
    std::optional<std::int64_t> marks;
    std::int64_t closingMs;  // the action's waits besides its marks
    MarkRunVerdict verdict;
};

class MarkRunTest : public ::testing::TestWithParam<VerdictCase> {};

// Marks of 80 ms: five minutes of waits are 3,750 marks, or 3,748 with the 160 ms of
// a colour and a layer put back.
TEST_P(MarkRunTest, Verdict) {
    EXPECT_EQ(JudgeMarkRun(GetParam().marks, 80, GetParam().closingMs), GetParam().verdict);
}

INSTANTIATE_TEST_SUITE_P(Limits,
                         MarkRunTest,
                         ::testing::Values(VerdictCase{0, 0, MarkRunVerdict::Draw},
                                           VerdictCase{3750, 0, MarkRunVerdict::Draw},
                                           VerdictCase{3751, 0, MarkRunVerdict::Ask},
                                           VerdictCase{3748, 160, MarkRunVerdict::Draw},
                                           VerdictCase{3749, 160, MarkRunVerdict::Ask},
                                           VerdictCase{1000000, 0, MarkRunVerdict::Ask},
                                           VerdictCase{1000001, 0, MarkRunVerdict::Refuse},
                                           VerdictCase{std::numeric_limits<std::int64_t>::max(), 160,
                                                       MarkRunVerdict::Refuse},
                                           VerdictCase{std::nullopt, 0, MarkRunVerdict::Refuse}));

TEST(MarkRun, TheWaitsAreTheMarksAndTheClosingSteps) {
    EXPECT_EQ(MarkRunWaitMs(3749, 80, 160), 300080);
    EXPECT_EQ(MarkRunWaitMs(0, 80, 160), 160);
}

// The minutes of the fixed waits, rounded up: 10,001 marks of 80 ms are 13 min 20 s.
TEST(MarkRun, TheQuestionTellsCountAndMinutes) {
    EXPECT_EQ(MarkRunQuestion(10001, 10001 * 80),
              u"割込計算のマークが 10001 個になります（約 14 分かかります）。続けますか？");
    EXPECT_EQ(MarkRunQuestion(99904, 99904 * 80),
              u"割込計算のマークが 99904 個になります（約 134 分かかります）。続けますか？");
    EXPECT_EQ(MarkRunQuestion(15000, 15000 * 80),
              u"割込計算のマークが 15000 個になります（約 20 分かかります）。続けますか？");
}

TEST(MarkRun, TheRefusalSaysWhy) {
    EXPECT_EQ(MarkRunRefusal(1000001),
              u"割込計算のマークが 1000001 個になり、1000000 個を超えるため計算できません。\r\n"
              u"測点の地盤高の差が大きすぎます。地盤高が m 単位で入っているか確かめて下さい。");
    EXPECT_EQ(MarkRunRefusal(std::nullopt),
              u"地盤高が ±1000000000000 m を超える測点が有るため、割込計算できません。\r\n"
              u"測点の地盤高を確かめて下さい。");
}

TEST(MarkRun, CountsAddUpUntilOneIsUnknownOrTooLarge) {
    EXPECT_EQ(AddMarks(3, 4), 7);
    EXPECT_EQ(AddMarks(std::nullopt, 4), std::nullopt);
    EXPECT_EQ(AddMarks(3, std::nullopt), std::nullopt);
    EXPECT_EQ(AddMarks(std::numeric_limits<std::int64_t>::max(), 1), std::nullopt);
}

}  // namespace
}  // namespace fieldplot
