#pragma once
#include <string>

namespace platform {

// The shell's "open" verb on a document or page. False when the shell refused.
class Shell {
public:
    virtual ~Shell() = default;
    virtual bool Open(const std::u16string& path) = 0;
};

}  // namespace platform
