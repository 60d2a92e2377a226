// The sends of one drawing action, made in full before the first of them goes out.
//
// While a plan is open on a CadLink, everything the link would send — command texts,
// fixed pauses, handing the foreground to the CAD — is written into the plan, and
// every number written for a command (CadNumber, FormatFixed3) is checked with
// IsDrawable, and every number written with fixed decimals (FormatFixed3,
// FormatDecimals: drawn texts) with IsWritable (decimals.h). Drawable() then tells
// whether the CAD can take all of it, and Play
// sends it as it was made, pause by pause. An action that is not drawable is refused
// whole: nothing went out and the CAD's layer, colour, linetype and lineweight are
// as they were.
//
// Since the plan knows every send and pause before the first goes out, it also knows
// how long its fixed waits will keep the user waiting (WaitMs, the closing steps
// included) and, where the action marks where each of its units (a station, a mark,
// a row) begins, how many units it has; Play with a Progress shows them counted and
// stops before the next unit when the user pressed Esc (long_action.h).
//
// A stop falls only where no command is open: a unit that begins while a send left
// its command waiting for more (CommandState::Open: a polyline sent in pieces, a
// batch cut between two answers) is let through, and the stop falls before the
// first unit after the command ended. Where no unit is marked, every send that
// begins with no command open is one. After a stop, the settings that the rest of
// the action would have changed (layer, colour, linetype, lineweight …) are set as
// it would have left them; then the closing steps (written after Closing(): the
// user's settings put back) are played whole, as after the whole action.
//
// A capture (PickPoint, GetCurrentSetting) needs the CAD's answer and never runs
// while a plan is open; plans do not nest.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "cadlink/connection.h"

namespace cadlink {

class Progress;

class CommandPlan {
  public:
    explicit CommandPlan(CadLink& cad);
    ~CommandPlan();
    CommandPlan(const CommandPlan&) = delete;
    CommandPlan& operator=(const CommandPlan&) = delete;

    // Every number written since the plan was opened is one the CAD takes.
    [[nodiscard]] bool Drawable() const { return drawable_; }
    // The link the plan is written for (and played through).
    [[nodiscard]] CadLink& Link() { return cad_; }
    // What follows is the next unit of the action.
    void Unit();
    // What follows are the action's closing steps, played also after a stop.
    void Closing();
    // The units marked, or the sends that begin with no command open where none is
    // marked; the closing steps are no unit.
    [[nodiscard]] long long Units() const;
    // The fixed pauses in all, the closing steps' included.
    [[nodiscard]] long long WaitMs() const;
    // Ends the plan: the link sends again.
    void Close();
    // Ends the plan and sends what it holds, in order. With a progress, asks it before
    // each unit and stops there when it says so, then plays the closing steps; false
    // when stopped.
    bool Play(Progress* progress = nullptr);

  private:
    friend class CadLink;

    struct Step {
        enum class Kind { Send, Pause, Activate, Unit };
        Kind kind;
        std::u16string text;
        int ms = 0;
        bool leavesOpen = false;  // a Send after which its command waits for more
    };

    // The pauses of a plan are written down, not waited.
    class PlanClock : public platform::Clock {
      public:
        PlanClock(CommandPlan& plan, platform::Clock& real) : plan_(plan), real_(real) {}
        void Sleep(int milliseconds) override;
        void Yield() override { real_.Yield(); }
        bool WaitUntil(const std::function<bool()>& ready, int limitMs) override {
            return real_.WaitUntil(ready, limitMs);
        }
        [[nodiscard]] platform::LocalDateTime LocalNow() const override { return real_.LocalNow(); }
        [[nodiscard]] long long Milliseconds() const override { return real_.Milliseconds(); }
        // An Esc is for the playing, not for the writing down.
        [[nodiscard]] bool TakeEscape() override { return false; }
        void HoldEscape() override { real_.HoldEscape(); }
        void ReleaseEscape() override { real_.ReleaseEscape(); }

      private:
        CommandPlan& plan_;
        platform::Clock& real_;
    };

    void Perform(const Step& step);
    void SettleAsFinished(size_t from, size_t body);

    CadLink& cad_;
    PlanClock clock_;
    std::vector<Step> steps_;
    bool drawable_ = true;
    bool open_ = true;
    long long units_ = 0;
    std::optional<size_t> closingAt_;  // the first closing step
};

}  // namespace cadlink
