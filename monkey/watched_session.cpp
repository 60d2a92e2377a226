#include "monkey/watched_session.h"

#include <cstdio>
#include <fstream>

#include "monkey/pool.h"
#include "platform/text.h"
#include "play/session.h"

namespace monkey {

namespace fs = std::filesystem;

void PrepareSessionFolder(const fs::path& dir) {
    fs::remove_all(dir);
    fs::create_directories(dir / "root");
    for (const auto& f : SurveyFixtures()) {
        std::ofstream(dir / f.name, std::ios::binary) << f.bytes;
    }
}

Ending RunWatchedSession(const fs::path& dir,
                         const play::ToolRegistry& tools,
                         const NextAction& next,
                         const Watch::Report& report,
                         const fs::path& log) {
    std::ofstream out(log, std::ios::binary | std::ios::trunc);
    Ending ending = Ending::Done;
    try {
        play::Session session(dir / "root", dir, tools);
        Watch watch(session, report);
        try {
            session.Run([&]() -> std::optional<scenario::Action> {
                watch.BetweenActions();
                std::optional<scenario::Action> a = next(session.App());
                if (a) {
                    out << scenario::FormatAction(*a) << '\n';
                    out.flush();
                }
                return a;
            });
        } catch (const play::StopError& e) {
            // Why the session stopped, for the explorer's log.
            std::fputs(e.what(), stderr);
            ending = Ending::Stopped;
        }
        watch.BetweenActions();
    } catch (const std::exception& e) {
        report({"exception", "an exception reached the top", e.what()});
    } catch (...) {
        report({"exception", "an exception reached the top", "(not a std::exception)"});
    }
    return ending;
}

Outcome ReplayInChild(const fs::path& dir,
                      const play::ToolRegistry& tools,
                      const std::vector<scenario::Action>& actions,
                      int seconds) {
    PrepareSessionFolder(dir);
    return RunInChild(dir, seconds, [&](const Watch::Report& report) {
        size_t next = 0;
        return RunWatchedSession(
            dir, tools,
            [&](ui::Application*) -> std::optional<scenario::Action> {
                if (next >= actions.size()) {
                    return std::nullopt;
                }
                return actions[next++];
            },
            report, dir / "replay.scn");
    });
}

std::string ScenarioText(const std::vector<std::string>& comments, const std::vector<scenario::Action>& actions) {
    std::string text;
    for (const auto& c : comments) {
        text += "# " + c + "\n";
    }
    for (const auto& a : actions) {
        text += scenario::FormatAction(a) + "\n";
    }
    return text;
}

}  // namespace monkey
