/*
 * Turns the argument list into HostOptions in one left-to-right pass. The busy options fill the
 * timing settings, and each file option takes the next argument as its value. Any bad argument
 * throws OptionsError, with the usage text appended to the message.
 */
#include "cadhost/app/options.h"

#include "platform/conversion.h"
#include "platform/text.h"

namespace cadhost::app {

// Keeps the UTF-16 text for display and gives the base class its UTF-8 form, so what() is readable
// as well.
OptionsError::OptionsError(std::u16string message)
    : std::runtime_error(platform::ToUtf8(message)), message_(std::move(message)) {}

std::u16string HostUsage() {
    return u"使い方: kndr-cadhost [--picks ファイル] [--script ファイル] [--record ファイル] "
           u"[--busy-ms ミリ秒] [--drop-while-busy]";
}

HostOptions ParseHostOptions(const std::vector<std::u16string>& args) {
    HostOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::u16string& name = args[i];
        if (name == u"--drop-while-busy") {
            options.timing.dropWhileBusy = true;
            continue;
        }
        if (name == u"--busy-ms") {
            int ms = -1;
            // The value must be the next argument, parse as an integer and lie in 0 to kMaxBusyMs;
            // "-5" fails on the range test even though it parses.
            if (i + 1 >= args.size() || !platform::TryStrToInt(args[i + 1], ms) || ms < 0 || ms > core::kMaxBusyMs) {
                throw OptionsError(u"--busy-ms には 0 から " + platform::FromUtf8(std::to_string(core::kMaxBusyMs)) +
                                   u" までのミリ秒を整数で指定してください。\n" + HostUsage());
            }
            options.timing.busyMs = ms;
            ++i;
            continue;
        }
        std::u16string* target = nullptr;
        if (name == u"--picks") {
            target = &options.picksFile;
        } else if (name == u"--script") {
            target = &options.scriptFile;
        } else if (name == u"--record") {
            target = &options.recordFile;
        } else {
            throw OptionsError(u"不明なオプションです: " + name + u"\n" + HostUsage());
        }
        // An empty next argument counts as missing, and naming the same option twice keeps the
        // later file name.
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            throw OptionsError(name + u" にはファイル名が必要です。\n" + HostUsage());
        }
        *target = args[++i];
    }
    return options;
}

}  // namespace cadhost::app
