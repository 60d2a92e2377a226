/*
 * Finds the Japanese texts in C++ source and turns help pages into comparable text. Blank passes
 * once over the source, blanking comments and literals while keeping line breaks, and records each
 * string literal with its decoded text and line; ScanLiterals joins literals separated only by
 * blanks, drops those passed straight to a control-text setter and keeps those holding a Japanese
 * letter. FixedParts cuts a text at line breaks and '|'; PageText strips tags and decodes
 * references, and Squeezed removes blanks from both sides before comparison. ReadExemptions parses
 * the tab-separated list, collecting format faults instead of stopping.
 */
#include "tests/help/message_scan.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace kndr_help {

namespace {

bool IsIdentifierChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsAsciiBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// Picks 1 to 4 bytes by range; for example, 0x3042 is below 0x10000 and gives E3 81 82, that is
// 0xE0|3, 0x80|1 and 0x80|2.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The escapes the sources use, decoded as the compiler does; an unknown one keeps
// its character.
std::string DecodeEscapes(std::string_view body) {
    std::string out;
    for (size_t i = 0; i < body.size(); ++i) {
        char c = body[i];
        // A backslash at the very end has nothing to escape and is copied as it is.
        if (c != '\\' || i + 1 >= body.size()) {
            out += c;
            continue;
        }
        char e = body[++i];
        switch (e) {
            case 'r':
                out += '\r';
                break;
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case '0':
                out += '\0';
                break;
            case 'x':
            case 'u':
            case 'U': {
                size_t most = e == 'x' ? 8 : e == 'u' ? 4 : 8;
                uint32_t cp = 0;
                size_t n = 0;
                while (n < most && i + 1 < body.size() && HexValue(body[i + 1]) >= 0) {
                    cp = cp * 16 + static_cast<uint32_t>(HexValue(body[++i]));
                    ++n;
                }
                AppendUtf8(out, cp);
                break;
            }
            default:
                out += e;
                break;
        }
    }
    return out;
}

// The code point at `i` of UTF-8 text, and the index after it.
uint32_t NextCodePoint(std::string_view s, size_t& i) {
    // The lead byte sets how many continuation bytes follow (F0 and above: 3, E0 and above: 2,
    // otherwise 1), and 0x3F >> more masks its payload; for E3 81 82 this gives 0x3, then 0xC1,
    // then 0x3042. A sequence cut short by the end of the text returns what was read.
    auto byte = static_cast<unsigned char>(s[i++]);
    if (byte < 0x80) {
        return byte;
    }
    int more = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : 1;
    uint32_t cp = byte & (0x3F >> more);
    for (int k = 0; k < more && i < s.size(); ++k) {
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

// Counts kana, ideographs and the full-width digits and Latin letters, so a full-width word such
// as ＨＤ is a Japanese text while plain ASCII never is.
bool IsJapaneseLetter(uint32_t cp) {
    return (cp >= 0x3005 && cp <= 0x3007) ||  // 々 〆 〇
           (cp >= 0x3041 && cp <= 0x30FF) ||  // hiragana, katakana, ー
           (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF10 && cp <= 0xFF19) || (cp >= 0xFF21 && cp <= 0xFF3A) || (cp >= 0xFF41 && cp <= 0xFF5A) ||
           (cp >= 0xFF66 && cp <= 0xFF9F);  // half-width katakana
}

// One literal token: [begin, end) in the source, the prefix included.
struct Token {
    size_t begin = 0;
    size_t end = 0;
    int line = 0;
    // The literal's content is decoded, without prefix or quotes; raw content is kept undecoded.
    std::string text;
};

// The source with comments and the contents of literals blanked, line breaks kept:
// what is left is the code around the literals. The literal tokens come with it.
struct Blanked {
    std::string code;
    std::vector<Token> tokens;
};

// Walks back over the letters u, U, L, 8 and R before a quote, so u8R"..." starts at its u.
size_t PrefixStart(std::string_view s, size_t quote) {
    size_t p = quote;
    while (p > 0 && (s[p - 1] == 'u' || s[p - 1] == 'U' || s[p - 1] == 'L' || s[p - 1] == '8' || s[p - 1] == 'R')) {
        --p;
    }
    // An identifier ending in such letters (e.g. "BUFFER") is no prefix.
    if (p > 0 && IsIdentifierChar(s[p - 1])) {
        return quote;
    }
    return p;
}

Blanked Blank(std::string_view s) {
    Blanked b;
    b.code.assign(s.begin(), s.end());
    int line = 1;
    size_t i = 0;
    // Spaces out a range but keeps each line feed and counts it, so line numbers of later tokens
    // stay right and a comment between two literals reads as blanks.
    auto blank = [&](size_t from, size_t to) {
        for (size_t k = from; k < to && k < s.size(); ++k) {
            if (s[k] == '\n') {
                ++line;
            } else {
                b.code[k] = ' ';
            }
        }
    };
    while (i < s.size()) {
        char c = s[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            size_t end = s.find('\n', i);
            end = end == std::string_view::npos ? s.size() : end;
            blank(i, end);
            i = end;
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            size_t end = s.find("*/", i + 2);
            end = end == std::string_view::npos ? s.size() : end + 2;
            blank(i, end);
            i = end;
        } else if (c == '\'' && !(i > 0 && s[i - 1] >= '0' && s[i - 1] <= '9')) {
            size_t j = i + 1;
            while (j < s.size() && s[j] != '\'' && s[j] != '\n') {
                // A backslash skips the next character, so '\'' ends at its last quote; an
                // unclosed literal stops at the line end.
                j += s[j] == '\\' ? 2 : 1;
            }
            blank(i, j + 1);
            i = j + 1;
        } else if (c == '"') {
            Token t;
            t.begin = PrefixStart(s, i);
            t.line = line;
            // The literal is raw only when the R is part of the prefix just found, which rules out
            // an identifier ending in R.
            bool raw = i > 0 && s[i - 1] == 'R' && t.begin < i;
            if (raw) {
                size_t open = s.find('(', i + 1);
                // The delimiter between the quote and '(' builds the closing sequence: for
                // R"x(a)x" it is )x" and the text is a. Raw text gets no escape decoding.
                std::string close = ")" + std::string(s.substr(i + 1, open - i - 1)) + "\"";
                size_t stop = s.find(close, open);
                stop = stop == std::string_view::npos ? s.size() : stop;
                t.text = std::string(s.substr(open + 1, stop - open - 1));
                t.end = std::min(s.size(), stop + close.size());
            } else {
                size_t j = i + 1;
                while (j < s.size() && s[j] != '"' && s[j] != '\n') {
                    j += s[j] == '\\' ? 2 : 1;
                }
                t.text = DecodeEscapes(s.substr(i + 1, std::min(j, s.size()) - i - 1));
                t.end = std::min(s.size(), j + 1);
            }
            // The whole token, prefix included, is blanked, so EnclosingCall and the join check
            // see no quotes or brackets from inside texts.
            blank(t.begin, t.end);
            i = t.end;
            b.tokens.push_back(std::move(t));
        } else {
            ++i;
        }
    }
    return b;
}

// The function whose argument list holds `at`: the identifier before the nearest
// unclosed "(" of the same statement; empty when there is none.
std::string EnclosingCall(const std::string& code, size_t at) {
    // Walks back from the literal, skipping balanced ) and ] pairs; the nearest ( left open yields
    // the identifier before it, with blanks allowed between, e.g. SetCaption for
    // label.SetCaption(u"あ"). An open [, or a ;, { or } at depth zero, ends the search with
    // nothing.
    int depth = 0;
    for (size_t j = at; j > 0; --j) {
        char c = code[j - 1];
        if (c == ')' || c == ']') {
            ++depth;
        } else if (c == '(' || c == '[') {
            if (depth == 0) {
                if (c == '[') {
                    return {};
                }
                size_t end = j - 1;
                while (end > 0 && IsAsciiBlank(code[end - 1])) {
                    --end;
                }
                size_t begin = end;
                while (begin > 0 && IsIdentifierChar(code[begin - 1])) {
                    --begin;
                }
                return code.substr(begin, end - begin);
            }
            --depth;
        } else if (depth == 0 && (c == ';' || c == '{' || c == '}')) {
            return {};
        }
    }
    return {};
}

bool OnlyBlanks(const std::string& code, size_t from, size_t to) {
    return std::all_of(code.begin() + static_cast<std::ptrdiff_t>(from), code.begin() + static_cast<std::ptrdiff_t>(to),
                       IsAsciiBlank);
}

}  // namespace

// Literals handed directly to one of these four setters are not treated as shown texts; a literal
// nested in another call inside their arguments is judged by that inner call.
bool IsControlTextCall(std::string_view callee) {
    static constexpr std::array<std::string_view, 4> kCalls = {"SetCaption", "SetCells", "SetHint", "SetFontName"};
    return std::find(kCalls.begin(), kCalls.end(), callee) != kCalls.end();
}

std::vector<Literal> ScanLiterals(std::string_view source) {
    Blanked b = Blank(source);
    std::vector<Literal> found;
    for (size_t k = 0; k < b.tokens.size();) {
        // Adjacent literals are one text, as the compiler joins them.
        size_t last = k;
        std::string text = b.tokens[k].text;
        while (last + 1 < b.tokens.size() && OnlyBlanks(b.code, b.tokens[last].end, b.tokens[last + 1].begin)) {
            ++last;
            text += b.tokens[last].text;
        }
        // The group is judged by the call around its first literal and reported at that literal's
        // line.
        if (HasJapaneseLetter(text) && !IsControlTextCall(EnclosingCall(b.code, b.tokens[k].begin))) {
            found.push_back({b.tokens[k].line, std::move(text)});
        }
        k = last + 1;
    }
    return found;
}

bool HasJapaneseLetter(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        if (IsJapaneseLetter(NextCodePoint(text, i))) {
            return true;
        }
    }
    return false;
}

// Cuts at \r, \n and '|', trims ASCII blanks and keeps only parts with a Japanese letter; a filter
// "ファイル|*.csv" gives the single part ファイル. The pass with i equal to the size closes the last part.
std::vector<std::string> FixedParts(std::string_view text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\r' && text[i] != '\n' && text[i] != '|') {
            continue;
        }
        std::string_view part = text.substr(start, i - start);
        while (!part.empty() && IsAsciiBlank(part.front())) {
            part.remove_prefix(1);
        }
        while (!part.empty() && IsAsciiBlank(part.back())) {
            part.remove_suffix(1);
        }
        if (HasJapaneseLetter(part)) {
            parts.emplace_back(part);
        }
        start = i + 1;
    }
    return parts;
}

