// What the host CAD takes as a number of a drawing command, checked before an
// action sends anything.
//
//   kDrawableLimit   ±1e12 drawing units; beyond it the CAD refuses the value, its
//                    command waits for a valid one and the tool's next pick for ever
//   IsDrawable       finite and within the limit
//   DrawableCheck    the values an action is about to draw from, each under the name
//                    of the input it follows from; the first that fails names the
//                    input in the message
//
// Every tool checks what it computed through DrawableCheck before its first send;
// where the commands are many, CommandPlan (command_plan.h) makes them all first and
// checks every number written into them.
#pragma once
#include <string>
#include <string_view>

namespace cadlink {

inline constexpr double kDrawableLimit = 1e12;

[[nodiscard]] bool IsDrawable(double value);

// "<input>の値では作図できません（…）。<input>を正しく入力して下さい。"
[[nodiscard]] std::u16string UndrawableMessage(std::u16string_view input);
// "<input>の値が数値ではありません。<input>に数値を入力して下さい。"
[[nodiscard]] std::u16string NotANumberMessage(std::u16string_view input);

class DrawableCheck {
  public:
    // `input`: the caption of the box the user corrects, e.g. u"離隔".
    DrawableCheck& Value(std::u16string_view input, double value);
    DrawableCheck& Point(std::u16string_view input, double x, double y);
    // A number that goes to the CAD as typed (a text height): empty takes the CAD's
    // default; a number is checked; any other text fails, since the CAD would take it
    // for a wrong answer and keep its command waiting while the tool's next commands
    // went into it (a blank in it would even answer the prompt twice).
    DrawableCheck& Typed(std::u16string_view input, std::u16string_view text);

    [[nodiscard]] bool Passed() const { return !failed_; }
    // The input of the first value that failed; empty when all passed.
    [[nodiscard]] const std::u16string& FailedInput() const { return failedInput_; }
    [[nodiscard]] std::u16string Message() const {
        return notANumber_ ? NotANumberMessage(failedInput_) : UndrawableMessage(failedInput_);
    }

  private:
    bool failed_ = false;
    bool notANumber_ = false;
    std::u16string failedInput_;
};

}  // namespace cadlink
