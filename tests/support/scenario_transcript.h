// A scenario file played headless as kndr-play plays it, and its transcript read
// back event by event, for tests that assert on what the user and the CAD saw.
#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "play/runner.h"

namespace kndr_test {

// One line of the transcript: its kind ("send", "message", "state", ...) and the
// line as written (JSON, strings escaped as there: "\r" is the two characters).
struct PlayedEvent {
    std::string kind;
    std::string json;

    [[nodiscard]] bool Has(const std::string& piece) const { return json.find(piece) != std::string::npos; }
};

// Plays `scenario` with `tools`: the session's C:\ lies below root/session, the
// settings file at the end goes to root/out.ini. The transcript as written; the run
// must end (status 0).
inline std::string PlayScenarioTranscript(const std::filesystem::path& scenario,
                                          const std::filesystem::path& root,
                                          const play::ToolRegistry& tools) {
    play::RunOptions options;
    options.scenario = scenario;
    options.transcript = root / "transcript.jsonl";
    options.iniOut = root / "out.ini";
    options.root = root / "session";
    std::filesystem::create_directories(*options.root);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(play::RunScenario(options, tools, out, err), 0) << err.str();
    std::ifstream in(*options.transcript, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The same, every event in order.
inline std::vector<PlayedEvent> PlayScenarioEvents(const std::filesystem::path& scenario,
                                                   const std::filesystem::path& root,
                                                   const play::ToolRegistry& tools) {
    std::vector<PlayedEvent> events;
    std::istringstream in(PlayScenarioTranscript(scenario, root, tools));
    for (std::string line; std::getline(in, line);) {
        const std::string head = "{\"ev\":\"";
        const size_t end = line.find('"', head.size());
        if (line.rfind(head, 0) == 0 && end != std::string::npos) {
            events.push_back({line.substr(head.size(), end - head.size()), line});
        }
    }
    return events;
}

// The events of one kind, in order.
inline std::vector<PlayedEvent> OfKind(const std::vector<PlayedEvent>& events, const std::string& kind) {
    std::vector<PlayedEvent> found;
    for (const PlayedEvent& e : events) {
        if (e.kind == kind) {
            found.push_back(e);
        }
    }
    return found;
}

}  // namespace kndr_test
