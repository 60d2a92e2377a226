/*
 * Parses points and distances typed at the command line, and formats points for ID, for LIST and
 * for retyping. ParsePoint trims the text and strips a leading '@', which makes the result
 * relative to the last point. It then reads either polar 'distance<angle' or two or three
 * comma-separated coordinates, each through ParseDistance, so every component is bounded by
 * kMaxCoordinate. ID and LIST output uses four fixed decimals through FormatFixed.
 * FormatTypedPoint instead prints the shortest text that to_chars can read back exactly.
 */
#include "cadhost/core/point_input.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "cadhost/core/text_util.h"

namespace cadhost::core {

bool ParseDistance(std::u16string_view text, double& value) {
    double v = 0;
    if (!ParseNumber(text, v) || std::fabs(v) > kMaxCoordinate) {
        return false;
    }
    value = v;
    return true;
}

bool ParsePoint(std::u16string_view raw, const Vec3& last, Vec3& point) {
    std::u16string text = TrimBlanks(raw);
    if (text.empty()) {
        return false;
    }
    bool relative = false;
    if (text[0] == u'@') {
        relative = true;
        text.erase(0, 1);
        // A bare '@', or '@' followed only by blanks, repeats the last point unchanged.
        if (TrimBlanks(text).empty()) {
            point = last;
            return true;
        }
    }
    Vec3 p;
    size_t angleAt = text.find(u'<');
    if (angleAt != std::u16string::npos) {
        double distance = 0, angle = 0;
        // Polar input always gives z = 0, and the angle is only capped at 1e9 degrees. For
        // example, '@10<90' adds about (0,10,0) to the last point, while '10<90' without '@' is
        // that absolute point.
        if (!ParseDistance(std::u16string_view(text).substr(0, angleAt), distance) ||
            !ParseNumber(std::u16string_view(text).substr(angleAt + 1), angle) || std::fabs(angle) > 1e9) {
            return false;
        }
        double rad = angle * std::numbers::pi / 180.0;
        p = {distance * std::cos(rad), distance * std::sin(rad), 0};
    } else {
        auto parts = Split(text, u',');
        if (parts.size() != 2 && parts.size() != 3) {
            return false;
        }
        if (!ParseDistance(parts[0], p.x) || !ParseDistance(parts[1], p.y) ||
            (parts.size() == 3 && !ParseDistance(parts[2], p.z))) {
            return false;
        }
    }
    if (relative) {
        p = {last.x + p.x, last.y + p.y, last.z + p.z};
        // The sum of two in-range values can go past the limit (last x 9e14 plus 2e14), so the
        // relative result is checked again.
        if (std::fabs(p.x) > kMaxCoordinate || std::fabs(p.y) > kMaxCoordinate || std::fabs(p.z) > kMaxCoordinate) {
            return false;
        }
    }
    point = p;
    return true;
}

std::u16string FormatIdPoint(const Vec3& p) {
    return u"X = " + FormatFixed(p.x, 4) + u"     Y = " + FormatFixed(p.y, 4) + u"     Z = " + FormatFixed(p.z, 4);
}

std::u16string FormatListPoint(const Vec3& p) {
    return u"X=" + FormatFixed(p.x, 4) + u"  Y=" + FormatFixed(p.y, 4) + u"  Z=" + FormatFixed(p.z, 4);
}

std::u16string FormatTypedPoint(Vec2 p) {
    auto shortest = [](double v) {
        char buffer[64];
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
        return ec == std::errc() ? Ascii(std::string_view(buffer, static_cast<size_t>(end - buffer)))
                                 : std::u16string(u"0");
    };
    return shortest(p.x) + u"," + shortest(p.y);
}

}  // namespace cadhost::core
