// Time. Fixed pauses of the tools go through Sleep (recorded headless); Yield
// gives the processor away between the rounds of a poll loop (never recorded; on
// Windows the tool's own windows are painted meanwhile); LocalNow is the wall-clock
// moment a saved file records; Milliseconds paces a long action's progress;
// TakeEscape tells a long action that the user pressed Esc during its waits.
#pragma once

namespace platform {

struct LocalDateTime {
    int year = 2000;
    int month = 1;  // 1 … 12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual void Sleep(int milliseconds) = 0;
    virtual void Yield() = 0;
    [[nodiscard]] virtual LocalDateTime LocalNow() const = 0;
    // A steady count of milliseconds (headless: the time slept so far).
    [[nodiscard]] virtual long long Milliseconds() const = 0;
    // True once for each Esc the user pressed in the tool's own windows since the
    // last call (seen during Sleep and Yield, which otherwise leave his input queued,
    // and at the call itself).
    [[nodiscard]] virtual bool TakeEscape() = 0;
};

}  // namespace platform
