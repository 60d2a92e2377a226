#include "fieldplot/survey/survey_error.h"

#include "fieldplot/survey/survey_text.h"
#include "platform/text.h"

namespace fieldplot {

SurveyFileError::SurveyFileError(std::u16string message)
    : std::runtime_error(platform::ToUtf8(message)), message_(std::move(message)) {}

namespace {

std::u16string Decimal(int value) {
    std::string ascii = std::to_string(value);
    return std::u16string(ascii.begin(), ascii.end());
}

}  // namespace

// The line is named so that the user can find and mend it; the closing sentence
// tells that the stations before it were kept.
SurveyFileError LineError(std::u16string_view path, int line, std::u16string_view detail) {
    return SurveyFileError(u"ファイル「" + FileNamePart(path) + u"」の " + Decimal(line) + u" 行目：" +
                           std::u16string(detail) + u"\r\n読み込みはこの行で中止しました。");
}

}  // namespace fieldplot
