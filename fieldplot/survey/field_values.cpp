#include "fieldplot/survey/field_values.h"

#include "fieldplot/survey/survey_error.h"
#include "platform/conversion.h"

namespace fieldplot {

// The platform's own conversion message ("'x' は有効な数値ではありません。") is kept,
// with the file and line in front of it.
double FieldFloat(std::u16string_view field, std::u16string_view path, int line) {
    try {
        return platform::StrToFloat(field);
    } catch (const platform::ConversionError& e) {
        throw LineError(path, line, e.Message());
    }
}

int FieldInt(std::u16string_view field, std::u16string_view path, int line) {
    try {
        return platform::StrToInt(field);
    } catch (const platform::ConversionError& e) {
        throw LineError(path, line, e.Message());
    }
}

void ThrowTooFewFields(std::u16string_view path, int line, int needed) {
    std::string n = std::to_string(needed);
    throw LineError(path, line, u"項目が足りません（" + std::u16string(n.begin(), n.end()) + u" 項目が必要です）。");
}

}  // namespace fieldplot
