#include "fieldplot/survey/comma_text.h"

namespace fieldplot {

namespace {

// Blanks and control characters separate fields; so does U+0000, which a damaged
// file may hold anywhere.
bool IsBlank(char16_t c) {
    return c <= u' ';
}

}  // namespace

CommaTextSplitter::CommaTextSplitter(std::u16string_view line, FieldRule rule) : line_(line), rule_(rule) {
    SkipBlanks();
}

void CommaTextSplitter::SkipBlanks() {
    while (pos_ < line_.size() && IsBlank(line_[pos_])) {
        ++pos_;
    }
}

// A field that begins with a double quote runs to the closing quote, a doubled quote
// standing for one (an unclosed quote runs to the end of the line). Any other field
// runs up to the next comma, blank or control character, so an unquoted name with a
// blank becomes two fields. Blanks around a comma are skipped; two commas in a row
// give an empty field, and a comma that ends the line gives one last empty field.
bool CommaTextSplitter::Next(std::u16string& field) {
    field.clear();
    if (pendingEmpty_) {
        pendingEmpty_ = false;
        return true;
    }
    if (pos_ >= line_.size()) {
        return false;
    }
    if (line_[pos_] == u'"') {
        ++pos_;
        while (true) {
            size_t quote = line_.find(u'"', pos_);
            if (quote == std::u16string_view::npos) {
                field.append(line_.substr(pos_));
                pos_ = line_.size();
                break;
            }
            field.append(line_.substr(pos_, quote - pos_));
            if (quote + 1 < line_.size() && line_[quote + 1] == u'"') {
                field += u'"';
                pos_ = quote + 2;
                continue;
            }
            pos_ = quote + 1;
            break;
        }
    } else {
        size_t start = pos_;
        bool blankEnds = rule_ == FieldRule::CommaText;
        while (pos_ < line_.size() && line_[pos_] != u',' && !(blankEnds && IsBlank(line_[pos_]))) {
            ++pos_;
        }
        size_t end = pos_;
        while (end > start && IsBlank(line_[end - 1])) {
            --end;
        }
        field.assign(line_.substr(start, end - start));
    }
    SkipBlanks();
    if (pos_ < line_.size() && line_[pos_] == u',') {
        if (pos_ + 1 == line_.size()) {
            pendingEmpty_ = true;
        }
        ++pos_;
        SkipBlanks();
    }
    return true;
}

std::vector<std::u16string> SplitCommaText(std::u16string_view line) {
    std::vector<std::u16string> fields;
    CommaTextSplitter splitter(line);
    std::u16string field;
    while (splitter.Next(field)) {
        fields.push_back(field);
    }
    return fields;
}

// A field is quoted when splitting would otherwise cut or change it: it holds a
// blank, a control character, a double quote or a comma. A single empty field is
// written as a pair of quotes, which reads back as one empty field, not as none.
std::u16string JoinCommaText(const std::vector<std::u16string>& fields) {
    if (fields.size() == 1 && fields[0].empty()) {
        return u"\"\"";
    }
    std::u16string out;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out += u',';
        }
        const std::u16string& f = fields[i];
        bool quote = false;
        for (char16_t c : f) {
            if (IsBlank(c) || c == u'"' || c == u',') {
                quote = true;
                break;
            }
        }
        if (!quote) {
            out += f;
            continue;
        }
        out += u'"';
        for (char16_t c : f) {
            out += c;
            if (c == u'"') {
                out += u'"';
            }
        }
        out += u'"';
    }
    return out;
}

}  // namespace fieldplot
