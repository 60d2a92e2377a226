/*
 * Gives typed access to one section of the settings file and reads or writes a window placement as
 * four integer keys. Every call goes straight to the profile with the file path and section name.
 * Nothing is cached, so each read sees the file as it is now.
 */
#include "cadlink/settings_file.h"

#include "platform/conversion.h"

namespace cadlink {

int SettingsSection::ReadInteger(std::u16string_view key, int fallback) const {
    // The profile is asked for raw text with an empty fallback, and parsing happens here. Any text
    // TryStrToInt rejects yields the caller's fallback, and value is only used when the parse
    // succeeds.
    std::u16string text = profile_.ReadString(SettingsFile, section_, std::u16string(key), u"");
    int value = 0;
    return platform::TryStrToInt(text, value) ? value : fallback;
}

std::u16string SettingsSection::ReadString(std::u16string_view key, std::u16string_view fallback) const {
    return profile_.ReadString(SettingsFile, section_, std::u16string(key), std::u16string(fallback));
}

// A write that fails is not reported: the window opens at its defaults next time.
void SettingsSection::WriteInteger(std::u16string_view key, int value) const {
    // std::to_string gives ASCII digits and an optional minus sign, so widening each char to
    // char16_t is exact; for example -12 becomes u"-12".
    std::string digits = std::to_string(value);
    WriteString(key, std::u16string(digits.begin(), digits.end()));
}

void SettingsSection::WriteString(std::u16string_view key, std::u16string_view value) const {
    profile_.WriteString(SettingsFile, section_, std::u16string(key), std::u16string(value));
}

WindowPlacement ReadWindowPlacement(const SettingsSection& section, const WindowPlacement& defaults) {
    // The fields follow WindowPlacement's declared order (top, left, height, width), and each key
    // falls back to its own default separately.
    return WindowPlacement{section.ReadInteger(u"Top", defaults.top), section.ReadInteger(u"Left", defaults.left),
                           section.ReadInteger(u"Height", defaults.height),
                           section.ReadInteger(u"Width", defaults.width)};
}

void WriteWindowPlacement(const SettingsSection& section, const WindowPlacement& placement) {
    // These are the same four keys ReadWindowPlacement reads, so a placement written here reads
    // back unchanged.
    section.WriteInteger(u"Top", placement.top);
    section.WriteInteger(u"Left", placement.left);
    section.WriteInteger(u"Height", placement.height);
    section.WriteInteger(u"Width", placement.width);
}

}  // namespace cadlink
