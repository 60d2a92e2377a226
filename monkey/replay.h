// Kept findings replayed: each scenario runs watched, in a folder of its own with the
// explorer's survey files, and must run to its end without a finding.
#pragma once
#include <filesystem>
#include <iosfwd>
#include <vector>

#include "play/registry.h"

namespace monkey {

// True when every scenario ran to its end without a finding; each result is printed.
bool ReplayScenarios(const std::vector<std::filesystem::path>& scenarios,
                     const play::ToolRegistry& tools,
                     std::ostream& out);

}  // namespace monkey
