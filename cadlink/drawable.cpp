#include "cadlink/drawable.h"

#include <cmath>

#include "platform/conversion.h"
#include "platform/text.h"

namespace cadlink {

bool IsDrawable(double value) {
    return std::isfinite(value) && std::fabs(value) <= kDrawableLimit;
}

std::u16string UndrawableMessage(std::u16string_view input) {
    const std::u16string name(input);
    return name + u"の値では作図できません（座標や寸法が±1兆を超えます）。" + name + u"を正しく入力して下さい。";
}

std::u16string NotANumberMessage(std::u16string_view input) {
    const std::u16string name(input);
    return name + u"の値が数値ではありません。" + name + u"に数値を入力して下さい。";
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

namespace {

// Sign, digits, a fraction, an exponent: the shape of a number, whatever its size.
bool NumberShaped(std::u16string_view t) {
    size_t i = 0;
    auto digits = [&] {
        const size_t from = i;
        while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') {
            ++i;
        }
        return i - from;
    };
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
        ++i;
    }
    size_t count = digits();
    if (i < t.size() && t[i] == u'.') {
        ++i;
        count += digits();
    }
    if (count == 0) {
        return false;
    }
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
            ++i;
        }
        if (digits() == 0) {
            return false;
        }
    }
    return i == t.size();
}

}  // namespace

// A run of digits too long for a double reads as no number, yet the CAD would
// take it for one: it fails as the infinity it is. Any other text that is no number
// as it stands (blanks included) fails as such.
DrawableCheck& DrawableCheck::Typed(std::u16string_view input, std::u16string_view text) {
    if (text.empty()) {
        return *this;
    }
    double value = 0;
    const bool bare = platform::Trim(text) == text;
    if (bare && platform::TryStrToFloat(text, value)) {
        return Value(input, value);
    }
    if (bare && NumberShaped(text)) {
        return Value(input, HUGE_VAL);
    }
    if (Passed()) {
        failed_ = true;
        notANumber_ = true;
        failedInput_ = input;
    }
    return *this;
}

}  // namespace cadlink
