/*
 * Replays kept scenarios one after another, each parsed from its file and run through
 * ReplayInChild in a temporary folder that all of them share. Before a scenario runs, every survey
 * file that it names and that lies beside it must match the explorer's fixture byte for byte. A
 * parse error, a mismatch, a finding or an early stop each mark the run as failed, but the later
 * scenarios still run. Each scenario gets one printed line, and the folder is removed at the end.
 */
#include "monkey/replay.h"

#include <fstream>
#include <ostream>
#include <random>
#include <sstream>

#include "monkey/pool.h"
#include "monkey/watched_session.h"
#include "platform/text.h"

namespace monkey {

namespace fs = std::filesystem;

namespace {

// Whether an action names the survey file (an open or save dialog's answer).
bool Names(const std::vector<scenario::Action>& actions, const std::string& file) {
    const std::u16string name = platform::FromUtf8(file);
    for (const auto& a : actions) {
        for (const auto& arg : a.args) {
            // rfind(…, 0) == 0 is a starts-with test: an argument matches when it is the name
            // itself or the name followed by a space, so "monkey-long.sim" does not match
            // "monkey.sim".
            if (arg == name || arg.rfind(name + u" ", 0) == 0) {
                return true;
            }
        }
    }
    return false;
}

// The survey files a kept scenario opens, next to it, are the explorer's own, byte
// for byte: kndr-play opens those, the replay here opens fresh copies.
bool FixturesMatch(const fs::path& folder, const std::vector<scenario::Action>& actions, std::ostream& out) {
    bool ok = true;
    // Only fixtures the scenario names are compared. A missing file reads as no bytes, and since
    // no fixture is empty, it counts as a difference.
    for (const auto& f : SurveyFixtures()) {
        if (!Names(actions, f.name)) {
            continue;
        }
        std::ifstream in(folder / f.name, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        if (bytes.str() != f.bytes) {
            out << "kndr-monkey: " << (folder / f.name).string() << " differs from the explorer's survey file\n";
            ok = false;
        }
    }
    return ok;
}

}  // namespace

bool ReplayScenarios(const std::vector<fs::path>& scenarios, const play::ToolRegistry& tools, std::ostream& out) {
    bool all = true;
    // A random number in the folder name keeps parallel runs apart. This one folder serves every
    // scenario.
    const fs::path dir = fs::temp_directory_path() / ("kndr-monkey-replay-" + std::to_string(std::random_device{}()));
    for (const auto& file : scenarios) {
        std::vector<scenario::Action> actions;
        try {
            // A scenario that cannot be read is reported and skipped. It is never played.
            actions = scenario::ReadScenario(file);
        } catch (const scenario::ScenarioError& e) {
            out << file.string() << ": " << e.what() << "\n";
            all = false;
            continue;
        }
        // A fixture mismatch fails the run, but the scenario is still replayed, so its own outcome
        // is printed as well.
        if (!FixturesMatch(fs::absolute(file).parent_path(), actions, out)) {
            all = false;
        }
        Outcome o = ReplayInChild(dir, tools, actions, 0);
        if (o.finding) {
            out << file.string() << ": " << o.finding->kind << ": " << o.finding->key << "\n    " << o.finding->example
                << "\n";
            all = false;
        } else if (o.ending == Ending::Stopped) {
            out << file.string() << ": stopped before its end (an action could not be performed)\n";
            all = false;
        } else {
            out << file.string() << ": ran to its end, nothing found\n";
        }
    }
    // The error_code overload keeps a failed removal from throwing, so the result is still
    // returned.
    std::error_code ec;
    fs::remove_all(dir, ec);
    return all;
}

}  // namespace monkey
