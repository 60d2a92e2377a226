// One session in a process of its own: a sanitizer report aborts only that process,
// and its parent still knows every action taken up to the abort.
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "monkey/watch.h"

namespace monkey {

enum class Ending {
    Done,     // ran to its end
    Stopped,  // an action could not be performed (as kndr-play stops)
    Found,    // a finding
};

struct Outcome {
    Ending ending = Ending::Done;
    std::optional<Finding> finding;
};

// Runs `body` in a child process whose standard error goes to `dir`/stderr.txt and
// which may write a finding through `report` (the child then ends at once).
// `seconds` > 0 ends a child that runs longer with a finding of kind "no end";
// 0 waits for it however long it takes.
Outcome RunInChild(const std::filesystem::path& dir,
                   int seconds,
                   const std::function<Ending(const Watch::Report& report)>& body);

}  // namespace monkey