namespace {

// Tags that stay inside a line of text; every other tag separates what is on either
// side of it, so that two table cells never read as one sentence.
bool IsInlineTag(std::string_view tag) {
    // br is counted as inline, so a line break inside a paragraph does not split a quote.
    static constexpr std::array<std::string_view, 12> kInline = {"a",   "b",    "i",   "em",   "strong", "code",
                                                                 "kbd", "span", "var", "samp", "small",  "br"};
    return std::find(kInline.begin(), kInline.end(), tag) != kInline.end();
}

// Skips a leading '/', lower-cases ASCII letters and stops at the first other character, so "/P
// class=x" gives p and "!DOCTYPE html" gives an empty name.
std::string TagName(std::string_view tag) {
    size_t i = tag.front() == '/' ? 1 : 0;
    std::string name;
    while (i < tag.size() && IsIdentifierChar(tag[i])) {
        name += static_cast<char>(tag[i] >= 'A' && tag[i] <= 'Z' ? tag[i] - 'A' + 'a' : tag[i]);
        ++i;
    }
    return name;
}

// A no-break space becomes a plain space, which Squeezed later drops; &#12354; and &#x3042; both
// give 0x3042; an unknown name is kept as written with its & and ;.
void AppendReference(std::string& out, std::string_view ref) {
    if (ref == "lt") {
        out += '<';
    } else if (ref == "gt") {
        out += '>';
    } else if (ref == "amp") {
        out += '&';
    } else if (ref == "quot") {
        out += '"';
    } else if (ref == "apos") {
        out += '\'';
    } else if (ref == "nbsp") {
        out += ' ';
    } else if (ref.size() > 1 && ref[0] == '#') {
        bool hex = ref[1] == 'x' || ref[1] == 'X';
        uint32_t cp = 0;
        for (size_t i = hex ? 2 : 1; i < ref.size(); ++i) {
            cp =
                hex ? cp * 16 + static_cast<uint32_t>(HexValue(ref[i])) : cp * 10 + static_cast<uint32_t>(ref[i] - '0');
        }
        AppendUtf8(out, cp);
    } else {
        out += '&';
        out += ref;
        out += ';';
    }
}

}  // namespace

