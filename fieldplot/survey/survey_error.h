// A survey file that cannot be read or written. The message is the Japanese text
// the user sees in the application's error box; what() holds it as UTF-8.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace fieldplot {

class SurveyFileError : public std::runtime_error {
public:
    explicit SurveyFileError(std::u16string message);
    [[nodiscard]] const std::u16string& Message() const { return message_; }

private:
    std::u16string message_;
};

// "ファイル「route.sim」の 12 行目：<detail>\r\n読み込みはこの行で中止しました。"
[[nodiscard]] SurveyFileError LineError(std::u16string_view path, int line, std::u16string_view detail);

}  // namespace fieldplot
