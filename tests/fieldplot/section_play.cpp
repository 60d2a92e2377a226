/*
 * Runs Kandoria2025 headless for the section tests and reads back what it did. Play writes the
 * survey file into the tool's C:\data through the session's path map. It then builds a scenario:
 * optional start settings, the tool, optionally the route opened through an answered open dialog,
 * and finally the test's lines. It runs that scenario in a play::Session and copies out the
 * transcript, the host's current CAD settings and the settings file while the session still
 * exists, then removes the test folder. The SectionPlay readers search that transcript: State
 * keeps the last state event naming a control, and Member cuts one member out of it.
 */
#include "tests/fieldplot/section_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "fieldplot/kandoria2025_tool.h"
#include "main_session.h"
#include "platform/text.h"
#include "play/session.h"
#include "scenario/scenario.h"
#include "tests/support/trace.h"

namespace fieldplot_test {

namespace fs = std::filesystem;

std::vector<std::u16string> SectionPlay::Trace() const {
    return kndr_test::SendsAndWaits(transcript);
}

std::string SectionPlay::State(const std::string& name) const {
    std::string found;
    // Every match overwrites the last one, so the last dump of the control wins.
    for (const auto& e : transcript.Events()) {
        if (e.kind == "state" && e.json.find("\"name\":\"" + name + "\"") != std::string::npos) {
            found = e.json;
        }
    }
    return found;
}

// A member of the state event is the last one but one of its line: up to the closing brace.
std::string SectionPlay::Member(const std::string& control, const std::string& member) const {
    const std::string state = State(control);
    const size_t at = state.find("\"" + member + "\":");
    // The value starts after `"name":` (quote, name, quote, colon: size + 3) and ends one
    // character before the end, dropping the closing brace. With `{"name":"g","cells":[1]}` and
    // "cells", the result is `[1]`. The member must therefore be the last in the line.
    return at == std::string::npos ? "" : state.substr(at + member.size() + 3, state.size() - at - member.size() - 4);
}

// Compares whole send texts, so a send that merely contains `text` does not count.
bool SectionPlay::Sent(const std::u16string& text) const {
    std::vector<std::u16string> sends = Sends();
    return std::find(sends.begin(), sends.end(), text) != sends.end();
}

namespace {

// A survey file as the tool sees it: a name under C:\data and the bytes written there.
struct Route {
    std::string name;
    std::string bytes;
};

SectionPlay Play(const Route& file,
                 const std::string& lines,
                 bool openRoute,
                 const std::string& settings,
                 bool mayStop) {
    fs::path root = TestRoot();
    // The route lies on the tool's own drive C: below the session's root. A path into
    // the test's folder would carry the host's drive letter under Windows, which the
    // headless platform maps below its root too.
    const fs::path sessionRoot = root / "session";
    const std::string toolPath = "C:\\data\\" + file.name;
    // The tool's C:\data\name is mapped to its host path below sessionRoot.
    const fs::path route = platform::headless::PathMap(sessionRoot).ToHost(platform::FromUtf8(toolPath));
    fs::create_directories(route.parent_path());
    // Binary mode writes the bytes unchanged, line endings included.
    std::ofstream(route, std::ios::binary) << file.bytes;
    std::string scenario;
    if (!settings.empty()) {
        std::ofstream(root / "start.ini", std::ios::binary) << settings;
        scenario += "settings start.ini\n";
    }
    scenario += "tool Kandoria2025\n";
    if (openRoute) {
        // The answer is queued before the menu opens the dialog, so the dialog finds it waiting.
        scenario += "answer open " + toolPath + "\nmenu 開く(&O)\n";
    }
    scenario += lines;
    play::ToolRegistry tools{{"Kandoria2025", [](ui::Application& app) { fieldplot::StartTool(app); }}};
    SectionPlay result;
    {
        play::Session session(sessionRoot, root, tools);
        try {
            session.Run(scenario::ParseScenario(scenario));
        } catch (const std::exception& e) {
            result.stopped = e.what();
            if (!mayStop) {
                ADD_FAILURE() << "the scenario stopped: " << e.what();
            }
        }
        result.transcript = session.Platform().transcript;
        result.cad = session.Cad().Cad().GetDrawing().Current();
        std::ifstream in(session.SettingsPath(), std::ios::binary);
        result.ini.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The error_code overload keeps a failed removal from throwing.
    std::error_code ec;
    fs::remove_all(root, ec);
    return result;
}

}  // namespace

// The route is kSectionRoute, saved as route.csv.
SectionPlay PlaySection(const std::string& lines, bool openRoute, const std::string& settings, bool mayStop) {
    return Play({"route.csv", kSectionRoute}, lines, openRoute, settings, mayStop);
}

// Always opens the file, with no start settings, and any stop fails the test.
SectionPlay PlaySectionOn(const std::string& name, const std::string& bytes, const std::string& lines) {
    return Play({name, bytes}, lines, true, {}, false);
}

}  // namespace fieldplot_test
