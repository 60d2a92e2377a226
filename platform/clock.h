// Waits. Fixed pauses of the tools go through Sleep (recorded headless);
// Yield gives the processor away for a moment while polling (never recorded).
#pragma once

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual void Sleep(int milliseconds) = 0;
    virtual void Yield() = 0;
};

}  // namespace platform
