// The readers of the host CAD's history text, apart from the exchange that fetches
// it, so that each can be tested and fuzzed on plain text.
#include "cadlink/history_text.h"

#include <algorithm>

#include "platform/conversion.h"
#include "platform/text.h"

namespace cadlink {

namespace {

// 1-based position of `part` in `text`, 0 when absent; an empty part never occurs.
long Pos(std::u16string_view part, std::u16string_view text) {
    if (part.empty()) {
        return 0;
    }
    size_t p = text.find(part);
    return p == std::u16string_view::npos ? 0 : static_cast<long>(p) + 1;
}

// `count` characters from the 1-based `index`, clamped to the text; an index
// below 1 starts at the first character, a count of 0 or less gives nothing.
std::u16string Copy(std::u16string_view text, long index, long count) {
    if (index < 1) {
        index = 1;
    }
    long length = static_cast<long>(text.size());
    if (count <= 0 || index > length) {
        return {};
    }
    return std::u16string(text.substr(static_cast<size_t>(index - 1), static_cast<size_t>(count)));
}

// " 0.25 mm" → " 0.25 " (before the first "m"); " ByLayer" → "ByLayer" (7 from the first "B").
std::u16string CutLineweight(const std::u16string& t) {
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == u'm') {
            return t.substr(0, i);
        }
        if (t[i] == u'B') {
            return t.substr(i, 7);
        }
    }
    return {};
}

// The name between the first two double quotes.
std::u16string CutLinetype(const std::u16string& t) {
    size_t first = t.find(u'"');
    if (first == std::u16string::npos) {
        return {};
    }
    size_t second = t.find(u'"', first + 1);
    if (second == std::u16string::npos) {
        return {};
    }
    return t.substr(first + 1, second - first - 1);
}

// The default in angle brackets: between the last "<" before the first ">" and that ">".
std::u16string CutColour(const std::u16string& t) {
    size_t afterLt = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == u'<') {
            afterLt = i + 1;
        } else if (t[i] == u'>') {
            return t.substr(afterLt, i - afterLt);
        }
    }
    return {};
}

// Everything before the option line; what the CAD prints around the name (quotes,
// line breaks) stays, so a restore sends the layer as it was printed.
std::u16string CutLayer(const std::u16string& t) {
    std::u16string trimmed = platform::Trim(t);
    size_t p = trimmed.find(u"オプションを入力");
    return p == std::u16string::npos ? std::u16string() : trimmed.substr(0, p);
}

}  // namespace

std::u16string TextAfterLast(std::u16string text, std::u16string_view prompt) {
    if (!prompt.empty()) {
        size_t from = 0;
        for (size_t p = text.find(prompt); p != std::u16string::npos; p = text.find(prompt, from)) {
            from = p + prompt.size();
        }
        text.erase(0, from);
    }
    return text;
}

// ID prints "X = …  Y = …  Z = …" behind the prompt. Each value is read from just
// behind its marker up to, but not including, the character before the next
// marker (normally a blank). Without the markers the text read is no number, and
// the conversion error ends the action that wanted the point.
PointXY ReadPickedPoint(std::u16string_view t) {
    long pX = Pos(u"X =", t);
    long pY = Pos(u"Y =", t);
    long pZ = Pos(u"Z =", t);
    double x = platform::StrToFloat(Copy(t, pX + 3, pY - pX - 4));
    double y = platform::StrToFloat(Copy(t, pY + 3, pZ - pY - 4));
    return {x, y};
}

std::u16string CutSetting(std::u16string_view name, const std::u16string& t) {
    if (name == u"-LWEIGHT") {
        return CutLineweight(t);
    }
    if (name == u"-LINETYPE") {
        return CutLinetype(t);
    }
    if (name == u"-COLOR") {
        return CutColour(t);
    }
    if (name == u"-LAYER") {
        return CutLayer(t);
    }
    return {};
}

std::u16string ExtractBetween(std::u16string_view start, std::u16string_view end, std::u16string& text) {
    // Without `start`, one character less than its length is dropped, which keeps
    // consecutive calls moving forward through a listing.
    long cut = Pos(start, text) + static_cast<long>(start.size()) - 1;
    if (cut > 0) {
        text.erase(0, std::min(static_cast<size_t>(cut), text.size()));
    }
    long p = Pos(end, text);
    if (p < 2) {
        return {};
    }
    return platform::Trim(std::u16string_view(text).substr(0, static_cast<size_t>(p - 1)));
}

}  // namespace cadlink
