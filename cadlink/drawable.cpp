#include "cadlink/drawable.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cadlink/decimals.h"
#include "platform/conversion.h"
#include "platform/text.h"

namespace cadlink {

bool IsDrawable(double value) {
    return std::isfinite(value) && std::fabs(value) <= kDrawableLimit;
}

// Twice the triangle's area against the square of its size: points this close to a
// line are taken as on it (the CAD itself allows for less).
bool ArcDrawable(double x1, double y1, double x2, double y2, double x3, double y3) {
    constexpr double kOnOneLine = 1e-9;
    const double bx = x2 - x1;
    const double by = y2 - y1;
    const double cx = x3 - x1;
    const double cy = y3 - y1;
    const double size = std::max({std::fabs(bx), std::fabs(by), std::fabs(cx), std::fabs(cy)});
    return size > 0 && std::fabs(bx * cy - by * cx) > kOnOneLine * size * size;
}

std::u16string UndrawableMessage(std::u16string_view input) {
    const std::u16string name(input);
    return name + u"の値では作図できません（座標や寸法が±1兆を超えます）。" + name + u"を正しく入力して下さい。";
}

std::u16string NotANumberMessage(std::u16string_view input) {
    const std::u16string name(input);
    return name + u"の値が数値ではありません。" + name + u"に数値を入力して下さい。";
}

std::u16string NotPositiveMessage(std::u16string_view input) {
    const std::u16string name(input);
    return name + u"が 0 以下です。" + name + u"に 0 より大きい数値を入力して下さい。";
}

std::u16string AngleBeyondMessage(std::u16string_view input) {
    const std::u16string name(input);
    return name + u"の値では作図できません（角度が±10億度を超えます）。" + name + u"を正しく入力して下さい。";
}

namespace {

std::u16string Whole(int n) {
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}

}  // namespace

std::u16string DecimalsBeyondMessage(std::u16string_view box) {
    const std::u16string name(box);
    const std::u16string range = Whole(kFewestDrawnDecimals) + u" から " + Whole(kMostDrawnDecimals) + u" まで";
    return name + u"は " + range + u"です（小数点以下の桁数）。" + name + u"に " + range + u"の数を入力して下さい。";
}

std::u16string UnwritableMessage(std::u16string_view input) {
    const std::u16string name(input);
    return name + u"の値では作図する数値が文字になりません（数値でないか、" + Whole(kDoubleDigits) +
           u" 桁を超えます）。" + name + u"を確かめて下さい。";
}

std::u16string DrawableCheck::Message() const {
    switch (failure_) {
        case Failure::None:
            return {};
        case Failure::Undrawable:
            return UndrawableMessage(failedInput_);
        case Failure::NotANumber:
            return NotANumberMessage(failedInput_);
        case Failure::NotPositive:
            return NotPositiveMessage(failedInput_);
        case Failure::AngleBeyond:
            return AngleBeyondMessage(failedInput_);
        case Failure::DecimalsBeyond:
            return DecimalsBeyondMessage(failedInput_);
        case Failure::Unwritable:
            return UnwritableMessage(failedInput_);
    }
    return {};
}

// Only the first failure is kept: it names the box the user corrects first.
DrawableCheck& DrawableCheck::Fail(Failure failure, std::u16string_view input) {
    if (Passed()) {
        failure_ = failure;
        failedInput_ = input;
    }
    return *this;
}

DrawableCheck& DrawableCheck::Value(std::u16string_view input, double value) {
    return IsDrawable(value) ? *this : Fail(Failure::Undrawable, input);
}

DrawableCheck& DrawableCheck::Point(std::u16string_view input, double x, double y) {
    return Value(input, x).Value(input, y);
}

// Below or at 0 the CAD asks again (-0 and NaN included, which compare as no size).
DrawableCheck& DrawableCheck::Size(std::u16string_view input, double value) {
    if (std::isnan(value) || value > 0) {
        return Value(input, value);
    }
    return Fail(Failure::NotPositive, input);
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
DrawableCheck& DrawableCheck::Typed(std::u16string_view input, std::u16string_view text, TypedKind kind) {
    if (text.empty()) {
        return *this;
    }
    double value = 0;
    const bool bare = platform::Trim(text) == text;
    if (bare && !platform::TryStrToFloat(text, value)) {
        value = NumberShaped(text) ? (text.front() == u'-' ? -HUGE_VAL : HUGE_VAL) : NAN;
    }
    if (!bare || std::isnan(value)) {
        return Fail(Failure::NotANumber, input);
    }
    switch (kind) {
        case TypedKind::Size:
            return Size(input, value);
        case TypedKind::Angle:
            return std::fabs(value) <= kTypedAngleLimit ? *this : Fail(Failure::AngleBeyond, input);
    }
    return *this;
}

// Digits alone (a sign allowed) are a whole number, however many: beyond, as the
// decimals they ask for are.
DrawableCheck& DrawableCheck::Decimals(std::u16string_view box, std::u16string_view text) {
    if (DrawnDecimals(text)) {
        return *this;
    }
    int whole = 0;
    const std::u16string_view digits = !text.empty() && (text[0] == u'+' || text[0] == u'-') ? text.substr(1) : text;
    const bool allDigits =
        !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
    return Fail(platform::TryStrToInt(text, whole) || allDigits ? Failure::DecimalsBeyond : Failure::NotANumber, box);
}

DrawableCheck& DrawableCheck::Label(std::u16string_view input, double value, int decimals) {
    return IsWritable(value, decimals) ? *this : Fail(Failure::Unwritable, input);
}

}  // namespace cadlink
