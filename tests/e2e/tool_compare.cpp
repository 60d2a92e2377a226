#include "tests/e2e/tool_compare.h"

#include <sstream>

namespace e2e {

std::vector<std::string> HostEvents(const std::string& jsonLines) {
    std::vector<std::string> events;
    std::istringstream in(jsonLines);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.rfind(R"({"ev":"send")", 0) == 0 || line.rfind(R"({"ev":"post")", 0) == 0) {
            events.push_back(line);
        }
    }
    return events;
}

std::string DescribeDifference(const std::vector<std::string>& headless, const std::vector<std::string>& windows) {
    const size_t common = std::min(headless.size(), windows.size());
    size_t i = 0;
    while (i < common && headless[i] == windows[i]) {
        ++i;
    }
    if (i == common && headless.size() == windows.size()) {
        return {};
    }
    std::ostringstream out;
    out << "the host events part at event " << (i + 1) << " (headless " << headless.size() << ", Windows "
        << windows.size() << ")\n";
    out << "  headless: " << (i < headless.size() ? headless[i] : "(none)") << "\n";
    out << "  Windows:  " << (i < windows.size() ? windows[i] : "(none)") << "\n";
    return out.str();
}

std::u16string WindowsPath(std::u16string path) {
    if (path.empty() || path.front() != u'/') {
        return path;
    }
    for (char16_t& c : path) {
        if (c == u'/') {
            c = u'\\';
        }
    }
    return u"Z:" + path;
}

}  // namespace e2e
