// What makes a finding of the random explorer, watched while a session runs:
//
//   a send holding a non-finite number or one beyond what the host takes (±1e12);
//   a drawn text (of a "-TEXT" command) that reads NAN or INF: a number the tool
//   worked out that is not one;
//   a message or error box without Japanese text, or with the internal-error text;
//   one action that does not end (more sends or waits than any real action makes);
//   a survey file or workbook the tool saved that its reader refuses or reads
//   differently from what the tool holds;
//   "open": an action of the tool (not the explorer's own typing at the host's
//   command line) leaves a command open where the command line was idle before;
//   "stop": an action ended by a stop message ("中止しました。（N 件中 n 件）")
//   leaves the host's settings or the windows other than the same session without
//   that Esc leaves them (the session played again without it, settled.h);
//   "declined": an action whose question before a long drawing was answered No
//   sends anything after it.
//
// Sanitizer reports, crashes, exceptions that reach the top and sessions that run out
// of time are seen from outside, by the parent of the session's process.
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "monkey/settled.h"
#include "platform/headless/transcript.h"
#include "scenario/scenario.h"

namespace play {
class Session;
}

namespace monkey {

struct Finding {
    std::string kind;     // "send", "box", "endless", "survey", "workbook", "open", "stop", "declined", ...
    std::string key;      // what tells one fault from another of the same kind
    std::string example;  // the text that showed it
};

// The sends or waits one action may make before it counts as never ending.
inline constexpr long long kEventsPerAction = 200000;

// The number in a send that the host would not take: nullopt when every field is
// fine. Fields are the texts between Enters; a field of one to three numbers
// separated by commas is a number field; the text of a "-TEXT" command is not.
[[nodiscard]] std::optional<std::u16string> BadNumberInSend(const std::u16string& send);

// Whether a text reads as a number that is not finite, in any case: NAN, INF or
// INFINITY as a word of its own (a sign or a unit may stand round it: "-INF", "NANm2",
// "+INF°"; "Info" is a word of its own), or the runtime forms "1.#INF", "-1.#IND",
// "1.#QNAN".
[[nodiscard]] bool ReadsNonFinite(const std::u16string& text);
// The text of a "-TEXT" command in the send that ReadsNonFinite; nullopt for none.
[[nodiscard]] std::optional<std::u16string> NonFiniteDrawnText(const std::u16string& send);

// Whether a box text tells the user something in Japanese.
[[nodiscard]] bool HasJapanese(const std::u16string& text);

// "中止しました。（N 件中 n 件）": the box a long action shows when Esc stopped it.
[[nodiscard]] bool IsStopMessage(const std::u16string& text);
// "…（約 M 分かかります）。続けますか？": the question before a long action.
[[nodiscard]] bool IsLongActionQuestion(const std::u16string& text);

// The section window keeps its 表作成 button after a stopped table, so that the half
// drawn table can be drawn again: its state after that stop differs on purpose.
inline constexpr char16_t kSectionWindow[] = u"frmDanmen";
inline constexpr char16_t kSectionTableCaption[] = u"表作成";

class Watch {
  public:
    using Report = std::function<void(const Finding&)>;
    // Plays `actions` again in a fresh session and returns its settled state, the
    // controls of the window named `skipWindow` left out; nullopt where that cannot
    // be done (then a stop is not judged).
    using Replay = std::function<std::optional<Settled>(const std::vector<scenario::Action>& actions,
                                                        const std::u16string& skipWindow)>;
    Watch(play::Session& session, Report report, Replay replay = {});

    // Before each action (and once after the last): what the action before left is
    // judged, and files saved since the last call are read back.
    void BetweenActions();
    // The action about to be performed.
    void Performing(const scenario::Action& action);
    // The session could not perform its last action: what it left is no finding.
    void Abandon() { current_.reset(); }

  private:
    // The action being performed and what was seen of it so far.
    struct Current {
        std::string key;              // its window and what it acts on
        bool hostIdleBefore = false;  // the host ran with its command line idle
        bool typedAtHost = false;     // the explorer's own "cad" line
        bool oneAction = true;        // it starts no more than one action of the tool
        std::u16string skipWindow;    // a window whose state a stop may change
        bool stopped = false;         // a stop message ended it
        bool declined = false;        // a long action's question answered No
    };

    void OnEvent(const platform::headless::TranscriptEvent& event);
    void OnActionEvent(const platform::headless::TranscriptEvent& event);
    void JudgeAction();
    void CheckCommandLine(const Current& action);
    void CheckStop(const Current& action);
    void CheckSavedFiles();
    void CheckSavedFile(const std::filesystem::path& file);
    [[nodiscard]] std::filesystem::path ReadableCopy(const std::filesystem::path& file,
                                                     const std::string& ext,
                                                     const std::string& bytes) const;
    void CheckSurvey(const std::filesystem::path& file);
    void CheckWorkbook(const std::filesystem::path& file);

    play::Session& session_;
    Report report_;
    Replay replay_;
    std::vector<scenario::Action> actions_;  // performed so far, the current one last
    std::optional<Current> current_;
    long long eventsThisAction_ = 0;
    std::map<std::filesystem::path, std::string> seen_;  // file -> its bytes when last checked
};

}  // namespace monkey
