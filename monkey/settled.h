// What an action leaves behind that a stop by Esc must leave as the finished action
// would: the host's current settings that the tools set and put back, and every
// control of every open window as the user sees it (visible, enabled, checked and
// its text; a label's text is left out, since it tells how the action ended).
//
//   Settle            the settled state of a session as it is now
//   FirstDifference   where two settled states part, by the name of the item
//   SettleAfter       the settled state a fresh session reaches by the same actions
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "play/host_settings.h"
#include "play/registry.h"
#include "scenario/scenario.h"

namespace play {
class Session;
}

namespace monkey {

using SettledItems = play::HostSettingItems;

struct Settled {
    // "host layer", "host color", ...: the value as text.
    SettledItems host;
    // "frmMain.cmdSend", ...: the control's state; the window's own state under its name.
    SettledItems controls;
};

// The state of `session` now; controls of the window named `skipWindow` are left out.
[[nodiscard]] Settled Settle(play::Session& session, const std::u16string& skipWindow = {});

struct Difference {
    std::string item;  // "host layer", "frmMain.cmdSend", "windows" (a window more or less)
    std::string mine;
    std::string theirs;
};

[[nodiscard]] std::optional<Difference> FirstDifference(const Settled& mine, const Settled& theirs);

// Plays `actions` in a fresh session in `dir` (its fixtures written anew) and takes
// its settled state where it would ask for the next action. Paths below `dir` read as
// the same paths below `sameAs`, so that a window naming a file compares. nullopt
// when the actions cannot all be performed.
[[nodiscard]] std::optional<Settled> SettleAfter(const std::filesystem::path& dir,
                                                 const std::filesystem::path& sameAs,
                                                 const play::ToolRegistry& tools,
                                                 const std::vector<scenario::Action>& actions,
                                                 const std::u16string& skipWindow = {});

}  // namespace monkey
