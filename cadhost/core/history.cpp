#include "cadhost/core/history.h"

namespace cadhost::core {

void History::AddLine(std::u16string_view line) {
    // A single line longer than the whole history keeps only its end.
    if (line.size() + 2 > maxUnits_) {
        line = line.substr(line.size() + 2 - maxUnits_ / 2);
    }
    text_.append(line);
    text_.append(u"\r\n");
    if (text_.size() > maxUnits_) {
        // Drop the oldest quarter at once, cut at a line end, so that trimming
        // costs little per added line.
        std::size_t cut = text_.size() - maxUnits_ * 3 / 4;
        std::size_t lineEnd = text_.find(u"\r\n", cut);
        text_.erase(0, lineEnd == std::u16string::npos ? text_.size() : lineEnd + 2);
    }
}

std::u16string History::LastLine() const {
    if (text_.size() < 2) {
        return {};
    }
    std::size_t end = text_.size() - 2;
    std::size_t start = text_.rfind(u"\r\n", end == 0 ? 0 : end - 1);
    start = (start == std::u16string::npos || start >= end) ? 0 : start + 2;
    return text_.substr(start, end - start);
}

}  // namespace cadhost::core
