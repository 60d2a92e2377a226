#pragma once
#include <cstdint>

#include "platform/clock.h"

namespace platform::win32 {

// Real waits on the calling (GUI) thread.
class Win32Clock : public Clock {
public:
    void Sleep(int milliseconds) override;
    void Yield() override;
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
};

// Takes the Esc key presses out of this thread's queue and puts its other key
// messages back in their order: true when there was an Esc. Used by the waits.
bool TakeEscapeKeys();

}  // namespace platform::win32
