/*
 * Turns scenario text into a list of actions, one per line, and writes actions back as lines. A
 * table maps each verb to its argument layout, and both ParseScenario and FormatAction check
 * arguments against it. Escape and Unescape convert the escaped last argument of verbs that take a
 * TEXT or NAME. Every failure throws ScenarioError carrying the line number.
 */
#include "scenario/scenario.h"

#include <fstream>
#include <map>
#include <sstream>

#include "platform/text.h"

namespace scenario {

ScenarioError::ScenarioError(int line, const std::string& message)
    : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + message : message), line_(line) {}

namespace {

int HexValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// How an action's arguments are laid out: `fixed` single-blank separated words, then
// (when `rest`) one last argument that runs to the end of the line.
struct Shape {
    // Number of leading arguments, each split off at a single blank.
    int fixed;
    bool rest;
    bool restEscaped;  // the last argument is a TEXT or NAME
    // The last argument may be empty.
    bool restOptional;
};

const std::map<std::string, Shape>& Shapes() {
    static const std::map<std::string, Shape> shapes = {
        {"tool", {0, true, false, false}},     {"settings", {0, true, false, false}},
        {"cad", {0, true, true, false}},       {"pick", {0, true, false, false}},
        {"host", {1, true, false, false}},
        {"excel", {0, true, false, false}},
        {"select", {0, true, false, false}},   {"answer", {1, true, false, false}},
        {"menu", {0, true, true, false}},      {"click", {0, true, true, false}},
        {"focus", {0, true, true, false}},     {"type", {1, true, true, true}},
        {"set", {1, true, true, true}},        {"combo", {1, true, true, true}},
        {"cell", {3, true, true, true}},       {"resize", {2, false, false, false}},
        {"close", {0, false, false, false}},   {"dump", {0, true, true, false}},
        {"maximize", {0, false, false, false}},
        {"escape", {2, false, false, false}},
    };
    return shapes;
}

}  // namespace

std::u16string Unescape(const std::u16string& text, int line) {
    std::u16string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\') {
            out += text[i];
            continue;
        }
        if (i + 1 >= text.size()) {
            throw ScenarioError(line, "a lone \\ at the end of the line");
        }
        char16_t e = text[++i];
        switch (e) {
            case u'r': out += u'\r'; break;
            case u'b': out += u'\b'; break;
            case u't': out += u'\t'; break;
            case u'\\': out += u'\\'; break;
            case u'x':
            case u'u': {
                size_t digits = e == u'x' ? 2 : 4;
                unsigned v = 0;
                for (size_t k = 1; k <= digits; ++k) {
                    // The bounds check makes a truncated escape such as a final "\x4" throw
                    // instead of reading past the text.
                    int h = i + k < text.size() ? HexValue(text[i + k]) : -1;
                    if (h < 0) {
                        throw ScenarioError(line, std::string("\\") + static_cast<char>(e) + " needs " +
                                                      std::to_string(digits) + " hex digits");
                    }
                    v = v * 16 + static_cast<unsigned>(h);
                }
                out += static_cast<char16_t>(v);
                // Moves i onto the last hex digit; the loop's ++i then steps past it.
                i += digits;
                break;
            }
            default:
                throw ScenarioError(line, "unknown escape \\" + platform::ToUtf8(std::u16string(1, e)));
        }
    }
    return out;
}

std::u16string Escape(const std::u16string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    size_t keep = text.find_last_not_of(u' ');
    keep = keep == std::u16string::npos ? 0 : keep + 1;
    std::u16string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (c == u'\\') {
            out += u"\\\\";
        } else if (c == u'\r') {
            out += u"\\r";
        } else if (c == u'\b') {
            out += u"\\b";
        } else if (c == u'\t') {
            out += u"\\t";
        } else if (c < 0x20 || c == 0x7F || (c >= 0xD800 && c <= 0xDFFF) || c == 0xFEFF || (c == u' ' && i >= keep)) {
            out += u"\\u";
            // Four hex digits are written from the highest nibble down.
            for (int shift = 12; shift >= 0; shift -= 4) {
                out += static_cast<char16_t>(kHex[(c >> shift) & 0xF]);
            }
        } else {
            out += c;
        }
    }
    return out;
}