std::string PageText(std::string_view html) {
    std::string out;
    size_t i = 0;
    while (i < html.size()) {
        char c = html[i];
        if (c == '<') {
            if (html.substr(i, 4) == "<!--") {
                size_t end = html.find("-->", i);
                i = end == std::string_view::npos ? html.size() : end + 3;
                continue;
            }
            size_t end = html.find('>', i);
            end = end == std::string_view::npos ? html.size() : end;
            std::string name = TagName(html.substr(i + 1, end - i - 1));
            i = end + 1;
            // The contents of style and script are skipped up to the end of their closing tag.
            if (name == "style" || name == "script") {
                size_t close = html.find("</" + name, i);
                size_t after = close == std::string_view::npos ? close : html.find('>', close);
                i = after == std::string_view::npos ? html.size() : after + 1;
            }
            // Block tags leave \x1f, which Squeezed keeps because it is not an ASCII blank, so
            // text on both sides of a cell boundary never forms one match.
            if (!IsInlineTag(name)) {
                out += '\x1f';
            }
        } else if (c == '&') {
            size_t end = html.find(';', i);
            if (end == std::string_view::npos || end - i > 10) {
                out += c;
                ++i;
                continue;
            }
            AppendReference(out, html.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

// Removes every ASCII blank and the UTF-8 no-break space C2 A0 and keeps everything else, so "文字高を
// 入力" and "文字高を入力" compare equal.
std::string Squeezed(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsAsciiBlank(text[i])) {
            continue;
        }
        if (text[i] == '\xC2' && i + 1 < text.size() && text[i + 1] == '\xA0') {  // no-break space
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

ExemptionList ReadExemptions(std::string_view content) {
    ExemptionList list;
    // Counts every row, comments and blank ones too, so an entry's line is its line in the file.
    int line = 0;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        end = end == std::string_view::npos ? content.size() : end;
        std::string_view row = content.substr(start, end - start);
        start = end + 1;
        ++line;
        if (!row.empty() && row.back() == '\r') {
            row.remove_suffix(1);
        }
        if (row.empty() || row.front() == '#') {
            continue;
        }
        size_t tab1 = row.find('\t');
        // Two tabs are needed; everything after the second, tabs included, is the reason.
        size_t tab2 = tab1 == std::string_view::npos ? tab1 : row.find('\t', tab1 + 1);
        std::string where = "line " + std::to_string(line) + ": ";
        if (tab2 == std::string_view::npos) {
            list.faults.push_back(where + "needs KIND<TAB>WHAT<TAB>REASON");
            continue;
        }
        Exemption e;
        std::string_view kind = row.substr(0, tab1);
        // WHAT goes through the same escape decoding as the sources, so a text with line breaks is
        // written with \r\n in the list.
        e.what = DecodeEscapes(row.substr(tab1 + 1, tab2 - tab1 - 1));
        e.reason = std::string(row.substr(tab2 + 1));
        e.line = line;
        if (kind == "text") {
            e.kind = Exemption::Kind::Text;
        } else if (kind == "path") {
            e.kind = Exemption::Kind::Path;
        } else {
            list.faults.push_back(where + "kind \"" + std::string(kind) + "\" is neither text nor path");
            continue;
        }
        // A reason made of blanks alone counts as missing.
        if (e.what.empty() || Squeezed(e.reason).empty()) {
            list.faults.push_back(where + "an entry needs its text or path and a reason");
            continue;
        }
        list.entries.push_back(std::move(e));
    }
    return list;
}

}  // namespace kndr_help
