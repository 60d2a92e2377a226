/*
 * Reads the command line and the scenario, runs the scenario in a Session on a root folder, and
 * writes out what came of it. The transcript goes to a file or to standard output, while the
 * drawing and the tool's settings file go wherever --svg, --dxf and --ini-out point, even when the
 * run stopped early. When no root folder is given, a fresh one is made in the system temporary
 * directory and removed at the end. Status 2 marks an unreadable scenario or a stopped run; status
 * 1 marks an output that could not be written after an otherwise clean run.
 */
#include "play/runner.h"

#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "cadhost/export/dxf_writer.h"
#include "cadhost/export/svg_writer.h"
#include "play/session.h"

namespace play {

namespace fs = std::filesystem;

namespace {

constexpr char kUsage[] =
    "usage: kndr-play SCENARIO [--transcript FILE] [--svg FILE] [--dxf FILE] [--ini-out FILE] [--root DIR]\n";

// Tries random names until create_directory makes a new folder; it returns false for a name that
// already exists, which sends the loop round again.
fs::path FreshTemporaryFolder() {
    std::random_device rd;
    for (;;) {
        fs::path p = fs::temp_directory_path() / ("kndr-play-" + std::to_string(rd()));
        if (fs::create_directory(p)) {
            return p;
        }
    }
}

// The stream's state after the write shows whether either opening or writing failed; empty bytes
// still leave an empty file behind.
bool WriteFile(const fs::path& path, const std::string& bytes, std::ostream& err) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) {
        err << "kndr-play: cannot write " << path.string() << "\n";
        return false;
    }
    return true;
}

}  // namespace

std::optional<RunOptions> ParseArguments(int argc, const char* const* argv, std::ostream& err) {
    RunOptions o;
    bool haveScenario = false;
    // Options may come in any order, and a repeated option keeps its last value; a second plain
    // argument, an empty argument or any other argument starting with '-' is refused.
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument as the option's value and steps past it; an option at the very
        // end with no value makes the command line wrong.
        auto value = [&](std::optional<fs::path>& target) {
            if (i + 1 >= argc) {
                return false;
            }
            target = argv[++i];
            return true;
        };
        bool ok = true;
        if (arg == "--transcript") {
            ok = value(o.transcript);
        } else if (arg == "--svg") {
            ok = value(o.svg);
        } else if (arg == "--dxf") {
            ok = value(o.dxf);
        } else if (arg == "--ini-out") {
            ok = value(o.iniOut);
        } else if (arg == "--root") {
            ok = value(o.root);
        } else if (!arg.empty() && arg[0] != '-' && !haveScenario) {
            o.scenario = arg;
            haveScenario = true;
        } else {
            ok = false;
        }
        if (!ok) {
            err << kUsage;
            return std::nullopt;
        }
    }
    if (!haveScenario) {
        err << kUsage;
        return std::nullopt;
    }
    return o;
}

int RunScenario(const RunOptions& options, const ToolRegistry& tools, std::ostream& out, std::ostream& err) {
    std::vector<Action> actions;
    try {
        actions = scenario::ReadScenario(options.scenario);
    } catch (const ScenarioError& e) {
        err << "kndr-play: " << options.scenario.string() << ": " << e.what() << "\n";
        return 2;
    }
    // A root given with --root is kept after the run so its files can be looked at; only a fresh
    // temporary root is removed.
    bool temporary = !options.root.has_value();
    fs::path root = temporary ? FreshTemporaryFolder() : *options.root;
    fs::create_directories(root);
    int status = 0;
    {
        Session session(root, fs::absolute(options.scenario).parent_path(), tools);
        try {
            session.Run(actions);
        } catch (const ui::DriverError& e) {
            err << "kndr-play: " << options.scenario.string() << ": " << e.what() << "\n";
            status = 2;
        }
        // What happened up to a stop is still worth seeing.
        std::string transcript = session.Platform().transcript.Jsonl();
        if (options.transcript) {
            if (!WriteFile(*options.transcript, transcript, err)) {
                // A 2 from the run wins; an output failure turns only a clean run into 1.
                status = status ? status : 1;
            }
        } else {
            out << transcript;
        }
        const auto& drawing = session.Cad().Cad().GetDrawing();
        if (options.svg && !WriteFile(*options.svg, cadhost::exporting::WriteSvg(drawing), err)) {
            status = status ? status : 1;
        }
        if (options.dxf && !WriteFile(*options.dxf, cadhost::exporting::WriteDxf(drawing), err)) {
            status = status ? status : 1;
        }
        if (options.iniOut) {
            std::error_code ec;
            // When the run left no settings file, --ini-out still gets a file, just an empty one.
            if (fs::exists(session.SettingsPath())) {
                fs::copy_file(session.SettingsPath(), *options.iniOut, fs::copy_options::overwrite_existing, ec);
            } else {
                WriteFile(*options.iniOut, "", err);
            }
            if (ec) {
                err << "kndr-play: cannot write " << options.iniOut->string() << "\n";
                status = status ? status : 1;
            }
        }
    }
    if (temporary) {
        std::error_code ec;
        // Errors while removing the temporary folder are ignored and do not change the status.
        fs::remove_all(root, ec);
    }
    return status;
}

}  // namespace play
