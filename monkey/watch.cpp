#include "monkey/watch.h"

#include <unistd.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "fieldplot/main/main_form.h"
#include "fieldplot/section/danmen_form.h"
#include "fieldplot/section/section_sheet.h"
#include "fieldplot/survey/survey_files.h"
#include "platform/conversion.h"
#include "platform/text.h"
#include "play/session.h"

namespace monkey {

namespace fs = std::filesystem;
using platform::ToUtf8;

namespace {

constexpr double kHostLimit = 1e12;
constexpr char16_t kInternalError[] = u"内部エラー";

std::vector<std::u16string> Split(const std::u16string& text, char16_t separator) {
    std::vector<std::u16string> parts;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start));
        if (end == std::u16string::npos) {
            return parts;
        }
        start = end + 1;
    }
}

bool IsNumberChar(char16_t c) {
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'+' || c == u'E' || c == u'e';
}

// A number as the host reads one: digits with a point and an exponent, or the
// words a formatter makes of a non-finite value.
std::optional<double> HostNumber(const std::u16string& text) {
    std::u16string t = text;
    while (!t.empty() && t.front() == u' ') {
        t.erase(t.begin());
    }
    while (!t.empty() && t.back() == u' ') {
        t.pop_back();
    }
    if (t.empty()) {
        return std::nullopt;
    }
    std::u16string upper;
    for (char16_t c : t) {
        upper += (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
    }
    for (const char16_t* word : {u"NAN", u"-NAN", u"INF", u"-INF", u"INFINITY", u"-INFINITY", u"1.#INF", u"-1.#INF",
                                 u"1.#QNAN", u"-1.#QNAN", u"-1.#IND"}) {
        if (upper == word) {
            return std::nan("");
        }
    }
    bool digit = false;
    for (char16_t c : t) {
        if (!IsNumberChar(c)) {
            return std::nullopt;
        }
        digit = digit || (c >= u'0' && c <= u'9');
    }
    if (!digit) {
        return std::nullopt;
    }
    double v = 0;
    if (!platform::TryStrToFloat(t, v)) {
        return std::nullopt;
    }
    return v;
}

std::u16string Upper(std::u16string text) {
    for (char16_t& c : text) {
        c = (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
    }
    return text;
}

// The index of the text of a "-TEXT" command at field i (the command, the
// justification option, the point, height, angle, then the text); nullopt where field
// i begins no such command. The index may lie beyond the fields of a send cut short.
std::optional<size_t> TextFieldOf(const std::vector<std::u16string>& fields, size_t i) {
    const std::u16string f = Upper(fields[i]);
    if (f != u"-TEXT" && f != u"_TEXT" && f != u"TEXT") {
        return std::nullopt;
    }
    return i + 5 < fields.size() && fields[i + 1] == u"J" ? i + 6 : i + 4;
}

bool IsAsciiLetter(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

}  // namespace

// Read by its runs of ASCII letters: a run is a word of its own, and a unit "m" right
// after the number ("NANm2") belongs to the number.
bool ReadsNonFinite(const std::u16string& text) {
    const std::u16string upper = Upper(text);
    for (size_t at = 0; at < upper.size();) {
        if (!IsAsciiLetter(upper[at])) {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < upper.size() && IsAsciiLetter(upper[end])) {
            ++end;
        }
        std::u16string_view run(upper.data() + at, end - at);
        if (run.size() > 3 && run.back() == u'M') {
            run.remove_suffix(1);
        }
        const bool afterHash = at > 0 && upper[at - 1] == u'#';
        if (run == u"NAN" || run == u"INF" || run == u"INFINITY" ||
            (afterHash && (run == u"IND" || run == u"QNAN" || run == u"SNAN"))) {
            return true;
        }
        at = end;
    }
    return false;
}

std::optional<std::u16string> NonFiniteDrawnText(const std::u16string& send) {
    const std::vector<std::u16string> fields = Split(send, u'\r');
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::optional<size_t> text = TextFieldOf(fields, i);
        if (text && *text < fields.size() && ReadsNonFinite(fields[*text])) {
            return fields[*text];
        }
    }
    return std::nullopt;
}

std::optional<std::u16string> BadNumberInSend(const std::u16string& send) {
    std::vector<std::u16string> fields = Split(send, u'\r');
    // The text of a "-TEXT" command is what the user wrote or the tool worked out (its
    // own check: NonFiniteDrawnText), and CELTYPE's value is a linetype's name (the
    // user may type any): neither is a number the host reads.
    size_t skip = fields.size();
    for (size_t i = 0; i < fields.size(); ++i) {
        if (const std::optional<size_t> text = TextFieldOf(fields, i)) {
            skip = *text;
        } else if (Upper(fields[i]) == u"CELTYPE") {
            skip = i + 1;
        }
        if (i == skip) {
            continue;
        }
        std::vector<std::u16string> parts = Split(fields[i], u',');
        if (parts.size() > 3) {
            continue;
        }
        for (const auto& part : parts) {
            std::optional<double> v = HostNumber(part);
            if (v && (!std::isfinite(*v) || std::fabs(*v) > kHostLimit)) {
                return fields[i];
            }
        }
    }
    return std::nullopt;
}

bool HasJapanese(const std::u16string& text) {
    for (char16_t c : text) {
        if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF01 && c <= 0xFF9F)) {
            return true;
        }
    }
    return false;
}

