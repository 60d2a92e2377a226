// How many interpolation marks one action may draw, and what the user is told
// before a long run. Every mark waits for its colour, so the count is the time the
// window stays busy.
//
//   JudgeMarkRun      draw at once, ask first, or refuse
//   MarkRunWaitMs     the fixed waits of a run, its closing steps' included
//   MarkRunQuestion   the question before a long run: count and minutes of waits
//   MarkRunRefusal    why a run is refused
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace fieldplot {

// Where the action's waits (`msPerMark` for each mark, `otherMs` besides: its closing
// steps) take over five minutes the user is asked first, as before every long
// action; above this many marks the run is refused: the heights are then surely
// wrong (typed in millimetres, say).
inline constexpr std::int64_t kMarksRefuseAbove = 1000000;

enum class MarkRunVerdict { Draw, Ask, Refuse };

// `marks`: the number of marks, none when it could not be counted (a height beyond
// what the host takes).
[[nodiscard]] MarkRunVerdict JudgeMarkRun(std::optional<std::int64_t> marks, int msPerMark, std::int64_t otherMs = 0);

// The fixed waits of a run of `marks` marks, with the action's other waits.
[[nodiscard]] std::int64_t MarkRunWaitMs(std::int64_t marks, int msPerMark, std::int64_t otherMs);

// "割込計算のマークが N 個になります（約 M 分かかります）。続けますか？"; M counts the
// fixed waits, `waitMs` in all, in whole minutes rounded up.
[[nodiscard]] std::u16string MarkRunQuestion(std::int64_t marks, std::int64_t waitMs);

// The message of a refused run.
[[nodiscard]] std::u16string MarkRunRefusal(std::optional<std::int64_t> marks);

// The sum of two counts, none when either is none or the sum leaves int64.
[[nodiscard]] std::optional<std::int64_t> AddMarks(std::optional<std::int64_t> a, std::optional<std::int64_t> b);

}  // namespace fieldplot
