// The tools' shared settings file in a headless test: written as the user's own
// file would be (system code page), read back through the profile functions.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "cadlink/settings_file.h"
#include "platform/headless/services.h"

namespace kndr_test {

inline void WriteSettingsFile(platform::headless::HeadlessPlatform& platform, const std::u16string& iniText) {
    const std::filesystem::path file = platform.paths.ToHost(cadlink::SettingsFile);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << platform.codePage.Encode(iniText);
}

// The value, or "<missing>" where the file has none.
inline std::u16string ReadSetting(platform::headless::HeadlessPlatform& platform,
                                  const std::u16string& section,
                                  const std::u16string& key) {
    return platform.profile.ReadString(cadlink::SettingsFile, section, key, u"<missing>");
}

}  // namespace kndr_test
