// One session of a tool, watched for findings: the same Session that kndr-play runs,
// with its actions taken one at a time from a source, each written to a scenario
// file before it is performed (so that a session that aborts leaves the scenario
// that led there).
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "monkey/child.h"
#include "monkey/watch.h"
#include "play/registry.h"
#include "scenario/scenario.h"

namespace ui {
class Application;
}

namespace monkey {

// The next action for the tool as it is now; `outputs`: what went out of it so far
// (sends to the host and calls to the spreadsheet program).
using NextAction = std::function<std::optional<scenario::Action>(ui::Application* app, long long outputs)>;

// Writes the fixtures into `dir` (the scenario's folder); the session's C:\ lies
// below `dir`/root.
void PrepareSessionFolder(const std::filesystem::path& dir);

// Runs the session in this process and returns how it ended; a finding goes to
// `report`. Every action is appended to `log` (a scenario file) before it runs.
Ending RunWatchedSession(const std::filesystem::path& dir,
                         const play::ToolRegistry& tools,
                         const NextAction& next,
                         const Watch::Report& report,
                         const std::filesystem::path& log);

// The same for a fixed list of actions, in a child process.
Outcome ReplayInChild(const std::filesystem::path& dir,
                      const play::ToolRegistry& tools,
                      const std::vector<scenario::Action>& actions,
                      int seconds);

// The scenario text of `actions`, with comment lines in front.
[[nodiscard]] std::string ScenarioText(const std::vector<std::string>& comments,
                                       const std::vector<scenario::Action>& actions);

}  // namespace monkey
