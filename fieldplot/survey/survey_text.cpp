#include "fieldplot/survey/survey_text.h"

#include "platform/text.h"

namespace fieldplot {

namespace {

bool StartsWith(const std::string& bytes, std::string_view prefix) {
    return bytes.size() >= prefix.size() && std::string_view(bytes).substr(0, prefix.size()) == prefix;
}

// An odd byte at the end cannot form a unit and becomes U+FFFD, as the other
// decoders mark damaged input. Surrogates pass as they are: the text stays UTF-16.
std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian) {
    std::u16string out;
    out.reserve(bytes.size() / 2 + 1);
    size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        auto b0 = static_cast<unsigned char>(bytes[i]);
        auto b1 = static_cast<unsigned char>(bytes[i + 1]);
        out += static_cast<char16_t>(bigEndian ? (b0 << 8) | b1 : (b1 << 8) | b0);
    }
    if (i < bytes.size()) {
        out += u'\uFFFD';
    }
    return out;
}

}  // namespace

// Without a byte-order mark a file is taken to be in the system code page: files
// written by other programs in UTF-8 without a mark read as Shift_JIS, as they do in
// every other program of the surveyor's machine.
std::u16string DecodeSurveyBytes(const std::string& bytes, platform::CodePage& codePage) {
    if (StartsWith(bytes, "\xEF\xBB\xBF")) {
        return platform::FromUtf8(std::string_view(bytes).substr(3));
    }
    if (StartsWith(bytes, "\xFF\xFE")) {
        return DecodeUtf16(std::string_view(bytes).substr(2), false);
    }
    if (StartsWith(bytes, "\xFE\xFF")) {
        return DecodeUtf16(std::string_view(bytes).substr(2), true);
    }
    return codePage.Decode(bytes);
}

bool LineReader::Next(std::u16string_view& line) {
    if (pos_ >= text_.size()) {
        return false;
    }
    size_t end = pos_;
    while (end < text_.size() && text_[end] != u'\r' && text_[end] != u'\n') {
        ++end;
    }
    line = text_.substr(pos_, end - pos_);
    pos_ = end;
    if (pos_ < text_.size()) {
        bool cr = text_[pos_] == u'\r';
        ++pos_;
        if (cr && pos_ < text_.size() && text_[pos_] == u'\n') {
            ++pos_;
        }
    }
    ++lineNumber_;
    return true;
}

std::string EncodeSurveyLines(const std::vector<std::u16string>& lines, platform::CodePage& codePage) {
    std::u16string text;
    for (const std::u16string& line : lines) {
        text += line;
        text += u"\r\n";
    }
    return codePage.Encode(text);
}

std::u16string FileNamePart(std::u16string_view path) {
    size_t cut = path.find_last_of(u"\\/:");
    return std::u16string(cut == std::u16string_view::npos ? path : path.substr(cut + 1));
}

}  // namespace fieldplot
