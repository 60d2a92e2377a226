#pragma once
#include "platform/clock.h"

namespace platform::win32 {

// Real waits on the calling (GUI) thread.
class Win32Clock : public Clock {
public:
    void Sleep(int milliseconds) override;
    void Yield() override;
    [[nodiscard]] LocalDateTime LocalNow() const override;
};

}  // namespace platform::win32
