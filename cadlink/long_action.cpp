/*
 * Asks before long CAD actions and counts their units while they run. AgreedBeforeStart and
 * PlayLong turn a plan's fixed waits into an expected time at the CAD's measured pace and put the
 * question only when it is over kAskAboveMs. PlayLong then builds a Progress, points it at the
 * link and lets the plan play through it. Next and Continue stop on Esc or on a CAD that does not
 * answer, and once stopped they stay stopped. StopMessage then tells how far it got.
 */
#include "cadlink/long_action.h"

#include "cadlink/command_plan.h"
#include "cadlink/connection.h"
#include "platform/text.h"

namespace cadlink {

namespace {

std::u16string Whole(long long n) {
    return platform::FromUtf8(std::to_string(n));
}

}  // namespace

bool TakesLong(long long waitMs) {
    return waitMs > kAskAboveMs;
}

std::u16string AboutMinutes(long long waitMs) {
    // Rounds up to whole minutes: 1 ms and 60000 ms both give 1, 60001 ms gives 2, and zero or
    // less gives 0.
    const long long minutes = waitMs <= 0 ? 0 : (waitMs + 59999) / 60000;
    return u"約 " + Whole(minutes) + u" 分";
}

std::u16string LongActionQuestion(const std::u16string& what, long long waitMs) {
    return what + u"（" + AboutMinutes(waitMs) + u"かかります）。続けますか？";
}

Progress::Progress(platform::Clock& clock, long long total, Show show)
    : clock_(clock),
      escapeHeld_(clock),
      total_(total),
      show_(std::move(show)),
      lastShown_(clock.Milliseconds()),
      lastUnitAt_(lastShown_),
      startedAt_(lastShown_) {}

void Progress::Watch(CadLink& cad, long long fixedMs) {
    cad_ = &cad;
    // A negative fixedMs keeps the estimate at -1, so TimeLeft shows nothing before the first
    // unit.
    estimateMs_ = fixedMs >= 0 ? cad.ExpectedMs(fixedMs) : -1;
}

bool Progress::Continue() {
    // The stopped_ guard makes NoAnswerReported run at most once per Progress.
    if (!stopped_ && cad_ != nullptr && cad_->CadNotAnswering()) {
        stopped_ = noAnswer_ = true;
        cad_->NoAnswerReported();
    }
    if (stopped_ || clock_.TakeEscape()) {
        stopped_ = true;
    }
    return !stopped_;
}

// The count is shown where waiting for one more unit would leave it unchanged for
// more than half a second: every unit of a slow action, every few of a quick one.
bool Progress::Next() {
    if (!Continue()) {
        return false;
    }
    const long long now = clock_.Milliseconds();
    const long long unitMs = now - lastUnitAt_;
    lastUnitAt_ = now;
    // Example: last shown at 1000, last unit at 1300, now 1450. That gives 450 + 150 = 600 > 500,
    // so the count is shown; at 1400 it would be 400 + 100 = 500, so not yet. The count shown is
    // taken before ++done_.
    if (now - lastShown_ + unitMs > kProgressEveryMs) {
        ShowCount();
    }
    ++done_;
    return true;
}

void Progress::Finish() {
    if (shown_) {
        ShowCount();
    }
}

void Progress::ShowCount() {
    if (show_) {
        show_(Whole(done_) + u" / " + Whole(total_) + TimeLeft() + u"（Esc で中止）");
        shown_ = true;
    }
    lastShown_ = clock_.Milliseconds();
}

// Only paced to the CAD: the fixed waits' own estimate was asked before the action.
std::u16string Progress::TimeLeft() const {
    if (cad_ == nullptr || !cad_->Options().paceToCad || done_ >= total_) {
        return {};
    }
    const long long elapsed = clock_.Milliseconds() - startedAt_;
    // Integer arithmetic: 10000 ms for 3 of 10 units gives 3333 × 7 = 23331 ms, shown as 約 1 分.
    const long long leftMs = done_ > 0 ? elapsed / done_ * (total_ - done_) : estimateMs_;
    return leftMs < 0 ? std::u16string() : u"　残り " + AboutMinutes(leftMs);
}

std::u16string Progress::StopMessage() const {
    const std::u16string howFar = u"（" + Whole(total_) + u" 件中 " + Whole(done_) + u" 件）";
    return noAnswer_ ? CadNotAnsweringMessage(howFar) : u"中止しました。" + howFar;
}

bool AgreedBeforeStart(CadLink& cad,
                       const std::u16string& what,
                       const std::function<void(CommandPlan&)>& write,
                       const std::function<bool(const std::u16string& question)>& ask) {
    if (!ask) {
        return true;
    }
    long long waitMs = 0;
    {
        // The trial plan lives only in this block, so it is closed and gone before the question is
        // asked.
        CommandPlan trial(cad);
        write(trial);
        trial.Close();
        waitMs = cad.ExpectedMs(trial.WaitMs());
    }
    return !TakesLong(waitMs) || ask(LongActionQuestion(what, waitMs));
}

LongPlay PlayLong(CommandPlan& plan, const std::u16string& what, const LongActionWindow& window) {
    LongPlay result;
    plan.Close();
    // Closed, the link's clock is the real one again: its waits are waited and an Esc is seen.
    platform::Clock& clock = plan.Link().Clock();
    const long long expectedMs = plan.Link().ExpectedMs(plan.WaitMs());
    if (window.ask && TakesLong(expectedMs) && !window.ask(LongActionQuestion(what, expectedMs))) {
        result.declined = true;
        return result;
    }
    Progress progress(clock, plan.Units(), window.show);
    progress.Watch(plan.Link(), plan.WaitMs());
    // Play returns false when Progress stopped it; done counts the units Next let through.
    result.stopped = !plan.Play(&progress);
    result.done = progress.Done();
    if (result.stopped) {
        result.stopMessage = progress.StopMessage();
    }
    return result;
}

}  // namespace cadlink
