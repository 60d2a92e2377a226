// Whole-file reads and writes for the tools' own documents (survey files).
#pragma once
#include <optional>
#include <string>

namespace platform {

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // The file's bytes; nullopt when it cannot be opened. Files larger than maxBytes are
    // not read (nullopt) so that a wrong pick cannot exhaust memory.
    [[nodiscard]] virtual std::optional<std::string> ReadAll(const std::u16string& path, std::size_t maxBytes) = 0;
    // Writes a temporary file beside `path` and replaces `path` with it only when the
    // whole content is on disk: the user's file is never left half written.
    virtual bool WriteAllAtomic(const std::u16string& path, const std::string& bytes) = 0;
    [[nodiscard]] virtual bool Exists(const std::u16string& path) = 0;
    // The process's working directory, without a trailing separator.
    [[nodiscard]] virtual std::u16string WorkingDirectory() = 0;
};

}  // namespace platform
