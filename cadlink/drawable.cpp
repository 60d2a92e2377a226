#include "cadlink/drawable.h"

#include <cmath>

#include "platform/conversion.h"

namespace cadlink {

bool IsDrawable(double value) {
    return std::isfinite(value) && std::fabs(value) <= kDrawableLimit;
}

std::u16string UndrawableMessage(std::u16string_view input) {
    const std::u16string name(input);
    return name + u"の値では作図できません（座標や寸法が±1兆を超えます）。" + name + u"を正しく入力して下さい。";
}

DrawableCheck& DrawableCheck::Value(std::u16string_view input, double value) {
    if (Passed() && !IsDrawable(value)) {
        failed_ = true;
        failedInput_ = input;
    }
    return *this;
}

DrawableCheck& DrawableCheck::Point(std::u16string_view input, double x, double y) {
    return Value(input, x).Value(input, y);
}

// A run of digits too long for a double reads as no number, yet the CAD would
// take it for one: it fails as the infinity it is.
DrawableCheck& DrawableCheck::Typed(std::u16string_view input, std::u16string_view text) {
    double value = 0;
    if (platform::TryStrToFloat(text, value)) {
        return Value(input, value);
    }
    bool digit = false;
    for (char16_t c : text) {
        if (c >= u'0' && c <= u'9') {
            digit = true;
        } else if (c != u'.' && c != u'-' && c != u'+' && c != u'e' && c != u'E' && c != u' ') {
            return *this;
        }
    }
    return digit ? Value(input, HUGE_VAL) : *this;
}

}  // namespace cadlink
