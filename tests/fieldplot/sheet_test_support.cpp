/*
 * Reads back what the section's spreadsheet tests produce. SheetCalls reduces each "sheet" event
 * of a headless transcript to a short call string by picking members out of the event's JSON.
 * SmallSheet builds the three-column layout that both writers are tested on. ReadXlsx runs an
 * external Python script over a written file and returns the lines it prints.
 */
#include "sheet_test_support.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fieldplot_test {

namespace {

// The JSON text of a member ("path", "args", "value"); empty when absent.
std::string Member(const std::string& json, const std::string& name) {
    // The value starts right after the first occurrence of "name":. A string runs to its closing
    // quote, an array to its first ], and anything else to the next comma or brace. Quotes and
    // brackets stay in the result.
    const std::string key = "\"" + name + "\":";
    size_t at = json.find(key);
    if (at == std::string::npos) {
        return {};
    }
    at += key.size();
    size_t end = at;
    if (json[at] == '"') {
        end = json.find('"', at + 1) + 1;
    } else if (json[at] == '[') {
        end = json.find(']', at) + 1;
    } else {
        end = json.find_first_of(",}", at);
    }
    return json.substr(at, end - at);
}

std::string Unquote(const std::string& s) {
    return s.size() >= 2 && s.front() == '"' ? s.substr(1, s.size() - 2) : s;
}

}  // namespace

fieldplot::section::SheetLayout SmallSheet() {
    using fieldplot::section::SheetCell;
    fieldplot::section::SheetLayout sheet;
    sheet.columns = {{u"測点名", 8, u""}, {u"Ｘ座標", 12, u"0.000"}, {u"勾　配", 8, u""}};
    sheet.rows = {{SheetCell::Text(u"A1"), SheetCell::Number(12.346), SheetCell{}},
                  {SheetCell{}, SheetCell{}, SheetCell::Text(u"-3.0°")}};
    return sheet;
}

std::vector<std::string> SheetCalls(const std::vector<platform::headless::TranscriptEvent>& events) {
    std::vector<std::string> calls;
    for (const auto& e : events) {
        if (e.kind != "sheet") {
            continue;
        }
        const std::string op = Unquote(Member(e.json, "op"));
        if (op == "create") {
            calls.push_back("create " + Unquote(Member(e.json, "progid")));
            continue;
        }
        std::string path = Unquote(Member(e.json, "path"));
        // Only the part after the last dot of the path is kept, so a.b.Cells gives Cells. A path
        // with no dot is kept whole, since rfind gives npos and npos + 1 wraps to 0.
        std::string call = op + " " + path.substr(path.rfind('.') + 1);
        const std::string args = Member(e.json, "args");
        if (!args.empty()) {
            // Dropping the first and last character of the array text turns [2,1] into (2,1).
            call += "(" + args.substr(1, args.size() - 2) + ")";
        }
        const std::string value = Member(e.json, "value");
        if (!value.empty()) {
            call += " " + value;
        }
        calls.push_back(call);
    }
    return calls;
}

std::vector<std::string> ReadXlsx(const std::filesystem::path& file) {
    const std::filesystem::path out = file.string() + ".txt";
    // The script writes to the file's own path with .txt appended. A non-zero exit status gives an
    // empty result, and so does an output file that cannot be opened.
    const std::string command =
        "/usr/bin/python3 " KNDR_TEST_DATA "/../support/xlsx_dump.py '" + file.string() + "' '" + out.string() + "'";
    if (std::system(command.c_str()) != 0) {
        return {};
    }
    std::ifstream in(out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace fieldplot_test
