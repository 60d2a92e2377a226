#pragma once
#include <cstdint>

#include "platform/clock.h"

namespace platform::win32 {

// Real waits on the calling (GUI) thread. While an action holds the Esc key, the
// key is the thread's system hot key (see HoldEscape in clock.cpp).
class Win32Clock : public Clock {
public:
    Win32Clock() = default;
    ~Win32Clock() override;
    Win32Clock(const Win32Clock&) = delete;
    Win32Clock& operator=(const Win32Clock&) = delete;
    void Sleep(int milliseconds) override;
    void Yield() override;
    bool WaitUntil(const std::function<bool()>& ready, int limitMs) override;
    [[nodiscard]] LocalDateTime LocalNow() const override;
    [[nodiscard]] long long Milliseconds() const override;
    [[nodiscard]] bool TakeEscape() override;
    void HoldEscape() override;
    void ReleaseEscape() override;

private:
    std::uint64_t lastYield_ = 0;  // when the previous Yield ended (ms since start of the system)
    int streak_ = 0;               // Yields in a row: the rounds of one poll loop
    bool escape_ = false;          // an Esc seen during a wait, not yet taken
    int holds_ = 0;                // actions holding the Esc key (nested)
    bool hotKey_ = false;          // Esc registered as this thread's hot key while held
};

// Takes the Esc presses out of this thread's queue (the clock's hot key, and Esc key
// messages of the thread's windows) and puts its other key messages back in their
// order: true when there was an Esc. Used by the waits.
bool TakeEscapeKeys();

}  // namespace platform::win32
