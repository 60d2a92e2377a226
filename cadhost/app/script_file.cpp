/*
 * Reads a scenario file with ReadScenario and walks its actions in order. LoadPicks turns pick and
 * select actions into queued answers on ScriptedPicks, and LoadTypedInput collects the text of cad
 * actions. Other verbs are passed over. A malformed argument throws ScenarioError carrying the
 * action's line.
 */
#include "cadhost/app/script_file.h"

#include "platform/conversion.h"
#include "platform/text.h"
#include "scenario/scenario.h"

namespace cadhost::app {

namespace {

using scenario::ScenarioError;

// Wraps the float parse so that the error names the scenario line and the text that failed.
double Number(const std::u16string& text, int line) {
    double v = 0;
    if (!platform::TryStrToFloat(text, v)) {
        throw ScenarioError(line, "\"" + platform::ToUtf8(text) + "\" is not a number");
    }
    return v;
}

void QueuePick(const scenario::Action& a, core::ScriptedPicks& picks) {
    const std::u16string& arg = a.args.at(0);
    if (arg == u"cancel") {
        picks.QueueCancel();
        return;
    }
    // The text is split at the first comma: "10,-2.5" queues the point (10, -2.5), while "10 -2.5"
    // throws.
    std::size_t comma = arg.find(u',');
    if (comma == std::u16string::npos) {
        throw ScenarioError(a.line, "a pick is X,Y or cancel");
    }
    picks.QueuePoint(Number(arg.substr(0, comma), a.line), Number(arg.substr(comma + 1), a.line));
}

void QueueSelection(const scenario::Action& a, core::ScriptedPicks& picks) {
    std::vector<int> numbers;
    const std::u16string& arg = a.args.at(0);
    std::size_t i = 0;
    // The text is split on single spaces. Runs of spaces give empty pieces, which the j > i test
    // skips, so "3  7 " yields 3 and 7.
    while (i < arg.size()) {
        std::size_t j = arg.find(u' ', i);
        if (j == std::u16string::npos) {
            j = arg.size();
        }
        if (j > i) {
            int n = 0;
            if (!platform::TryStrToInt(arg.substr(i, j - i), n)) {
                throw ScenarioError(a.line, "\"" + platform::ToUtf8(arg.substr(i, j - i)) + "\" is not a whole number");
            }
            numbers.push_back(n);
        }
        i = j + 1;
    }
    // A select made only of spaces is rejected instead of queueing an empty selection.
    if (numbers.empty()) {
        throw ScenarioError(a.line, "\"select\" needs entity numbers");
    }
    picks.QueueSelection(std::move(numbers));
}

}  // namespace

void LoadPicks(const std::filesystem::path& file, core::ScriptedPicks& picks) {
    for (const scenario::Action& a : scenario::ReadScenario(file)) {
        if (a.verb == "pick") {
            QueuePick(a, picks);
        } else if (a.verb == "select") {
            QueueSelection(a, picks);
        }
    }
}

// "cad on" and "cad off" start and stop the host; only typed text is kept.
std::vector<std::u16string> LoadTypedInput(const std::filesystem::path& file) {
    std::vector<std::u16string> typed;
    for (const scenario::Action& a : scenario::ReadScenario(file)) {
        // Only the first argument of a cad action is kept.
        if (a.verb == "cad" && a.args.at(0) != u"on" && a.args.at(0) != u"off") {
            typed.push_back(a.args.at(0));
        }
    }
    return typed;
}

}  // namespace cadhost::app
