// One scenario performed on the real programs (see tool_e2e.cpp): the actions in
// order, the dialogs answered, the host's record collected.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace e2e {

class RemoteTool;

struct RunOptions {
    std::u16string scenario;   // Windows paths
    std::u16string headless;
    std::u16string cadhost;
    std::u16string work;
    std::u16string hold;       // keep the windows open until this file exists
    std::map<std::string, std::u16string> tools;  // program name -> .exe
    // Called with the tool's windows as the scenario left them, before the programs end.
    std::function<void(RemoteTool&)> inspect;
};

struct RunResult {
    std::string failure;        // empty when every action was performed
    std::u16string screenshot;  // kept for a failure
    std::vector<std::string> hostEvents;
    int actions = 0;
    double hostSeconds = 0;
    double toolSeconds = 0;
    double actionSeconds = 0;
};

[[nodiscard]] RunResult RunScenarioOnWindows(const RunOptions& options);

}  // namespace e2e