Watch::Watch(play::Session& session, Report report, Replay replay)
    : session_(session), report_(std::move(report)), replay_(std::move(replay)) {
    session_.Platform().transcript.OnEvent = [this](const platform::headless::TranscriptEvent& e) { OnEvent(e); };
    // The files the session starts with are the fixtures, not something the tool saved.
    const fs::path root = session_.Platform().paths.Root().parent_path();
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(root, ec)) {
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            seen_[entry.path()] = bytes.str();
        }
    }
}

void Watch::OnEvent(const platform::headless::TranscriptEvent& e) {
    if (e.kind == "send" || e.kind == "wait" || e.kind == "wait-ready" || e.kind == "post") {
        if (++eventsThisAction_ > kEventsPerAction) {
            report_({"endless", "more than " + std::to_string(kEventsPerAction) + " sends and waits in one action",
                     ToUtf8(e.text.substr(0, 200))});
        }
    }
    if (e.kind == "send") {
        if (auto bad = BadNumberInSend(e.text)) {
            std::u16string command = e.text.substr(0, e.text.find(u'\r'));
            report_({"send", "a number the host does not take in " + ToUtf8(command), ToUtf8(e.text.substr(0, 300))});
        }
        if (NonFiniteDrawnText(e.text)) {
            report_({"text", "a drawn text that reads NAN or INF", ToUtf8(e.text.substr(0, 300))});
        }
    }
    OnActionEvent(e);
    if (e.kind == "message" || e.kind == "error") {
        if (!HasJapanese(e.text)) {
            report_({"box", "a box without Japanese text", ToUtf8(e.text.substr(0, 300))});
        }
        if (e.text.find(kInternalError) != std::u16string::npos) {
            report_({"box", "the internal-error box", ToUtf8(e.text.substr(0, 300))});
        }
    }
}

void Watch::BetweenActions() {
    eventsThisAction_ = 0;
    JudgeAction();
    CheckSavedFiles();
}

