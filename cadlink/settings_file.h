// The one settings file shared by the four tools, reached through the platform's
// profile functions. Every read or write opens the file, handles one key and
// closes it again, so tools running side by side see each other's last writes.
#pragma once
#include <string>
#include <string_view>

#include "platform/profile.h"

namespace cadlink {

inline constexpr char16_t SettingsFile[] = u"C:\\Users\\Public\\Documents\\Kandoria2025.ini";

// One section of SettingsFile with typed access.
class SettingsSection {
  public:
    SettingsSection(platform::Profile& profile, std::u16string section)
        : profile_(profile), section_(std::move(section)) {}

    // A missing key, or a value that is no integer, reads as the fallback.
    [[nodiscard]] int ReadInteger(std::u16string_view key, int fallback) const;
    // A missing key reads as the fallback; a key present with an empty value is empty.
    [[nodiscard]] std::u16string ReadString(std::u16string_view key, std::u16string_view fallback) const;
    void WriteInteger(std::u16string_view key, int value) const;
    void WriteString(std::u16string_view key, std::u16string_view value) const;

  private:
    platform::Profile& profile_;
    std::u16string section_;
};

// A window's screen position and outer size in pixels.
struct WindowPlacement {
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// Keys "Top", "Left", "Height", "Width".
[[nodiscard]] WindowPlacement ReadWindowPlacement(const SettingsSection& section, const WindowPlacement& defaults);
void WriteWindowPlacement(const SettingsSection& section, const WindowPlacement& placement);

}  // namespace cadlink
