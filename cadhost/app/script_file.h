// What the stand-in host takes from a scenario file: the answers to picks and
// selections (`pick X,Y`, `pick cancel`, `select N...`) and the text a user types
// at its command line (`cad TEXT`). Other actions belong to the tool and are
// skipped, so the tool's own scenario file can be handed to the host as it is.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "cadhost/core/pick_source.h"

namespace cadhost::app {

// Throws scenario::ScenarioError (naming the line) for a file that cannot be read or
// a pick or selection that is malformed.
void LoadPicks(const std::filesystem::path& file, core::ScriptedPicks& picks);
[[nodiscard]] std::vector<std::u16string> LoadTypedInput(const std::filesystem::path& file);

}  // namespace cadhost::app
