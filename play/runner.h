// Runs one tool headless against the in-process stand-in host CAD, from a
// scenario, recording what the tool did as a transcript.
#pragma once
#include <filesystem>
#include <iosfwd>
#include <optional>

#include "play/registry.h"

namespace play {

struct RunOptions {
    std::filesystem::path scenario;
    std::optional<std::filesystem::path> transcript;  // default: standard output
    std::optional<std::filesystem::path> svg;
    std::optional<std::filesystem::path> dxf;
    std::optional<std::filesystem::path> iniOut;
    std::optional<std::filesystem::path> root;  // default: a fresh temporary folder
};

// Exit status: 0 when the scenario ran to its end, 2 when it cannot be read or an
// action of it cannot be performed (the message, naming the line, goes to `err`).
int RunScenario(const RunOptions& options, const ToolRegistry& tools, std::ostream& out, std::ostream& err);

// Reads the command line of kndr-play; nullopt (with the usage on `err`) when it is wrong.
[[nodiscard]] std::optional<RunOptions> ParseArguments(int argc, const char* const* argv, std::ostream& err);

}  // namespace play
