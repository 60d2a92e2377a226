/*
 * Turns the form designer's bar-separated filter text into the zero-separated list the common
 * dialogs read, and counts its description/pattern pairs. Both go through Parts, so the list and
 * the count ignore a trailing description without a pattern in the same way.
 */
#include "platform/win32/file_filter.h"

#include <vector>

namespace platform::win32 {

namespace {

// Splits at every bar and keeps empty pieces: "A|*.a|B" gives A, *.a and B, and the odd B is then
// dropped.
std::vector<std::u16string> Parts(const std::u16string& filter) {
    std::vector<std::u16string> parts;
    if (filter.empty()) {
        return parts;
    }
    std::size_t start = 0;
    for (;;) {
        std::size_t bar = filter.find(u'|', start);
        parts.push_back(filter.substr(start, bar == std::u16string::npos ? std::u16string::npos : bar - start));
        if (bar == std::u16string::npos) {
            break;
        }
        start = bar + 1;
    }
    if (parts.size() % 2 != 0) {
        parts.pop_back();
    }
    return parts;
}

}  // namespace

std::u16string DialogFilterList(const std::u16string& filter) {
    std::u16string list;
    for (const auto& part : Parts(filter)) {
        list += part;
        list += u'\0';
    }
    if (list.empty()) {
        list += u'\0';
    }
    list += u'\0';
    return list;
}

int DialogFilterCount(const std::u16string& filter) {
    return static_cast<int>(Parts(filter).size() / 2);
}

}  // namespace platform::win32
