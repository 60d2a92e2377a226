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

// The host's events of the Windows run with each posted message put back where the
// tool posted it. A posted message waits in the host's queue while messages sent
// after it are handled (a thread takes sent messages before posted ones), so the
// host may record a post behind sends the tool made later; Windows fixes no order
// there. A post recorded earlier than the headless run has it, or one that run
// does not have, stays where it is and shows as a difference.
[[nodiscard]] std::vector<std::string> PutPostsInPlace(const std::vector<std::string>& headless,
                                                       const std::vector<std::string>& windows);

// Empty when both are equal; otherwise the first place where they part, with the
// lines on both sides.
[[nodiscard]] std::string DescribeDifference(const std::vector<std::string>& headless,
                                             const std::vector<std::string>& windows);

// Wine runs Linux paths through its drive Z:; other paths are left as they are.
[[nodiscard]] std::u16string WindowsPath(std::u16string path);

}  // namespace e2e
