#include "cadlink/settings_commands.h"

#include <array>
#include <optional>

namespace cadlink {

namespace {

char16_t Upper(char16_t c) {
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

// Whether `text` continues at `at` with `word` (letters in any case).
bool WordAt(std::u16string_view text, size_t at, std::u16string_view word) {
    if (text.size() - at < word.size()) {
        return false;
    }
    for (size_t i = 0; i < word.size(); ++i) {
        if (Upper(text[at + i]) != word[i]) {
            return false;
        }
    }
    return true;
}

// The end of the answer that starts at `at` (just past its Enter), if it has one.
std::optional<size_t> AnswerEnd(std::u16string_view text, size_t at) {
    const size_t enter = text.find(u'\r', at);
    return enter == std::u16string_view::npos ? std::nullopt : std::optional<size_t>(enter + 1);
}

// "-LAYER", "-layer", "_-layer": option M, the name, the Enter that ends the command.
std::optional<size_t> LayerEnd(std::u16string_view text, size_t at) {
    size_t p = at + (text[at] == u'_' ? 1 : 0);
    if (!WordAt(text, p, u"-LAYER\r") || !WordAt(text, p + 7, u"M\r")) {
        return std::nullopt;
    }
    const std::optional<size_t> name = AnswerEnd(text, p + 9);
    if (!name || *name >= text.size() || text[*name] != u'\r') {
        return std::nullopt;
    }
    return *name + 1;
}

}  // namespace

std::vector<SettingCommand> LeadingSettings(std::u16string_view send) {
    // The system variables and -COLOR take one answer.
    constexpr std::array<std::u16string_view, 5> kOneAnswer{u"-COLOR", u"CELTYPE", u"CELTSCALE", u"CELWEIGHT",
                                                            u"DIMPOST"};
    std::vector<SettingCommand> found;
    size_t at = 0;
    while (at < send.size()) {
        std::optional<size_t> end;
        std::u16string setting;
        if (std::optional<size_t> layer = LayerEnd(send, at)) {
            end = layer;
            setting = u"LAYER";
        } else {
            for (std::u16string_view name : kOneAnswer) {
                if (WordAt(send, at, name) && send.size() > at + name.size() && send[at + name.size()] == u'\r') {
                    end = AnswerEnd(send, at + name.size() + 1);
                    setting = name == u"-COLOR" ? u"COLOR" : std::u16string(name);
                    break;
                }
            }
        }
        if (!end) {
            break;
        }
        found.push_back({setting, std::u16string(send.substr(at, *end - at))});
        at = *end;
    }
    return found;
}

}  // namespace cadlink
