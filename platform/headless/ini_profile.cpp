// The profile file on disk, with the system's reading and writing rules.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/cp932.h"
#include "platform/headless/services.h"
#include "platform/text.h"

namespace platform::headless {

namespace fs = std::filesystem;

namespace {

// Records how the file's bytes were stored. Load sets it and Save writes the same form back, so
// rewriting a file keeps its encoding.
enum class IniEncoding { Cp932, Utf16, Utf8 };

struct IniText {
    IniEncoding encoding = IniEncoding::Cp932;
    std::vector<std::u16string> lines;
};

// Lower-cases only A to Z. Other letters keep their case, so names match without regard to case
// only in the ASCII range.
std::u16string Lower(std::u16string_view s) {
    std::u16string out(s);
    for (char16_t& c : out) {
        if (c >= u'A' && c <= u'Z') {
            c = static_cast<char16_t>(c - u'A' + u'a');
        }
    }
    return out;
}

// A missing or unreadable file gives no lines and the Cp932 encoding, so a first WriteString
// creates the file in that code page.
IniText Load(const fs::path& path) {
    IniText ini;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return ini;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string bytes = ss.str();
    std::u16string text;
    // Checks for a UTF-16 little-endian byte-order mark. Each pair of bytes after it is one code
    // unit, low byte first, and an odd last byte is dropped.
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xFE) {
        ini.encoding = IniEncoding::Utf16;
        for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
            text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                          (static_cast<unsigned char>(bytes[i + 1]) << 8));
        }
    } else if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        // A UTF-8 byte-order mark is skipped before decoding and written again by Save.
        ini.encoding = IniEncoding::Utf8;
        text = FromUtf8(std::string_view(bytes).substr(3));
    } else {
        // Without a byte-order mark, the bytes are read as the system code page.
        text = DecodeCp932(bytes);
    }
    // Splits on LF and drops one CR before it. Text "a\r\nb\r\n" gives "a" and "b" with no empty
    // last line, because the loop stops once start reaches the end.
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(u'\n', start);
        std::u16string line = text.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start);
        if (!line.empty() && line.back() == u'\r') {
            line.pop_back();
        }
        ini.lines.push_back(std::move(line));
        if (end == std::u16string::npos) {
            break;
        }
        start = end + 1;
    }
    return ini;
}

// Every line, the last one included, gets CRLF, so a file that is loaded and saved again keeps the
// same lines.
bool Save(const fs::path& path, const IniText& ini) {
    std::u16string text;
    for (const auto& line : ini.lines) {
        text += line + u"\r\n";
    }
    std::string bytes;
    switch (ini.encoding) {
        case IniEncoding::Utf16:
            bytes = "\xFF\xFE";
            for (char16_t c : text) {
                bytes += static_cast<char>(c & 0xFF);
                bytes += static_cast<char>(c >> 8);
            }
            break;
        case IniEncoding::Utf8: bytes = "\xEF\xBB\xBF" + ToUtf8(text); break;
        case IniEncoding::Cp932: bytes = EncodeCp932(text); break;
    }
    std::error_code ec;
    // A failure to create the folder is ignored here. It surfaces as the stream failing to open,
    // which makes the result false.
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// "[name]" -> name (lower case), else nullopt.
std::optional<std::u16string> SectionName(const std::u16string& line) {
    // Text after the first ']' is ignored. "[abc" without a ']' is not a header, so it is treated
    // as an ordinary line.
    std::u16string t = Trim(line);
    if (t.size() >= 2 && t.front() == u'[') {
        size_t close = t.find(u']');
        if (close != std::u16string::npos) {
            return Lower(Trim(std::u16string_view(t).substr(1, close - 1)));
        }
    }
    return std::nullopt;
}

// The key of a "key=value" line (lower case), or nullopt.
std::optional<std::u16string> KeyName(const std::u16string& line, std::u16string* value) {
    // Only the first '=' splits the line, so a value may contain more. A line without '=' gives
    // nullopt, which never equals a wanted key.
    size_t eq = line.find(u'=');
    if (eq == std::u16string::npos) {
        return std::nullopt;
    }
    if (value) {
        *value = Trim(std::u16string_view(line).substr(eq + 1));
    }
    return Lower(Trim(std::u16string_view(line).substr(0, eq)));
}

}  // namespace

std::u16string IniProfile::ReadString(const std::u16string& file, const std::u16string& section,
                                      const std::u16string& key, const std::u16string& fallback) {
    IniText ini = Load(paths_.ToHost(file));
    std::u16string wantSection = Lower(Trim(section));
    std::u16string wantKey = Lower(Trim(key));
    // Each header switches the search on or off. A section that appears twice is searched in both
    // places, and the first matching key wins.
    bool inSection = false;
    for (const auto& line : ini.lines) {
        if (auto s = SectionName(line)) {
            inSection = *s == wantSection;
            continue;
        }
        std::u16string value;
        if (inSection && KeyName(line, &value) == wantKey) {
            // Matching quotes around a value are not part of it.
            if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
                value.back() == value.front()) {
                value = value.substr(1, value.size() - 2);
            }
            return value;
        }
    }
    return fallback;
}

bool IniProfile::WriteString(const std::u16string& file, const std::u16string& section, const std::u16string& key,
                             const std::u16string& value) {
    fs::path path = paths_.ToHost(file);
    IniText ini = Load(path);
    std::u16string wantSection = Lower(Trim(section));
    std::u16string wantKey = Lower(Trim(key));
    // The key keeps the caller's case and loses only surrounding blanks. The value is written as
    // given, untrimmed.
    std::u16string newLine = Trim(key) + u"=" + value;
    bool inSection = false;
    std::optional<size_t> sectionEnd;  // index after the last non-blank line of the section
    for (size_t i = 0; i < ini.lines.size(); ++i) {
        if (auto s = SectionName(ini.lines[i])) {
            // Only the first occurrence of the section is changed; the next header after it stops
            // the scan.
            if (inSection) {
                break;
            }
            inSection = *s == wantSection;
            if (inSection) {
                sectionEnd = i + 1;
            }
            continue;
        }
        if (!inSection) {
            continue;
        }
        // The first matching key is replaced in place, and all other lines are left as they were.
        if (KeyName(ini.lines[i], nullptr) == wantKey) {
            ini.lines[i] = newLine;
            return Save(path, ini);
        }
        if (!Trim(ini.lines[i]).empty()) {
            sectionEnd = i + 1;
        }
    }
    // Example: for lines "[a]", "x=1", "", "[b]" and key y in section a, sectionEnd stops at 2. So
    // "y=v" goes after "x=1" and before the blank line.
    if (sectionEnd) {
        ini.lines.insert(ini.lines.begin() + static_cast<std::ptrdiff_t>(*sectionEnd), newLine);
    } else {
        // When no such section exists, a header in the caller's case and the new line are added at
        // the end.
        ini.lines.push_back(u"[" + Trim(section) + u"]");
        ini.lines.push_back(newLine);
    }
    return Save(path, ini);
}

}  // namespace platform::headless
