// kndr-monkey: the random explorer of the four tools' windows (see monkey/README.md).
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "monkey/campaign.h"
#include "monkey/replay.h"

namespace {

// Printed on every argument error, which then exits with 2.
constexpr char kUsage[] =
    "usage: kndr-monkey [--seconds S] [--sessions N] [--seed N] [--actions N] [--session-seconds S]\n"
    "                   [--shrink-budget N] [--tools A,B] [--out DIR] [--verbose]\n"
    "       kndr-monkey --replay SCENARIO...\n";

// Accepts only a whole decimal text with nothing after it and no minus sign: "12x" fails on the
// 'x', and an empty text fails because nothing was read.
bool Number(const char* text, long long& value) {
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return end != text && *end == '\0' && value >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    monkey::CampaignOptions options;
    options.out = "out/monkey";
    std::vector<std::filesystem::path> replays;
    bool replay = false;
    // Once --replay is seen, every later argument is taken as a scenario path, even one that
    // begins with "--".
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--replay") {
            replay = true;
            continue;
        }
        if (replay) {
            replays.emplace_back(arg);
            continue;
        }
        if (arg == "--verbose") {
            options.verbose = true;
            continue;
        }
        // --verbose is the only flag without a value, so any other flag given last is a usage
        // error.
        if (i + 1 >= argc) {
            std::cerr << kUsage;
            return 2;
        }
        const char* value = argv[++i];
        long long n = 0;
        // Parsed before the flag is known: --out and --tools take any text, while the numeric
        // flags below reject a value that fails.
        const bool isNumber = Number(value, n);
        if (arg == "--out") {
            options.out = value;
        } else if (arg == "--tools") {
            std::string list = value;
            size_t start = 0;
            // Splits on commas and drops empty names: "A,,B" gives A and B. The test start <= size
            // lets a trailing empty piece be read once, after which start passes the size and the
            // loop ends.
            while (start <= list.size()) {
                size_t comma = list.find(',', start);
                std::string name = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                if (!name.empty()) {
                    options.tools.push_back(name);
                }
                start = comma == std::string::npos ? list.size() + 1 : comma + 1;
            }
        } else if (!isNumber) {
            std::cerr << kUsage;
            return 2;
        } else if (arg == "--seconds") {
            options.seconds = static_cast<int>(n);
        } else if (arg == "--sessions") {
            options.sessions = static_cast<int>(n);
        } else if (arg == "--seed") {
            options.seed = static_cast<std::uint64_t>(n);
        } else if (arg == "--actions") {
            options.actions = static_cast<int>(n);
        } else if (arg == "--session-seconds") {
            options.sessionSeconds = static_cast<int>(n);
        } else if (arg == "--shrink-budget") {
            options.shrinkBudget = static_cast<int>(n);
        } else {
            std::cerr << kUsage;
            return 2;
        }
    }
    const play::ToolRegistry tools = play::BuiltInTools();
    // In replay mode the campaign options are parsed but not used. The exit code is 0 only when
    // every scenario passes.
    if (replay) {
        if (replays.empty()) {
            std::cerr << kUsage;
            return 2;
        }
        return monkey::ReplayScenarios(replays, tools, std::cout) ? 0 : 1;
    }
    // Each requested tool must match a registry entry's name. This is checked before any session
    // starts.
    for (const auto& name : options.tools) {
        bool known = false;
        for (const auto& t : tools) {
            known = known || t.name == name;
        }
        if (!known) {
            std::cerr << "kndr-monkey: unknown tool " << name << "\n" << kUsage;
            return 2;
        }
    }
    // With neither limit given, the campaign runs for 60 seconds.
    if (options.seconds <= 0 && options.sessions <= 0) {
        options.seconds = 60;
    }
    // When a session count is set, the header shows it in place of the seconds.
    std::cout << "kndr-monkey: seed " << options.seed << ", " << options.actions << " actions a session, "
              << (options.sessions > 0 ? std::to_string(options.sessions) + " sessions"
                                       : std::to_string(options.seconds) + " s")
              << "; findings in " << options.out.string() << "\n";
    std::cout.flush();
    monkey::CampaignResult result = monkey::RunCampaign(options, tools, std::cout);
    std::cout << "\n";
    monkey::PrintTable(result, std::cout);
    // Exits with 1 when the campaign found any fault.
    return result.faults.empty() ? 0 : 1;
}
