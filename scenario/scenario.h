// The scenario format: one action per line, read into a list of actions. It is
// read by the headless runner (kndr-play), by the stand-in host for its scripted
// picks and by the end-to-end driver, so it sits below all three.
#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace scenario {

struct Action {
    int line = 0;              // 1-based line in the scenario file
    std::string verb;          // "tool", "click", "answer", ...
    std::vector<std::u16string> args;
};

// A scenario that cannot be read: names the file and line.
class ScenarioError : public std::runtime_error {
public:
    ScenarioError(int line, const std::string& message);
    [[nodiscard]] int Line() const { return line_; }

private:
    int line_;
};

// The escapes of a TEXT or NAME argument: \r \b \t \\ \xHH \uHHHH.
[[nodiscard]] std::u16string Unescape(const std::u16string& text, int line);

[[nodiscard]] std::vector<Action> ParseScenario(const std::string& utf8Text);

// The inverse of Unescape for a TEXT or NAME: what cannot stand as itself on a line
// (controls, a backslash, blanks at the end) written as an escape.
[[nodiscard]] std::u16string Escape(const std::u16string& text);
// One action as a scenario line (UTF-8, no line end), read back by ParseScenario as
// the same verb and arguments. Throws ScenarioError for an unknown verb or arguments
// that the line cannot hold.
[[nodiscard]] std::string FormatAction(const Action& action);

[[nodiscard]] std::vector<Action> ReadScenario(const std::filesystem::path& file);

}  // namespace scenario
