/*
 * Helps compare the host events of a headless run with those of a Windows run. HostEvents keeps
 * only the send and post lines of a JSON-lines record. PutPostsInPlace moves the Windows run's
 * posts to where the headless run had them among the sends. DescribeDifference then reports the
 * first event where the two lists part, and WindowsPath turns a Unix absolute path into its Z:
 * form.
 */
#include "tests/e2e/tool_compare.h"

#include <algorithm>
#include <cstddef>
#include <sstream>

namespace e2e {

// Lines are matched by their prefix only, and a trailing carriage return is dropped so that
// records written with CRLF compare equal to LF ones.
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

namespace {

bool IsPost(const std::string& event) {
    return event.rfind(R"({"ev":"post")", 0) == 0;
}

}  // namespace

// Each headless post is noted with the number of sends before it. A Windows post that equals the
// next noted post, once more sends than that have been placed, goes just after that many sends.
// Any other post stays where it came.
std::vector<std::string> PutPostsInPlace(const std::vector<std::string>& headless,
                                         const std::vector<std::string>& windows) {
    struct Posted {
        const std::string* event;
        size_t sendsBefore;
    };
    std::vector<Posted> posted;
    size_t sends = 0;
    for (const std::string& event : headless) {
        if (IsPost(event)) {
            posted.push_back({&event, sends});
        } else {
            ++sends;
        }
    }
    std::vector<std::string> placed;
    size_t postIndex = 0;
    size_t sendsSoFar = 0;
    size_t earliest = 0;  // posts keep their order among themselves
    for (const std::string& event : windows) {
        if (!IsPost(event)) {
            placed.push_back(event);
            ++sendsSoFar;
            continue;
        }
        size_t at = placed.size();
        if (postIndex < posted.size() && event == *posted[postIndex].event &&
            sendsSoFar > posted[postIndex].sendsBefore) {
            // Just behind the send the tool made before posting.
            size_t seen = 0;
            // With sendsBefore 2 and placed [s1, p, s2, s3], the walk passes s1, p and s2 and
            // stops with at 3, just behind s2.
            at = 0;
            while (seen < posted[postIndex].sendsBefore) {
                if (!IsPost(placed[at++])) {
                    ++seen;
                }
            }
            // Without this floor a post could land before one placed earlier.
            at = std::max(at, earliest);
        }
        placed.insert(placed.begin() + static_cast<std::ptrdiff_t>(at), event);
        earliest = at + 1;
        ++postIndex;
    }
    return placed;
}

std::string DescribeDifference(const std::vector<std::string>& headless, const std::vector<std::string>& windows) {
    const size_t common = std::min(headless.size(), windows.size());
    size_t i = 0;
    while (i < common && headless[i] == windows[i]) {
        ++i;
    }
    // An empty string means the two lists are equal.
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

// "/tmp/a" becomes "Z:\tmp\a"; an empty or relative path is returned as it is.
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
