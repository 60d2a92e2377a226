// Time. Fixed pauses of the tools go through Sleep (recorded headless); Yield
// gives the processor away between the rounds of a poll loop (never recorded; on
// Windows the tool's own windows are painted meanwhile); LocalNow is the wall-clock
// moment a saved file records; Milliseconds paces a long action's progress;
// TakeEscape tells a long action that the user pressed Esc during its waits, while
// the action holds the key (EscapeWatch).
#pragma once
#include <functional>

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
    // Waits until `ready` says so, at most `limitMs`; true when it did. It is asked
    // at once and then every millisecond or so; the windows are painted meanwhile and
    // an Esc is seen as during Sleep (headless, virtual time passes and the transcript
    // records the wait once, with its length).
    virtual bool WaitUntil(const std::function<bool()>& ready, int limitMs) = 0;
    [[nodiscard]] virtual LocalDateTime LocalNow() const = 0;
    // A steady count of milliseconds (headless: the time slept so far).
    [[nodiscard]] virtual long long Milliseconds() const = 0;
    // True once for each Esc the user pressed since the last call while an action
    // holds the key (seen during Sleep and Yield, which otherwise leave his input
    // queued, and at the call itself); false while none holds it.
    [[nodiscard]] virtual bool TakeEscape() = 0;
    // An action that Esc may stop holds the key from its first unit to the end of its
    // closing steps. While held, an Esc is the action's whichever window is in front
    // (on Windows it never reaches the CAD, where it would cancel the command being
    // sent); an Esc pressed before the action began, or one it did not take before
    // it ended, stops nothing. Holds nest: only the outermost begins and ends.
    virtual void HoldEscape() = 0;
    virtual void ReleaseEscape() = 0;
};

// Holds the Esc key for the scope of an action.
class EscapeWatch {
public:
    explicit EscapeWatch(Clock& clock) : clock_(clock) { clock_.HoldEscape(); }
    ~EscapeWatch() { clock_.ReleaseEscape(); }
    EscapeWatch(const EscapeWatch&) = delete;
    EscapeWatch& operator=(const EscapeWatch&) = delete;

private:
    Clock& clock_;
};

}  // namespace platform
