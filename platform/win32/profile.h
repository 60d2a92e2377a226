#pragma once
#include "platform/profile.h"

namespace platform::win32 {

// The system's profile-file functions: each call opens the file, reads or writes
// one key and closes it; a new file is written in the system code page.
class Win32Profile : public Profile {
public:
    std::u16string ReadString(const std::u16string& file, const std::u16string& section, const std::u16string& key,
                              const std::u16string& fallback) override;
    bool WriteString(const std::u16string& file, const std::u16string& section, const std::u16string& key,
                     const std::u16string& value) override;
};

}  // namespace platform::win32
