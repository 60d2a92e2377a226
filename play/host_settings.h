// The stand-in host's settings that the tools set and put back (layer, colour,
// linetype, CELTSCALE, CELWEIGHT, LTSCALE, DIMPOST, OSNAPCOORD), each as text under
// its name ("host layer", ...): what a stopped action must leave as the finished one.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace play {

class Session;

using HostSettingItems = std::vector<std::pair<std::string, std::string>>;

[[nodiscard]] HostSettingItems HostSettings(Session& session);

}  // namespace play
