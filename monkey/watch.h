// What makes a finding of the random explorer, watched while a session runs:
//
//   a send holding a non-finite number or one beyond what the host takes (±1e12);
//   a message or error box without Japanese text, or with the internal-error text;
//   one action that does not end (more sends or waits than any real action makes);
//   a survey file or workbook the tool saved that its reader refuses or reads
//   differently from what the tool holds.
//
// Sanitizer reports, crashes, exceptions that reach the top and sessions that run out
// of time are seen from outside, by the parent of the session's process.
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/headless/transcript.h"

namespace play {
class Session;
}

namespace monkey {

struct Finding {
    std::string kind;     // "send", "box", "endless", "survey", "workbook", "sanitizer", ...
    std::string key;      // what tells one fault from another of the same kind
    std::string example;  // the text that showed it
};

// The sends or waits one action may make before it counts as never ending.
inline constexpr long long kEventsPerAction = 200000;

// The number in a send that the host would not take: nullopt when every field is
// fine. Fields are the texts between Enters; a field of one to three numbers
// separated by commas is a number field; the text of a "-TEXT" command is not.
[[nodiscard]] std::optional<std::u16string> BadNumberInSend(const std::u16string& send);

// Whether a box text tells the user something in Japanese.
[[nodiscard]] bool HasJapanese(const std::u16string& text);

class Watch {
  public:
    using Report = std::function<void(const Finding&)>;
    Watch(play::Session& session, Report report);

    // Before each action (and once after the last): files saved since the last call
    // are read back.
    void BetweenActions();

  private:
    void OnEvent(const platform::headless::TranscriptEvent& event);
    void CheckSavedFile(const std::filesystem::path& file);
    [[nodiscard]] std::filesystem::path ReadableCopy(const std::filesystem::path& file,
                                                     const std::string& ext,
                                                     const std::string& bytes) const;
    void CheckSurvey(const std::filesystem::path& file);
    void CheckWorkbook(const std::filesystem::path& file);

    play::Session& session_;
    Report report_;
    long long eventsThisAction_ = 0;
    std::map<std::filesystem::path, std::string> seen_;  // file -> its bytes when last checked
};

}  // namespace monkey
