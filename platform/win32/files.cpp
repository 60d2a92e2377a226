/*
 * Reads and writes whole files through the Win32 file calls for Win32Files. FileHandle closes its
 * handle on every way out of a function, and it lets a caller check whether closing worked. Both
 * reading and writing move data in kChunk pieces, because each ReadFile and WriteFile call takes a
 * DWORD count. Writing goes to a temporary file first, which replaces the target only once it is
 * complete.
 */
#include "platform/win32/files.h"

#include "platform/win32/win.h"

#include <algorithm>
#include <vector>

#include "platform/win32/wide.h"

namespace platform::win32 {

namespace {

class FileHandle {
public:
    explicit FileHandle(HANDLE h) : h_(h) {}
    ~FileHandle() { Close(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    [[nodiscard]] bool Valid() const { return h_ != INVALID_HANDLE_VALUE; }
    [[nodiscard]] HANDLE Get() const { return h_; }
    // Close may run twice: after the first call the handle is INVALID_HANDLE_VALUE, so the second
    // call closes nothing and returns true.
    bool Close() {
        bool ok = true;
        if (Valid()) {
            ok = CloseHandle(h_) != FALSE;
            h_ = INVALID_HANDLE_VALUE;
        }
        return ok;
    }

private:
    HANDLE h_;
};

// 1 MiB for each ReadFile or WriteFile call.
constexpr DWORD kChunk = 1u << 20;

// A write that moves fewer bytes than asked counts as a failure; the flush at the end puts the
// data on disk before the caller goes on to replace a file with it.
bool WriteEverything(HANDLE file, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD part = static_cast<DWORD>(std::min<std::size_t>(kChunk, bytes.size() - done));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + done, part, &written, nullptr) || written != part) {
            return false;
        }
        done += written;
    }
    return FlushFileBuffers(file) != FALSE;
}

}  // namespace

std::optional<std::string> Win32Files::ReadAll(const std::u16string& path, std::size_t maxBytes) {
    // Other processes may keep reading and writing the file meanwhile. A file larger than
    // maxBytes, or one whose size cannot be read, gives nullopt without anything being read.
    FileHandle file(CreateFileW(Wide(path), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    if (!file.Valid() || !GetFileSizeEx(file.Get(), &size) || size.QuadPart < 0 ||
        static_cast<unsigned long long>(size.QuadPart) > maxBytes) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
    std::size_t done = 0;
    // Only the size found at open is read, so bytes appended meanwhile are left out.
    while (done < bytes.size()) {
        DWORD part = static_cast<DWORD>(std::min<std::size_t>(kChunk, bytes.size() - done));
        DWORD read = 0;
        if (!ReadFile(file.Get(), bytes.data() + done, part, &read, nullptr)) {
            return std::nullopt;
        }
        if (read == 0) {
            bytes.resize(done);  // the file shrank while we read it
            break;
        }
        done += read;
    }
    return bytes;
}

// The new content goes to a file beside the target first; MoveFileExW replaces the
// target only after every byte is on disk, so a full disk or a crash leaves the
// user's file as it was.
bool Win32Files::WriteAllAtomic(const std::u16string& path, const std::string& bytes) {
    std::u16string temporary = path + u".kndr-tmp";
    // CREATE_ALWAYS truncates any temporary left behind by an earlier failed write, and share mode
    // 0 keeps other processes out of it while it is written.
    FileHandle file(CreateFileW(Wide(temporary), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                nullptr));
    if (!file.Valid()) {
        return false;
    }
    bool written = WriteEverything(file.Get(), bytes);
    // The handle must be closed before MoveFileExW can move the file; a failed close also counts
    // as a failed write.
    written = file.Close() && written;
    if (!written || !MoveFileExW(Wide(temporary), Wide(path), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        // The target has not been touched at this point; only the temporary is removed.
        DeleteFileW(Wide(temporary));
        return false;
    }
    return true;
}

bool Win32Files::Exists(const std::u16string& path) {
    // Any attributes at all mean the path exists, so a directory counts too.
    return GetFileAttributesW(Wide(path)) != INVALID_FILE_ATTRIBUTES;
}

std::u16string Win32Files::WorkingDirectory() {
    // With no buffer, GetCurrentDirectoryW returns the length it needs, counting the terminating
    // zero; the second call returns the length without it.
    DWORD n = GetCurrentDirectoryW(0, nullptr);
    std::vector<wchar_t> buffer(n + 1);
    n = GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), buffer.data());
    std::u16string dir = FromWide(buffer.data(), n);
    // Trailing separators are removed, so a drive root "C:\" comes back as "C:".
    while (!dir.empty() && (dir.back() == u'\\' || dir.back() == u'/')) {
        dir.pop_back();
    }
    return dir;
}

}  // namespace platform::win32
