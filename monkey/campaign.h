// A campaign: sessions of the tools in turn, each in a process of its own, until a
// time or a number of sessions is spent; every new finding shrunk to a minimal
// scenario and written next to the survey files it opens.
#pragma once
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "monkey/watch.h"
#include "play/registry.h"

namespace monkey {

struct CampaignOptions {
    std::uint64_t seed = 1;
    int seconds = 0;                 // wall time for the whole campaign (0: no limit)
    int sessions = 0;                // number of sessions (0: no limit)
    int actions = 150;               // actions of one session
    int sessionSeconds = 180;        // a session running longer is a finding (0: no limit)
    int shrinkBudget = 400;          // replays spent on shrinking one finding
    std::vector<std::string> tools;  // empty: all four
    std::filesystem::path out;       // findings and their scenarios
    bool verbose = false;            // one line per session: how it ended, its last action
};

struct ToolCount {
    std::string tool;
    long long sessions = 0;
    long long actions = 0;
    long long stopped = 0;
    long long findings = 0;             // sessions that showed a finding
    std::vector<std::string> distinct;  // the different findings, by their key
};

struct FoundFault {
    std::string tool;
    Finding finding;
    std::filesystem::path scenario;  // the minimal scenario
    std::size_t recorded = 0;        // actions of the session that showed it
    std::size_t minimal = 0;         // actions left after shrinking
    bool reproduced = false;         // the recorded session showed it again when replayed
    long long sessions = 1;          // sessions that showed it
};

struct CampaignResult {
    std::vector<ToolCount> counts;
    std::vector<FoundFault> faults;
};

CampaignResult RunCampaign(const CampaignOptions& options, const play::ToolRegistry& tools, std::ostream& log);

void PrintTable(const CampaignResult& result, std::ostream& out);

}  // namespace monkey
