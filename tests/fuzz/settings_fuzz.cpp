// libFuzzer entry: arbitrary bytes as the shared settings file. Every key the
// tools read comes back as a value or its fallback, a window placement always
// reads, and a value written is read back as written, whatever the file held.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "cadlink/settings_file.h"
#include "platform/headless/services.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

namespace fs = std::filesystem;

// One folder per process: parallel fuzzing jobs do not share the file.
const fs::path& Root() {
    static const fs::path root = [] {
        fs::path p = fs::temp_directory_path() / ("kndr-settings-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(p);
        return p;
    }();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::headless::PathMap paths(Root());
    platform::headless::IniProfile profile(paths);
    {
        std::ofstream out(paths.ToHost(cadlink::SettingsFile), std::ios::binary | std::ios::trunc);
        out << kndr_fuzz::Bytes(data, size);
    }
    for (const char16_t* name : {u"frmMain", u"frmSansya", u"Oudan", u"frmHataage", u"Regist"}) {
        cadlink::SettingsSection section(profile, name);
        (void)cadlink::ReadWindowPlacement(section, {1, 2, 3, 4});
        (void)section.ReadString(u"Word1", u"なし");
        (void)section.ReadInteger(u"Tab", -7);
    }
    cadlink::SettingsSection section(profile, u"frmSansya");
    section.WriteInteger(u"Left", 123);
    kndr_fuzz::Check(section.ReadInteger(u"Left", 0) == 123, "an integer written reads back");
    section.WriteString(u"Word7", u"高圧線 A");
    kndr_fuzz::Check(section.ReadString(u"Word7", u"") == u"高圧線 A", "a text written reads back");
    return 0;
}
