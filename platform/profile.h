// Initialisation (profile) files: every call opens, reads or writes one key, and closes.
#pragma once
#include <string>

namespace platform {

class Profile {
public:
    virtual ~Profile() = default;
    [[nodiscard]] virtual std::u16string ReadString(const std::u16string& file, const std::u16string& section,
                                                    const std::u16string& key, const std::u16string& fallback) = 0;
    // Creates the file and the section on the first write. False when the write failed.
    virtual bool WriteString(const std::u16string& file, const std::u16string& section, const std::u16string& key,
                             const std::u16string& value) = 0;
};

}  // namespace platform
