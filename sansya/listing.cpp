#include "sansya/listing.h"

#include "platform/conversion.h"

namespace sansya {

namespace {

constexpr char16_t kQuote = u'"';
constexpr char16_t kComma = u',';

bool IsBlank(char16_t c) {
    return c >= 1 && c <= 32;
}

bool StartsWith(std::u16string_view s, std::u16string_view prefix) {
    return s.size() >= prefix.size() && s.substr(0, prefix.size()) == prefix;
}

// The token without its first two characters ("X=12.5" → "12.5").
std::u16string_view AfterMarker(const std::u16string& token) {
    return std::u16string_view(token).substr(token.size() >= 2 ? 2 : token.size());
}

// Whether token j is a "Z=" value whose point marker ("点:", "始点:", ...) stands
// three tokens before it, with "X=" and "Y=" between.
bool IsCoordinateTriple(const Tokens& tokens, size_t j, std::u16string_view marker1, std::u16string_view marker2) {
    if (j < 3 || !StartsWith(tokens[j], u"Z=")) {
        return false;
    }
    const std::u16string& marker = tokens[j - 3];
    return marker == marker1 || (!marker2.empty() && marker == marker2);
}

}  // namespace

// The rules of a comma-separated string list: blanks and control characters
// separate tokens (a run of them counts once), a comma ends a token (two commas
// give an empty one, so does a comma at the very end), and a token opening with a
// double quote runs to the closing quote, a doubled quote inside standing for one.
// A zero character ends the text, as it ends a C string.
Tokens SplitCommaText(std::u16string_view text) {
    Tokens tokens;
    size_t n = text.find(u'\0');
    if (n != std::u16string_view::npos) {
        text = text.substr(0, n);
    }
    size_t p = 0;
    auto skipBlanks = [&] {
        while (p < text.size() && IsBlank(text[p])) {
            ++p;
        }
    };
    skipBlanks();
    while (p < text.size()) {
        std::u16string token;
        if (text[p] == kQuote) {
            ++p;
            while (p < text.size()) {
                if (text[p] == kQuote) {
                    if (p + 1 < text.size() && text[p + 1] == kQuote) {
                        token += kQuote;
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                token += text[p++];
            }
        } else {
            size_t start = p;
            while (p < text.size() && text[p] > u' ' && text[p] != kComma) {
                ++p;
            }
            token.assign(text.substr(start, p - start));
        }
        tokens.push_back(std::move(token));
        skipBlanks();
        if (p < text.size() && text[p] == kComma) {
            if (p + 1 == text.size()) {
                tokens.emplace_back();
            }
            ++p;
            skipBlanks();
        }
    }
    return tokens;
}

// The walk stops one token early: the count must follow the prompt.
int Get_FigureCount(const Tokens& tokens) {
    for (size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (tokens[i] == u"オブジェクトを選択:") {
            return platform::StrToInt(tokens[i + 1]);
        }
    }
    return 0;
}

ListedKinds GetListedKinds(const Tokens& tokens) {
    ListedKinds kinds;
    for (size_t i = 1; i + 1 < tokens.size(); ++i) {
        if (tokens[i] != u"画層:") {
            continue;
        }
        const std::u16string& name = tokens[i - 1];
        kinds.typeNames.push_back(name);
        if (name == u"線分") {
            kinds.Line = true;
        } else if (name == u"ポリライン") {
            kinds.Polyline = true;
        }
    }
    return kinds;
}

// Vertices are stored from entry 1 on. A vertex equal to the one before it is
// written over by the next, and a last vertex that returns to the first is left
// out of the count, so closed and open outlines give the same list. Entry 0 is
// never a vertex: the comparison with a predecessor starts at the second vertex,
// so an outline that begins at the drawing's origin keeps that vertex.
void Get_Poly_XYZahyou(const Tokens& tokens, PolyList& list) {
    int i = 0;
    bool startsPolyline = false;
    for (size_t j = 0; j < tokens.size(); ++j) {
        if (tokens[j] == u"ポリライン") {
            startsPolyline = true;
        }
        if (!IsCoordinateTriple(tokens, j, u"点:", u"")) {
            continue;
        }
        int n = i + 1;
        TPoly p{platform::StrToFloat(AfterMarker(tokens[j - 2])), platform::StrToFloat(AfterMarker(tokens[j - 1]))};
        list.Store(n, p);
        if (i >= 1 && list.At(n) == list.At(i)) {
            n = i;
        }
        if (startsPolyline) {
            list.First = n;
        }
        list.Last = n;
        if (!startsPolyline && list.First >= 1 && n > list.First && list.At(n) == list.At(list.First)) {
            list.Last = n - 1;
        }
        i = n;
        startsPolyline = false;
    }
}

std::u16string Get_XYZahyou2(const Tokens& tokens) {
    std::u16string result;
    for (size_t j = 0; j < tokens.size(); ++j) {
        if (!IsCoordinateTriple(tokens, j, u"始点:", u"終点:")) {
            continue;
        }
        result += u' ';
        result += AfterMarker(tokens[j - 2]);
        result += u' ';
        result += AfterMarker(tokens[j - 1]);
    }
    return result;
}

}  // namespace sansya
