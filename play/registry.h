// The tools kndr-play can start, by program name.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace ui {
class Application;
}

namespace play {

struct ToolEntry {
    std::string name;  // "KndrHataage2025", ...
    // Sets the application title, creates the tool's forms on `app` and shows the main one.
    std::function<void(ui::Application& app)> start;
};

using ToolRegistry = std::vector<ToolEntry>;

// Every tool linked into this build of kndr-play.
[[nodiscard]] ToolRegistry BuiltInTools();

}  // namespace play
