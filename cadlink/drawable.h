// What the host CAD takes as a number of a drawing command, checked before an
// action sends anything.
//
//   kDrawableLimit   ±1e12 drawing units; beyond it the CAD refuses the value, its
//                    command waits for a valid one and the tool's next pick for ever
//   IsDrawable       finite and within the limit
//   kTypedAngleLimit ±1e9 degrees: a typed angle beyond it the CAD reads as no number
//   DrawableCheck    the values an action is about to draw from, each under the name
//                    of the input it follows from; the first that fails names the
//                    input in the message. Numbers drawn as text follow decimals.h:
//                    a decimals box holds 0 … 4, a drawn number is finite and within
//                    the digits a double carries
//
// Every tool checks what it computed through DrawableCheck before its first send;
// where the commands are many, CommandPlan (command_plan.h) makes them all first and
// checks every number written into them.
#pragma once
#include <string>
#include <string_view>

namespace cadlink {

inline constexpr double kDrawableLimit = 1e12;
inline constexpr double kTypedAngleLimit = 1e9;

// What the CAD takes where a number answers one of its prompts as typed.
enum class TypedKind {
    Size,   // a text height, a circle's radius, a linetype scale: above 0
    Angle,  // degrees, either way round, up to kTypedAngleLimit
};

[[nodiscard]] bool IsDrawable(double value);
// Three points the CAD draws an arc through (start, a point on it, end): not on one
// line, nor two of them in one place. Otherwise the CAD asks for the end again and
// takes the tool's next commands for wrong answers.
[[nodiscard]] bool ArcDrawable(double x1, double y1, double x2, double y2, double x3, double y3);

// "<input>の値では作図できません（…）。<input>を正しく入力して下さい。"
[[nodiscard]] std::u16string UndrawableMessage(std::u16string_view input);
// "<input>の値が数値ではありません。<input>に数値を入力して下さい。"
[[nodiscard]] std::u16string NotANumberMessage(std::u16string_view input);
// "<input>が 0 以下です。<input>に 0 より大きい数値を入力して下さい。"
[[nodiscard]] std::u16string NotPositiveMessage(std::u16string_view input);
// "<input>の値では作図できません（角度が±10億度を超えます）。…"
[[nodiscard]] std::u16string AngleBeyondMessage(std::u16string_view input);
// "<box>は 0 から 4 までです（小数点以下の桁数）。<box>に 0 から 4 までの数を入力して下さい。"
[[nodiscard]] std::u16string DecimalsBeyondMessage(std::u16string_view box);
// "<input>の値では作図する数値が文字になりません（数値でないか、15 桁を超えます）。…"
[[nodiscard]] std::u16string UnwritableMessage(std::u16string_view input);

class DrawableCheck {
  public:
    // `input`: the caption of the box the user corrects, e.g. u"離隔".
    DrawableCheck& Value(std::u16string_view input, double value);
    DrawableCheck& Point(std::u16string_view input, double x, double y);
    // A size computed from what the user typed (a circle's diameter): above 0 and
    // within the limit.
    DrawableCheck& Size(std::u16string_view input, double value);
    // A number that goes to the CAD as typed (a text height, an angle): empty takes
    // the CAD's default; a number is checked as `kind` says; any other text fails.
    // Whatever the CAD does not take as the answer to its prompt, it asks for again:
    // its command stays waiting and takes the tool's next commands for more wrong
    // answers, and the next pick waits for ever (a blank in the text would even
    // answer the prompt twice).
    DrawableCheck& Typed(std::u16string_view input, std::u16string_view text, TypedKind kind);
    // The text of a box of decimals (e.g. u"長さの桁数"): a whole number from 0 to
    // kMostDrawnDecimals. A whole number beyond fails as beyond (a run of digits too
    // long for an int too), any other text as no number.
    DrawableCheck& Decimals(std::u16string_view box, std::u16string_view text);
    // A number drawn as text with `decimals` decimals: finite and within the digits a
    // double carries (IsWritable).
    DrawableCheck& Label(std::u16string_view input, double value, int decimals);

    [[nodiscard]] bool Passed() const { return failure_ == Failure::None; }
    // The input of the first value that failed; empty when all passed.
    [[nodiscard]] const std::u16string& FailedInput() const { return failedInput_; }
    [[nodiscard]] std::u16string Message() const;

  private:
    enum class Failure { None, Undrawable, NotANumber, NotPositive, AngleBeyond, DecimalsBeyond, Unwritable };
    DrawableCheck& Fail(Failure failure, std::u16string_view input);

    Failure failure_ = Failure::None;
    std::u16string failedInput_;
};

}  // namespace cadlink