std::string FormatAction(const Action& action) {
    auto shape = Shapes().find(action.verb);
    if (shape == Shapes().end()) {
        throw ScenarioError(action.line, "unknown action \"" + action.verb + "\"");
    }
    const Shape& s = shape->second;
    // Example: "cell" has 3 fixed words plus a last argument, so it wants exactly 4.
    const size_t wanted = static_cast<size_t>(s.fixed) + (s.rest ? 1 : 0);
    if (action.args.size() != wanted) {
        throw ScenarioError(action.line, "\"" + action.verb + "\" takes " + std::to_string(wanted) + " arguments");
    }
    std::u16string line = platform::FromUtf8(action.verb);
    for (size_t k = 0; k < action.args.size(); ++k) {
        const std::u16string& arg = action.args[k];
        const bool last = s.rest && k + 1 == action.args.size();
        // A fixed word must be non-empty and hold no blank, CR or LF, because ParseScenario splits
        // at single blanks and lines.
        if (!last && (arg.empty() || arg.find_first_of(u" \r\n") != std::u16string::npos)) {
            throw ScenarioError(action.line, "an argument of \"" + action.verb + "\" must be one word");
        }
        // An unescaped last argument is copied verbatim, so a line break in it would split the
        // line.
        if (last && !s.restEscaped && arg.find_first_of(u"\r\n") != std::u16string::npos) {
            throw ScenarioError(action.line, "the last argument of \"" + action.verb + "\" must be one line");
        }
        line += u' ';
        line += last && s.restEscaped ? Escape(arg) : arg;
    }
    return platform::ToUtf8(line);
}

std::vector<Action> ParseScenario(const std::string& utf8Text) {
    std::vector<Action> actions;
    std::u16string all = platform::FromUtf8(utf8Text);
    if (!all.empty() && all.front() == u'\uFEFF') {
        all.erase(all.begin());
    }
    int lineNo = 0;
    size_t start = 0;
    // The <= lets the text after the final line feed, even empty, be read as a last line; start
    // then moves to size + 1 to end the loop.
    while (start <= all.size()) {
        size_t end = all.find(u'\n', start);
        std::u16string line = all.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start);
        start = end == std::u16string::npos ? all.size() + 1 : end + 1;
        ++lineNo;
        // Drops the CR of a CRLF line end.
        if (!line.empty() && line.back() == u'\r') {
            line.pop_back();
        }
        size_t first = line.find_first_not_of(u" \t");
        // Blank lines and lines starting with # after blanks or tabs are skipped, but lineNo still
        // counts them.
        if (first == std::u16string::npos || line[first] == u'#') {
            continue;
        }
        line = line.substr(first);
        Action action;
        action.line = lineNo;
        // Arguments are separated by exactly one blank: "type␣␣x" leaves an empty first word and
        // throws "needs more arguments".
        size_t sp = line.find(u' ');
        action.verb = platform::ToUtf8(line.substr(0, sp));
        std::u16string rest = sp == std::u16string::npos ? u"" : line.substr(sp + 1);
        auto shape = Shapes().find(action.verb);
        if (shape == Shapes().end()) {
            throw ScenarioError(lineNo, "unknown action \"" + action.verb + "\"");
        }
        const Shape& s = shape->second;
        for (int k = 0; k < s.fixed; ++k) {
            size_t blank = rest.find(u' ');
            std::u16string word = rest.substr(0, blank);
            if (word.empty()) {
                throw ScenarioError(lineNo, "\"" + action.verb + "\" needs more arguments");
            }
            action.args.push_back(word);
            rest = blank == std::u16string::npos ? u"" : rest.substr(blank + 1);
        }
        if (s.rest) {
            if (rest.empty() && !s.restOptional) {
                throw ScenarioError(lineNo, "\"" + action.verb + "\" needs an argument");
            }
            action.args.push_back(s.restEscaped ? Unescape(rest, lineNo) : rest);
        } else if (!rest.empty()) {
            throw ScenarioError(lineNo, "\"" + action.verb + "\" takes no further arguments");
        }
        actions.push_back(std::move(action));
    }
    return actions;
}

std::vector<Action> ReadScenario(const std::filesystem::path& file) {
    // Binary mode hands the bytes to ParseScenario unchanged, and ParseScenario strips CR itself.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw ScenarioError(0, "cannot read the scenario " + file.string());
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ParseScenario(ss.str());
}

}  // namespace scenario
