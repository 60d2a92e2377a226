/*
 * Runs one tool session action by action under a Watch, sending each finding to a report callback.
 * For each step, RunWatchedSession first calls BetweenActions, then asks the source for the next
 * action, logs it and announces it to the watch before the session performs it. BetweenActions
 * runs once more after the session ends. ReplayInChild feeds a fixed action list through the same
 * path in a child process, and ScenarioText turns actions back into scenario text.
 */
#include "monkey/watched_session.h"

#include <cstdio>
#include <fstream>

#include "monkey/pool.h"
#include "monkey/settled.h"
#include "platform/text.h"
#include "play/session.h"

namespace monkey {

namespace fs = std::filesystem;

void PrepareSessionFolder(const fs::path& dir) {
    // Removing the whole folder first means nothing from an earlier session is left beside the
    // fixtures.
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
    // The log is truncated so it holds only this session's actions, and each line is flushed
    // before its action runs, so an aborted process still leaves them.
    std::ofstream out(log, std::ios::binary | std::ios::trunc);
    Ending ending = Ending::Done;
    try {
        play::Session session(dir / "root", dir, tools);
        // A stopped action is compared with the same session played again without
        // its Esc, next to this one.
        const fs::path again = dir.parent_path() / (dir.filename().string() + "-again");
        Watch watch(session, report,
                    [&](const std::vector<scenario::Action>& actions, const std::u16string& skipWindow) {
                        return SettleAfter(again, dir, tools, actions, skipWindow);
                    });
        try {
            session.Run([&]() -> std::optional<scenario::Action> {
                watch.BetweenActions();
                std::optional<scenario::Action> a = next(session.App(), session.Platform().transcript.OutputCount());
                if (a) {
                    out << scenario::FormatAction(*a) << '\n';
                    out.flush();
                    watch.Performing(*a);
                }
                return a;
            });
        } catch (const play::StopError& e) {
            // Why the session stopped, for the explorer's log.
            std::fputs(e.what(), stderr);
            // The last action did not finish, so Abandon drops it and the final BetweenActions
            // judges nothing of it.
            watch.Abandon();
            ending = Ending::Stopped;
        }
        watch.BetweenActions();
    } catch (const std::exception& e) {
        // An exception that reaches here becomes a finding, and the ending stays Done.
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
        // Hands out the actions in order and ends the session with nullopt after the last; the app
        // and the output count are ignored.
        size_t next = 0;
        return RunWatchedSession(
            dir, tools,
            [&](ui::Application*, long long) -> std::optional<scenario::Action> {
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
