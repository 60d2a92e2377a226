#include "cadhost/core/timed_input.h"

#include <algorithm>

namespace cadhost::core {

namespace {

TimingOptions Bounded(TimingOptions options) {
    options.busyMs = std::clamp(options.busyMs, 0, kMaxBusyMs);
    return options;
}

}  // namespace

TimedInput::TimedInput(Interpreter& cad, TimingOptions options) : cad_(cad), options_(Bounded(options)) {}

void TimedInput::SetOptions(TimingOptions options) {
    options_ = Bounded(options);
}

bool TimedInput::Arrive(std::u16string_view text, long long now) {
    CatchUp(now);
    if (options_.dropWhileBusy && Busy()) {
        ++dropped_;
        return false;
    }
    queue_.push_back({std::u16string(text), 0, now_});
    CatchUp(now_);
    return true;
}

// Each round executes one piece: queued text up to the end of a command. A piece
// starts when the CAD is free and the text is there, whichever is later; the busy
// time runs from that start, so that the queue keeps the CAD's own pace however
// seldom it is caught up.
void TimedInput::CatchUp(long long now) {
    now_ = std::max(now_, now);
    while (!queue_.empty() && busyUntil_ <= now_) {
        Waiting& next = queue_.front();
        const long long start = std::max(busyUntil_, next.arrived);
        const auto endedBefore = cad_.CommandsEnded();
        next.used += cad_.InputToCommandEnd(std::u16string_view(next.text).substr(next.used));
        if (next.used >= next.text.size()) {
            queue_.pop_front();
        }
        if (cad_.CommandsEnded() != endedBefore) {
            busyUntil_ = start + options_.busyMs;
        }
    }
}

void TimedInput::RunQueued() {
    while (!queue_.empty()) {
        CatchUp(std::max(now_, busyUntil_));
    }
}

std::optional<long long> TimedInput::FreeAt() const {
    if (!Busy()) {
        return std::nullopt;
    }
    return std::max(now_, busyUntil_);
}

std::u16string TimedInput::CommandLineText() const {
    if (Busy() && cad_.IsIdle()) {
        return cad_.EndedPrompt();
    }
    return cad_.CommandLineText();
}

}  // namespace cadhost::core
