// What the host CAD saw in a headless session, in order: every sent text, and
// every fixed wait as "<wait N>"; expected traces are put together from parts.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/headless/transcript.h"
#include "platform/text.h"

namespace kndr_test {

inline std::vector<std::u16string> SendsAndWaits(const platform::headless::Transcript& transcript) {
    std::vector<std::u16string> out;
    for (const auto& e : transcript.Events()) {
        if (e.kind == "send") {
            out.push_back(e.text);
        } else if (e.kind == "wait") {
            std::string ms = e.json.substr(e.json.find("\"ms\":") + 5);
            ms.pop_back();
            out.push_back(u"<wait " + platform::FromUtf8(ms) + u">");
        } else if (e.kind == "wait-ready") {
            const size_t at = e.json.find("\"ms\":") + 5;
            const std::string ms = e.json.substr(at, e.json.find(',', at) - at);
            const bool ready = e.json.find("\"ready\":true") != std::string::npos;
            out.push_back(u"<" + std::u16string(ready ? u"ready " : u"no answer ") + platform::FromUtf8(ms) + u">");
        }
    }
    return out;
}

inline std::vector<std::u16string> Concat(std::initializer_list<std::vector<std::u16string>> parts) {
    std::vector<std::u16string> out;
    for (const auto& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

}  // namespace kndr_test
