#pragma once
#include "platform/shell.h"

namespace platform::win32 {

// The shell's "open" verb (the program registered for the document opens it).
class Win32Shell : public Shell {
public:
    bool Open(const std::u16string& path) override;
};

}  // namespace platform::win32
