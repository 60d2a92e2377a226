// A CAD that takes time. Typed input (one WM_COPYDATA text, a line the user typed)
// arrives at a moment and is executed in order. The end of each command (its last
// Enter, the pick that ends it, an Escape that cancels it) keeps the CAD busy for
// `busyMs`: input not yet executed waits in a queue meanwhile and is taken once the
// busy time has passed, so that a command that starts at t ends at t and the next
// one starts at t + busyMs at the earliest. Answers that do not end a command (a
// polyline's vertices, a text's height) cost nothing.
//
// With `dropWhileBusy`, an input that arrives while the CAD is busy or still has
// input queued is lost whole, as by a CAD that drops what is typed meanwhile.
//
// While busy, the command line shows the prompt the last command ended at, never
// the idle prompt; idle with nothing queued, it shows what the interpreter shows.
//
// Time is given in milliseconds by the caller: virtual in a headless session, the
// tick count in the Win32 program; it only moves forward. With busyMs 0 (the
// default) every input is executed as it arrives, exactly as Interpreter::Input
// executes it.
#pragma once
#include <cstddef>
#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "cadhost/core/interpreter.h"

namespace cadhost::core {

// The longest busy time taken: ten minutes a command.
inline constexpr int kMaxBusyMs = 600'000;

struct TimingOptions {
    int busyMs = 0;  // kept within 0 … kMaxBusyMs
    bool dropWhileBusy = false;
    friend bool operator==(const TimingOptions&, const TimingOptions&) = default;
};

class TimedInput {
  public:
    explicit TimedInput(Interpreter& cad, TimingOptions options = {});

    // For the commands that end from now on; input already queued stays queued.
    void SetOptions(TimingOptions options);
    [[nodiscard]] const TimingOptions& Options() const { return options_; }

    // One typed input arriving at `now`; false when it was dropped.
    bool Arrive(std::u16string_view text, long long now);
    // Executes what is due by `now`.
    void CatchUp(long long now);
    // Executes everything queued, as a CAD given the time would.
    void RunQueued();

    // As of the latest moment given:
    // in a command's busy time, or input waits;
    [[nodiscard]] bool Busy() const { return !queue_.empty() || now_ < busyUntil_; }
    // when the CAD is free again (nullopt: it is not busy);
    [[nodiscard]] std::optional<long long> FreeAt() const;
    // what its command line shows.
    [[nodiscard]] std::u16string CommandLineText() const;
    [[nodiscard]] std::size_t Queued() const { return queue_.size(); }
    // Inputs lost since the start (dropWhileBusy).
    [[nodiscard]] std::size_t Dropped() const { return dropped_; }

  private:
    struct Waiting {
        std::u16string text;
        std::size_t used = 0;  // executed so far
        long long arrived = 0;
    };

    static constexpr long long kLongAgo = std::numeric_limits<long long>::min();

    Interpreter& cad_;
    TimingOptions options_;
    std::deque<Waiting> queue_;
    long long now_ = kLongAgo;
    long long busyUntil_ = kLongAgo;
    std::size_t dropped_ = 0;
};

}  // namespace cadhost::core
