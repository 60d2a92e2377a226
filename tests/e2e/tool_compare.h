// The portable part of the tools' end-to-end test: what is compared (the host's
// events of a transcript) and how a difference is reported, and how a Linux path
// reads under Wine.
#pragma once
#include <string>
#include <vector>

namespace e2e {

// The `send` and `post` lines of a transcript (JSON Lines), as written: what the
// host received, in order.
[[nodiscard]] std::vector<std::string> HostEvents(const std::string& jsonLines);

// Empty when both are equal; otherwise the first place where they part, with the
// lines on both sides.
[[nodiscard]] std::string DescribeDifference(const std::vector<std::string>& headless,
                                             const std::vector<std::string>& windows);

// Wine runs Linux paths through its drive Z:; other paths are left as they are.
[[nodiscard]] std::u16string WindowsPath(std::u16string path);

}  // namespace e2e
