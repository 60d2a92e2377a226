// Survey files as text: the bytes decoded at the edge and walked line by line.
//
//   DecodeSurveyBytes  system code page unless a byte-order mark names UTF-8 or UTF-16
//   LineReader         lines ended by CR LF, LF or CR, counted from 1
//   EncodeSurveyLines  system code page, every line ended by CR LF, no byte-order mark
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/codepage.h"

namespace fieldplot {

[[nodiscard]] std::u16string DecodeSurveyBytes(const std::string& bytes, platform::CodePage& codePage);

class LineReader {
public:
    explicit LineReader(std::u16string_view text) : text_(text) {}
    // The next line without its break; false after the last one. A break at the very
    // end of the text does not start another (empty) line.
    bool Next(std::u16string_view& line);
    // The number of the line Next returned last (1-based).
    [[nodiscard]] int LineNumber() const { return lineNumber_; }

private:
    std::u16string_view text_;
    size_t pos_ = 0;
    int lineNumber_ = 0;
};

[[nodiscard]] std::string EncodeSurveyLines(const std::vector<std::u16string>& lines, platform::CodePage& codePage);

// The name of a path without its folder ("C:\data\route.sim" -> "route.sim").
[[nodiscard]] std::u16string FileNamePart(std::u16string_view path);

}  // namespace fieldplot
