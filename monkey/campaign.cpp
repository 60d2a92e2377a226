/*
 * Runs a campaign of random sessions over the tools and keeps one scenario file per new fault.
 * Sessions go to the tools in turn, each in a child process where an Explorer picks the actions
 * and the session writes them to a scenario log. A finding whose tool, kind and key are new is
 * replayed and, when it shows again, shrunk before it is written under options.out with the survey
 * fixtures. A finding already kept only raises that fault's session count. PrintTable then reports
 * the per-tool counts and every kept fault.
 */
#include "monkey/campaign.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "monkey/child.h"
#include "monkey/explorer.h"
#include "monkey/pool.h"
#include "monkey/shrink.h"
#include "monkey/watched_session.h"
#include "platform/text.h"

namespace monkey {

namespace fs = std::filesystem;
using scenario::Action;

namespace {

// Used when options.tools is empty; sessions cycle through the tools in this order.
constexpr const char* kAllTools[] = {"Kandoria2025", "KndrSansya2025", "KndrOudan2025", "KndrHataage2025"};

// The example text is left out, so one fault seen with different examples is kept once per tool.
std::string Signature(const std::string& tool, const Finding& f) {
    return tool + " | " + f.kind + " | " + f.key;
}

// A replay that ends with no finding, or with a different kind or key, counts as not showing the
// fault.
bool SameFault(const Outcome& o, const Finding& f) {
    return o.finding && o.finding->kind == f.kind && o.finding->key == f.key;
}

// A missing or malformed log gives no actions, so the session still counts, with zero actions, and
// the campaign goes on.
std::vector<Action> ReadActions(const fs::path& file) {
    try {
        return scenario::ReadScenario(file);
    } catch (const scenario::ScenarioError&) {
        return {};
    }
}

// The scenario and the survey files it may open, side by side, as kndr-play reads them.
fs::path Keep(const fs::path& out,
              int number,
              const std::string& tool,
              const Finding& f,
              const std::vector<Action>& actions,
              const std::vector<std::string>& notes) {
    // The fixtures are written again for every kept fault, overwriting the earlier copies.
    fs::create_directories(out);
    for (const auto& fixture : SurveyFixtures()) {
        std::ofstream(out / fixture.name, std::ios::binary) << fixture.bytes;
    }
    std::ostringstream name;
    // For example, fault 3 of KndrOudan2025 of kind "no end" is named
    // "03-KndrOudan2025-no-end.scn" once the blanks become dashes.
    name << std::setw(2) << std::setfill('0') << number << "-" << tool << "-" << f.kind << ".scn";
    std::string file = name.str();
    for (char& c : file) {
        c = c == ' ' ? '-' : c;
    }
    std::vector<std::string> comments = {"kndr-monkey: " + f.kind + ": " + f.key};
    if (!f.example.empty()) {
        comments.push_back("seen as: " +
                           platform::ToUtf8(scenario::Escape(platform::FromUtf8(f.example.substr(0, 200)))));
    }
    comments.insert(comments.end(), notes.begin(), notes.end());
    // Each comment must stay on one line of the scenario text, so line breaks become blanks.
    for (auto& c : comments) {
        for (char& ch : c) {
            ch = (ch == '\n' || ch == '\r') ? ' ' : ch;
        }
    }
    std::ofstream(out / file, std::ios::binary) << ScenarioText(comments, actions);
    return out / file;
}

}  // namespace

CampaignResult RunCampaign(const CampaignOptions& options, const play::ToolRegistry& registry, std::ostream& log) {
    CampaignResult result;
    std::vector<std::string> tools = options.tools;
    if (tools.empty()) {
        tools.assign(std::begin(kAllTools), std::end(kAllTools));
    }
    for (const auto& t : tools) {
        ToolCount count;
        count.tool = t;
        result.counts.push_back(count);
    }
    const fs::path work = options.out / "work";
    const fs::path sessionDir = work / "session";
    const fs::path replayDir = work / "replay";
    const auto start = std::chrono::steady_clock::now();
    // A limit of zero or less means no limit; the same holds for options.sessions in the loop
    // below.
    auto timeLeft = [&] {
        return options.seconds <= 0 || std::chrono::steady_clock::now() - start < std::chrono::seconds(options.seconds);
    };
    for (long long k = 0; (options.sessions <= 0 || k < options.sessions) && timeLeft(); ++k) {
        // Round robin: with four tools, session 5 goes to counts[1].
        ToolCount& count = result.counts[static_cast<size_t>(k) % result.counts.size()];
        const std::string& tool = count.tool;
        // For example, campaign seed 7 and session 2 give 7 · 1000003 + 2 = 7000023.
        const std::uint64_t seed = options.seed * 1000003ULL + static_cast<std::uint64_t>(k);
        PrepareSessionFolder(sessionDir);
        const fs::path actionLog = sessionDir / "session.scn";
        // The Explorer is built inside the child's callback, so each session starts it fresh from
        // its own seed.
        Outcome outcome = RunInChild(sessionDir, options.sessionSeconds, [&](const Watch::Report& report) {
            Explorer explorer(tool, seed, options.actions);
            return RunWatchedSession(
                sessionDir, registry, [&explorer](ui::Application* app, long long outputs) { return explorer.Next(app, outputs); }, report,
                actionLog);
        });
        // The actions are read from the log the child left, whether the session ended, stopped or
        // found something.
        std::vector<Action> actions = ReadActions(actionLog);
        ++count.sessions;
        count.actions += static_cast<long long>(actions.size());
        count.stopped += outcome.ending == Ending::Stopped ? 1 : 0;
        if (options.verbose) {
            // Indexed by the numeric value of Ending, so these names must follow the order of its
            // values.
            static const char* endings[] = {"done", "stopped", "finding"};
            log << tool << " session " << k << ": " << actions.size() << " actions, "
                << endings[static_cast<int>(outcome.ending)]
                << (actions.empty() ? std::string() : ", last: " + scenario::FormatAction(actions.back())) << "\n";
            if (outcome.ending == Ending::Stopped) {
                std::ifstream err(sessionDir / "stderr.txt");
                log << "    " << err.rdbuf() << "\n";
            }
        }
        // Only a session that ended with a finding goes on to the dedup, replay and shrink below.
        if (outcome.ending != Ending::Found || !outcome.finding) {
            continue;
        }
        ++count.findings;
        const Finding& f = *outcome.finding;
        const std::string signature = Signature(tool, f);
        // A repeat is matched against the kept faults by signature and is neither replayed nor
        // written again.
        auto known = std::find_if(result.faults.begin(), result.faults.end(),
                                  [&](const FoundFault& ff) { return Signature(ff.tool, ff.finding) == signature; });
        if (known != result.faults.end()) {
            ++known->sessions;
            continue;
        }
        count.distinct.push_back(f.kind + ": " + f.key);
        log << "[" << tool << " session " << k << ", seed " << seed << "] " << f.kind << ": " << f.key << "\n";
        if (!f.example.empty()) {
            log << "    " << f.example.substr(0, 200) << "\n";
        }
        // The scenario path is empty until Keep writes it; the recorded and minimal counts both
        // start at the session's action count.
        FoundFault fault{tool, f, {}, actions.size(), actions.size(), false, 1};
        // Every candidate runs in a fresh child under replayDir; Shrink uses this to test whether
        // a shorter list still shows the fault.
        auto shows = [&](const std::vector<Action>& candidate) {
            return SameFault(ReplayInChild(replayDir, registry, candidate, options.sessionSeconds), f);
        };
        std::vector<Action> minimal = actions;
        // A session that ran out of time is kept whole: each replay that shows it
        // takes as long again.
        fault.reproduced = f.kind != "no end" && shows(actions);
        if (fault.reproduced && options.shrinkBudget > 0) {
            minimal = Shrink(actions, shows, options.shrinkBudget);
        }
        // The kept actions are renumbered from 1 so that their lines follow the shrunk list.
        for (size_t i = 0; i < minimal.size(); ++i) {
            minimal[i].line = static_cast<int>(i) + 1;
        }
        fault.minimal = minimal.size();
        std::vector<std::string> notes = {"tool " + tool + ", session seed " + std::to_string(seed) + ", " +
                                          std::to_string(actions.size()) + " actions shrunk to " +
                                          std::to_string(minimal.size())};
        if (f.kind == "no end") {
            notes.push_back("a session out of time is not replayed: kept whole");
        } else if (!fault.reproduced) {
            notes.push_back("the recorded session did not show it again when replayed: kept whole");
        }
        // Numbered in order of discovery across all tools: the first kept fault is 01.
        fault.scenario = Keep(options.out, static_cast<int>(result.faults.size()) + 1, tool, f, minimal, notes);
        log << "    " << actions.size() << " actions -> " << minimal.size() << ": " << fault.scenario.string()
            << (fault.reproduced ? "" : " (not reproduced on replay)") << "\n";
        log.flush();
        result.faults.push_back(std::move(fault));
    }
    if (!options.verbose) {
        // The error code keeps a folder that cannot be removed from ending the campaign; verbose
        // runs keep work for inspection.
        std::error_code ec;
        fs::remove_all(work, ec);
    }
    return result;
}

void PrintTable(const CampaignResult& result, std::ostream& out) {
    out << std::left << std::setw(18) << "tool" << std::right << std::setw(10) << "sessions" << std::setw(10)
        << "actions" << std::setw(10) << "stopped" << std::setw(10) << "findings" << std::setw(10) << "distinct"
        << "\n";
    // Running totals for the "all" row; distinct is summed per tool, so a fault kind found by two
    // tools counts twice.
    long long s = 0, a = 0, st = 0, f = 0, d = 0;
    for (const auto& c : result.counts) {
        out << std::left << std::setw(18) << c.tool << std::right << std::setw(10) << c.sessions << std::setw(10)
            << c.actions << std::setw(10) << c.stopped << std::setw(10) << c.findings << std::setw(10)
            << c.distinct.size() << "\n";
        s += c.sessions;
        a += c.actions;
        st += c.stopped;
        f += c.findings;
        d += static_cast<long long>(c.distinct.size());
    }
    out << std::left << std::setw(18) << "all" << std::right << std::setw(10) << s << std::setw(10) << a
        << std::setw(10) << st << std::setw(10) << f << std::setw(10) << d << "\n";
    // One block per kept fault, in the order the campaign found them.
    for (const auto& fault : result.faults) {
        out << "\n"
            << fault.tool << ": " << fault.finding.kind << ": " << fault.finding.key << "\n"
            << "    seen in " << fault.sessions << " session(s); " << fault.recorded << " actions -> " << fault.minimal
            << (fault.reproduced ? "" : " (not reproduced on replay)") << ": " << fault.scenario.string() << "\n";
    }
}

}  // namespace monkey
