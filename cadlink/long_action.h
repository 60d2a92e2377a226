// Long actions: the question before, the progress while they run, the stop by Esc.
//
//   TakesLong           the fixed waits of an action are long enough to ask first (over 5 minutes)
//   LongActionQuestion  what + "（約 M 分かかります）。続けますか？"
//   Progress            counts an action's units, shows "n / N（Esc で中止）" at least every
//                       half second once the action has run that long (and the last
//                       unit's "N / N"), holds the Esc key meanwhile and tells the
//                       action to stop when the user pressed it
//   PlayLong            a planned action (command_plan.h): asks first when it is long,
//                       then plays it with its progress
//
// The fixed waits that pace the commands are known before the first send, so an
// action that would keep the user waiting for many minutes says so first. The
// action asks its Progress before each unit (a station, a mark, a row, a cell, a
// batch of commands): the stop falls between whole commands, and the action's own
// closing steps (settings restored) still run after it.
#pragma once
#include <functional>
#include <string>

#include "platform/clock.h"

namespace cadlink {

class CadLink;

inline constexpr long long kAskAboveMs = 5LL * 60 * 1000;
inline constexpr long long kProgressEveryMs = 500;

[[nodiscard]] bool TakesLong(long long waitMs);
// "約 M 分": whole minutes, rounded up.
[[nodiscard]] std::u16string AboutMinutes(long long waitMs);
[[nodiscard]] std::u16string LongActionQuestion(const std::u16string& what, long long waitMs);

class Progress {
  public:
    using Show = std::function<void(const std::u16string& text)>;
    // `show` puts the text where the window shows its busy texts and paints it at once.
    // From here until it is destroyed the action holds the Esc key (EscapeWatch): an
    // Esc pressed before stops nothing.
    Progress(platform::Clock& clock, long long total, Show show);
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // Before the next unit: false once the user pressed Esc, and from then on; the
    // action then sends nothing more and goes to its closing steps.
    [[nodiscard]] bool Next();
    // The same question between units that are not counted (a check line, say):
    // false once the user pressed Esc.
    [[nodiscard]] bool Continue();
    // The action sends through `cad`: it stops also when the CAD does not answer,
    // and, paced to the CAD, the count shows the time left ("残り 約 M 分"), from the
    // pace of the units so far, or before the first from the fixed waits `fixedMs`
    // at the CAD's measured pace.
    void Watch(CadLink& cad, long long fixedMs = -1);
    // After the last unit: where the count was shown, it shows "N / N".
    void Finish();
    [[nodiscard]] bool Stopped() const { return stopped_; }
    // Units begun and let through by Next.
    [[nodiscard]] long long Done() const { return done_; }
    [[nodiscard]] long long Total() const { return total_; }
    // "中止しました。（N 件中 n 件）", or that the CAD did not answer.
    [[nodiscard]] std::u16string StopMessage() const;

  private:
    void ShowCount();
    [[nodiscard]] std::u16string TimeLeft() const;

    platform::Clock& clock_;
    platform::EscapeWatch escapeHeld_;
    long long total_;
    Show show_;
    long long lastShown_;
    long long lastUnitAt_;
    long long done_ = 0;
    bool shown_ = false;
    bool stopped_ = false;
    CadLink* cad_ = nullptr;
    long long startedAt_;
    long long estimateMs_ = -1;
    bool noAnswer_ = false;
};

class CommandPlan;

// How the window that started an action asks and shows its progress.
struct LongActionWindow {
    std::function<bool(const std::u16string& question)> ask;  // a Yes/No box: true for Yes
    Progress::Show show;
};

struct LongPlay {
    bool declined = false;  // the user answered No: nothing was sent
    bool stopped = false;   // Esc: the rest was not sent
    long long done = 0;     // the units sent whole
    std::u16string stopMessage;
};

// Where a drawing goes changes none of its waits: `write` puts it into a trial plan
// (at the origin, say) before anything is sent, so that a long one is asked for
// before even its pick. True when it is short, when there is no `ask`, or when the
// user answered Yes.
[[nodiscard]] bool AgreedBeforeStart(CadLink& cad,
                                     const std::u16string& what,
                                     const std::function<void(CommandPlan&)>& write,
                                     const std::function<bool(const std::u16string& question)>& ask);

// `what` says what the action will do ("測点 120 点をプロットします"). Without an
// `ask` the action is not asked for. The action's closing steps come after, then the
// stop message where it stopped.
[[nodiscard]] LongPlay PlayLong(CommandPlan& plan, const std::u16string& what, const LongActionWindow& window);

}  // namespace cadlink
