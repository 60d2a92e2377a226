// Every text the programs show is explained in the help: each Japanese literal of the
// programs' sources (messages, busy texts, prompts on labels, file-dialog filters) is
// quoted, by its fixed parts, on the help page of the program that shows it, or it is
// on the reviewed list tests/data/help/not_in_help.tsv with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/help/message_scan.h"

namespace kndr_help {
namespace {

namespace fs = std::filesystem;

// All paths hang off the macro KNDR_SOURCE_DIR.
const fs::path kRoot = KNDR_SOURCE_DIR;
const fs::path kHelp = kRoot / "fieldplot" / "help";
const fs::path kList = kRoot / "tests" / "data" / "help" / "not_in_help.tsv";

// The source folders of the shipped programs and the page that explains each; the
// shared layers' texts may stand on any page.
struct Folder {
    const char* dir;
    const char* page;  // empty: any page
};
constexpr Folder kFolders[] = {
    {"fieldplot", "kandoria2025.html"},
    {"sansya", "sansya.html"},
    {"oudan", "oudan.html"},
    {"hataage", "hataage.html"},
    {"cadlink", ""},
    {"forms", ""},
    {"ui", ""},
    {"platform", ""},
};

// Reads the file as raw bytes, so line ends and UTF-8 pass through unchanged; a file that cannot
// be opened gives an empty string.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A shown text and where it comes from.
struct Shown {
    std::string file;  // relative to the source root, with "/"
    int line = 0;
    std::string text;
    std::string page;
};

// Collects every Japanese literal of each folder's .cpp and .h files, tagged with the folder's
// page; files are sorted so the report lists them in a stable order.
std::vector<Shown> ShownTexts() {
    std::vector<Shown> shown;
    for (const Folder& folder : kFolders) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder.dir)) {
            std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h")) {
                files.push_back(entry.path());
            }
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            // Paths are made relative with '/' separators, so path entries of the list match on
            // any platform.
            std::string relative = fs::relative(file, kRoot).generic_string();
            for (Literal& l : ScanLiterals(ReadText(file))) {
                shown.push_back({relative, l.line, std::move(l.text), folder.page});
            }
        }
    }
    return shown;
}

// Reads each .html directly in the help folder, not below it, and keeps its text without tags or
// blanks, keyed by file name such as "hataage.html".
std::map<std::string, std::string> SqueezedPages() {
    std::map<std::string, std::string> pages;
    for (const auto& entry : fs::directory_iterator(kHelp)) {
        if (entry.path().extension() == ".html") {
            pages[entry.path().filename().string()] = Squeezed(PageText(ReadText(entry.path())));
        }
    }
    return pages;
}

// The part is squeezed the same way as the pages, so a line wrap or spacing in the help never
// hides a quote; a named page absent from the folder counts as not quoting.
bool Quoted(const std::map<std::string, std::string>& pages, const std::string& page, const std::string& part) {
    std::string needle = Squeezed(part);
    if (!page.empty()) {
        auto it = pages.find(page);
        return it != pages.end() && it->second.find(needle) != std::string::npos;
    }
    return std::any_of(pages.begin(), pages.end(),
                       [&](const auto& p) { return p.second.find(needle) != std::string::npos; });
}

// Which entry of the list lets `s` go unquoted; null when none does.
const Exemption* ExemptionFor(const ExemptionList& list, const Shown& s) {
    for (const Exemption& e : list.entries) {
        // A path entry matches any file whose relative path starts with it, so "ui/" covers the
        // whole folder; a text entry needs the decoded text to be equal in full. The first
        // matching entry wins.
        if (e.kind == Exemption::Kind::Path ? s.file.rfind(e.what, 0) == 0 : e.what == s.text) {
            return &e;
        }
    }
    return nullptr;
}

// Writes carriage returns and line feeds as \r and \n, so a multi-line entry stays on one report
// line.
std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

// Checks that each folder yields at least one Japanese text, so the coverage test cannot pass with
// a folder scanned to nothing.
TEST(HelpCoverage, TheSourcesAndPagesAreThere) {
    std::vector<Shown> shown = ShownTexts();
    for (const Folder& folder : kFolders) {
        std::string prefix = std::string(folder.dir) + "/";
        EXPECT_TRUE(
            std::any_of(shown.begin(), shown.end(), [&](const Shown& s) { return s.file.rfind(prefix, 0) == 0; }))
            << "no Japanese text found under " << prefix << " — is KNDR_SOURCE_DIR right?";
        // Only the program folders name a page, and only that page is required to exist.
        if (*folder.page != 0) {
            EXPECT_TRUE(fs::exists(kHelp / folder.page)) << (kHelp / folder.page);
        }
    }
}

TEST(HelpCoverage, TheListIsWellFormed) {
    ExemptionList list = ReadExemptions(ReadText(kList));
    std::ostringstream faults;
    for (const std::string& f : list.faults) {
        faults << "  " << kList.generic_string() << " " << f << "\n";
    }
    EXPECT_TRUE(list.faults.empty()) << faults.str();
    // An unreadable list reads as empty, so an empty entry list is reported as unread.
    EXPECT_FALSE(list.entries.empty()) << kList << " could not be read";
}

TEST(HelpCoverage, EveryTextShownIsInTheHelp) {
    ExemptionList list = ReadExemptions(ReadText(kList));
    std::map<std::string, std::string> pages = SqueezedPages();
    std::ostringstream missing;
    int count = 0;
    for (const Shown& s : ShownTexts()) {
        if (ExemptionFor(list, s) != nullptr) {
            continue;
        }
        // Each fixed part is looked up on its own and counted separately, so one text can add
        // several lines to the report.
        for (const std::string& part : FixedParts(s.text)) {
            if (!Quoted(pages, s.page, part)) {
                ++count;
                missing << "  「" << part << "」  " << s.file << ":" << s.line << "  → "
                        << (s.page.empty() ? "any page" : s.page) << "\n";
            }
        }
    }
    EXPECT_EQ(count, 0) << "These texts the programs show are not in the help (fieldplot/help/). Quote each where the "
                           "help describes the action that shows it, with what to do about it; a text built from "
                           "parts is matched by each fixed part. A text that is no message for the user goes on "
                           "tests/data/help/not_in_help.tsv with its reason.\n"
                        << missing.str();
}

TEST(HelpCoverage, EveryEntryOfTheListIsStillNeeded) {
    ExemptionList list = ReadExemptions(ReadText(kList));
    std::vector<Shown> shown = ShownTexts();
    std::set<int> used;
    for (const Shown& s : shown) {
        if (const Exemption* e = ExemptionFor(list, s)) {
            // Entries are told apart by their line in the list, so two entries with the same text
            // are tracked separately, though only the first can ever match.
            used.insert(e->line);
        }
    }
    std::ostringstream stale;
    for (const Exemption& e : list.entries) {
        if (used.count(e.line) == 0) {
            stale << "  line " << e.line << ": " << OneLine(e.what) << "\n";
        }
    }
    EXPECT_TRUE(stale.str().empty()) << "Entries of " << kList.generic_string()
                                     << " that match no text of the sources any more (remove them):\n"
                                     << stale.str();
}

}  // namespace
}  // namespace kndr_help
