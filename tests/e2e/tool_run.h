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
    std::u16string settings;   // copied as the tool's settings file before the scenario
    // The host's pace (its --busy-ms and --drop-while-busy); with a busy time the run
    // waits at its end until the host has worked off what it queued.
    int hostBusyMs = 0;
    bool hostDropsWhileBusy = false;
    int actionSeconds = 120;   // how long one action may take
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
    double hostDoneSeconds = 0;  // from the first action until the host was idle at the end
};

[[nodiscard]] RunResult RunScenarioOnWindows(const RunOptions& options);

}  // namespace e2e
