/*
 * Decides whether a run of level marks is drawn, asked about or refused, and words the messages
 * for the last two cases. A count that is missing or above kMarksRefuseAbove is refused; otherwise
 * the total wait, marks times the wait per mark plus otherMs, goes to TakesLong to choose between
 * asking and drawing.
 */
#include "fieldplot/levels/mark_run.h"

#include <limits>
#include <string>

#include "cadlink/long_action.h"

namespace fieldplot {

namespace {

// std::to_string gives only ASCII digits and a minus sign, so each byte widens to one char16_t
// unchanged.
std::u16string Number(std::int64_t n) {
    const std::string digits = std::to_string(n);
    return {digits.begin(), digits.end()};
}

}  // namespace

// Counts up to the limit are checked before their waits are reckoned, so that the
// product stays far inside int64.
MarkRunVerdict JudgeMarkRun(std::optional<std::int64_t> marks, int msPerMark, std::int64_t otherMs) {
    if (!marks || *marks > kMarksRefuseAbove) {
        return MarkRunVerdict::Refuse;
    }
    return cadlink::TakesLong(MarkRunWaitMs(*marks, msPerMark, otherMs)) ? MarkRunVerdict::Ask : MarkRunVerdict::Draw;
}

std::int64_t MarkRunWaitMs(std::int64_t marks, int msPerMark, std::int64_t otherMs) {
    return marks * msPerMark + otherMs;
}

std::u16string MarkRunQuestion(std::int64_t marks, std::int64_t waitMs) {
    return cadlink::LongActionQuestion(u"割込計算のマークが " + Number(marks) + u" 個になります", waitMs);
}

std::u16string MarkRunRefusal(std::optional<std::int64_t> marks) {
    if (!marks) {
        return u"地盤高が ±1000000000000 m を超える測点が有るため、割込計算できません。\r\n"
               u"測点の地盤高を確かめて下さい。";
    }
    return u"割込計算のマークが " + Number(*marks) + u" 個になり、" + Number(kMarksRefuseAbove) +
           u" 個を超えるため計算できません。\r\n"
           u"測点の地盤高の差が大きすぎます。地盤高が m 単位で入っているか確かめて下さい。";
}

std::optional<std::int64_t> AddMarks(std::optional<std::int64_t> a, std::optional<std::int64_t> b) {
    // The check comes before the addition, so a sum past the int64 maximum gives none instead of
    // overflowing.
    if (!a || !b || *b > std::numeric_limits<std::int64_t>::max() - *a) {
        return std::nullopt;
    }
    return *a + *b;
}

}  // namespace fieldplot
