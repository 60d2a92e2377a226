/*
 * Maps the two send switches to and from their own section of the settings file: each is written
 * as 1 or 0, and read back through ReadSwitch with a missing key counting as off.
 */
#include "cadlink/send_options.h"

#include "cadlink/settings_file.h"

namespace cadlink {

namespace {

// "1" is on, "0" is off; anything else is off as well.
bool ReadSwitch(const SettingsSection& section, std::u16string_view key) {
    return section.ReadString(key, u"0") == u"1";
}

}  // namespace

SendOptions ReadSendOptions(platform::Profile& profile) {
    SettingsSection section(profile, kSendOptionsSection);
    // The braced values follow the struct's member order, paceToCad first, then undoGroup.
    return SendOptions{ReadSwitch(section, kPaceToCadKey), ReadSwitch(section, kUndoGroupKey)};
}

void WriteSendOptions(platform::Profile& profile, const SendOptions& options) {
    SettingsSection section(profile, kSendOptionsSection);
    section.WriteInteger(kPaceToCadKey, options.paceToCad ? 1 : 0);
    section.WriteInteger(kUndoGroupKey, options.undoGroup ? 1 : 0);
}

}  // namespace cadlink
