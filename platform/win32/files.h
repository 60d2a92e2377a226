#pragma once
#include "platform/files.h"

namespace platform::win32 {

// Files on the real file system, by their Windows paths.
class Win32Files : public FileSystem {
public:
    std::optional<std::string> ReadAll(const std::u16string& path, std::size_t maxBytes) override;
    bool WriteAllAtomic(const std::u16string& path, const std::string& bytes) override;
    bool Exists(const std::u16string& path) override;
    std::u16string WorkingDirectory() override;
};

}  // namespace platform::win32
