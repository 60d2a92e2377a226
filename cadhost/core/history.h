// The command history as the text window shows it: finished lines, oldest
// first, each ended by CR LF. Only the newest part is kept once it grows past
// its limit, as a text window keeps a bounded number of lines.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace cadhost::core {

class History {
  public:
    explicit History(std::size_t maxUnits) : maxUnits_(maxUnits < 1024 ? 1024 : maxUnits) {}

    void AddLine(std::u16string_view line);
    [[nodiscard]] const std::u16string& Text() const { return text_; }
    [[nodiscard]] std::u16string LastLine() const;
    void Clear() { text_.clear(); }

  private:
    std::size_t maxUnits_;
    std::u16string text_;
};

}  // namespace cadhost::core