void Watch::CheckSavedFiles() {
    const fs::path root = session_.Platform().paths.Root().parent_path();
    std::error_code ec;
    std::vector<fs::path> changed;
    for (const auto& entry : fs::recursive_directory_iterator(root, ec)) {
        if (!entry.is_regular_file(ec)) {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        auto it = seen_.find(entry.path());
        if (it == seen_.end() || it->second != bytes.str()) {
            seen_[entry.path()] = bytes.str();
            changed.push_back(entry.path());
        }
    }
    for (const auto& file : changed) {
        CheckSavedFile(file);
    }
}

void Watch::CheckSavedFile(const fs::path& file) {
    const std::string& bytes = seen_[file];
    std::string ext = file.extension().string();
    for (char& c : ext) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (bytes.rfind("PK\x03\x04", 0) == 0) {
        CheckWorkbook(file);
    } else if (ext == ".sim" || ext == ".csv" || ext == ".dat") {
        CheckSurvey(ReadableCopy(file, ext, bytes));
    }
}

// "名前を付けて保存" writes the form of the chosen filter whatever extension is typed
// (a comma file may be named .sim), and the reader goes by the extension: such a file
// is read back from a copy named for the form it holds.
fs::path Watch::ReadableCopy(const fs::path& file, const std::string& ext, const std::string& bytes) const {
    const bool sima = bytes.rfind("G00,", 0) == 0;
    if (sima == (ext == ".sim")) {
        return file;
    }
    const fs::path copy =
        fs::temp_directory_path() /
        ("kndr-monkey-" + std::to_string(static_cast<long long>(getpid())) + (sima ? ".sim" : ".csv"));
    std::ofstream(copy, std::ios::binary | std::ios::trunc) << bytes;
    return copy;
}

// The file the main window saved reads back as the stations it holds: the same
// names, coordinates to their six decimals, heights to their three, stations without
// height as such. The empty records written for gaps are left out on both sides.
void Watch::CheckSurvey(const fs::path& file) {
    ui::Application* app = session_.App();
    auto* main = app != nullptr ? dynamic_cast<fieldplot::TfrmMain*>(app->MainForm()) : nullptr;
    if (main == nullptr) {
        return;
    }
    fieldplot::SurveyList read;
    try {
        fieldplot::LoadSurveyFile(session_.Platform().files, session_.Platform().codePage,
                                  platform::FromUtf8(file.string()), read);
    } catch (const std::exception& e) {
        report_({"survey", "a saved survey file its reader refuses", e.what()});
        return;
    }
    auto stations = [](const fieldplot::SurveyList& list, bool dropBlank) {
        std::vector<const fieldplot::SurveyPoint*> out;
        for (int i = 1; i <= list.Count(); ++i) {
            const auto& p = list[i];
            if (!p.IsStation()) {
                continue;
            }
            if (dropBlank && p.Name.empty() && p.X == 0 && p.Y == 0 && (p.Z == 0 || p.NoHeight)) {
                continue;
            }
            out.push_back(&p);
        }
        return out;
    };
    // A list read from a file the tool saved holds its gaps as such empty records.
    const auto saved = stations(main->SurveyList, true);
    const auto back = stations(read, true);
    auto close = [](double a, double b, double half) { return std::fabs(a - b) <= half * 1.02 + 1e-15 * std::fabs(a); };
    for (size_t i = 0; i < saved.size() && i < back.size(); ++i) {
        const auto& s = *saved[i];
        const auto& r = *back[i];
        if (s.Name != r.Name || !close(s.X, r.X, 5e-7) || !close(s.Y, r.Y, 5e-7) || s.NoHeight != r.NoHeight ||
            (s.HasHeight() && !close(s.Z, r.Z, 5e-4))) {
            report_({"survey", "a saved survey file reads back differently",
                     "station " + std::to_string(i + 1) + " \"" + ToUtf8(s.Name) + "\" reads as \"" + ToUtf8(r.Name) +
                         "\""});
            return;
        }
    }
    if (saved.size() != back.size()) {
        report_({"survey", "a saved survey file reads back differently",
                 std::to_string(saved.size()) + " stations saved, " + std::to_string(back.size()) + " read back"});
    }
}

// The workbook of the section export, read by the common reader of the format
// (openpyxl, where it is installed), holds the sheet the section window made: the
// headers, then every row's numbers and texts.
void Watch::CheckWorkbook(const fs::path& file) {
    ui::Application* app = session_.App();
    if (app == nullptr || std::system("python3 -c 'import openpyxl' >/dev/null 2>&1") != 0) {
        return;
    }
    fieldplot::section::TfrmDanmen* danmen = nullptr;
    for (ui::Form* form : app->Forms()) {
        if (auto* d = dynamic_cast<fieldplot::section::TfrmDanmen*>(form)) {
            danmen = d;
        }
    }
    if (danmen == nullptr) {
        return;
    }
    const auto sheet =
        fieldplot::section::MakeSectionSheet(danmen->Session().SectionKind, danmen->Rows, danmen->Results);
    const fs::path out = file.parent_path() / (file.filename().string() + ".cells");
    const std::string command =
        "python3 -c 'import openpyxl,sys\n"
        "s=openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
        "o=open(sys.argv[2],\"w\",encoding=\"utf-8\")\n"
        "for row in s.iter_rows():\n"
        "  for c in row:\n"
        "    v=c.value\n"
        "    o.write(\"%d\\t%d\\t%s\\t%s\\n\"%(c.row,c.column,\"n\" if isinstance(v,(int,float)) else "
        "(\"-\" if v is None else \"t\"),repr(float(v)) if isinstance(v,(int,float)) else (\"\" if v is None else "
        "str(v).replace(\"\\n\",\"\\\\n\"))))\n"
        "' '" +
        file.string() + "' '" + out.string() + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) {
        report_({"workbook", "a saved workbook its reader refuses", file.filename().string()});
        return;
    }
    std::ifstream in(out);
    std::string line;
    std::map<std::pair<int, int>, std::pair<char, std::string>> cells;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string row, col, kind, value;
        std::getline(fields, row, '\t');
        std::getline(fields, col, '\t');
        std::getline(fields, kind, '\t');
        std::getline(fields, value);
        cells[{std::atoi(row.c_str()), std::atoi(col.c_str())}] = {kind.empty() ? '-' : kind[0], value};
    }
    fs::remove(out);
    auto differs = [&](int row, int col, const fieldplot::section::SheetCell& want) {
        auto it = cells.find({row, col});
        const char kind = it == cells.end() ? '-' : it->second.first;
        const std::string value = it == cells.end() ? std::string() : it->second.second;
        switch (want.kind) {
            case fieldplot::section::SheetCell::Kind::Empty:
                return kind != '-';
            case fieldplot::section::SheetCell::Kind::Number:
                return kind != 'n' || std::strtod(value.c_str(), nullptr) != want.number;
            case fieldplot::section::SheetCell::Kind::Text:
                return kind != 't' || value != ToUtf8(want.text);
        }
        return true;
    };
    for (size_t c = 0; c < sheet.columns.size(); ++c) {
        if (differs(1, static_cast<int>(c) + 1, fieldplot::section::SheetCell::Text(sheet.columns[c].header))) {
            report_({"workbook", "a saved workbook reads back differently", "header " + std::to_string(c + 1)});
            return;
        }
    }
    for (size_t r = 0; r < sheet.rows.size(); ++r) {
        for (size_t c = 0; c < sheet.rows[r].size(); ++c) {
            if (differs(static_cast<int>(r) + 2, static_cast<int>(c) + 1, sheet.rows[r][c])) {
                report_({"workbook", "a saved workbook reads back differently",
                         "row " + std::to_string(r + 2) + " column " + std::to_string(c + 1)});
                return;
            }
        }
    }
}

}  // namespace monkey
