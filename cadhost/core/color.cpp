/*
 * Turns typed colour text into Color values and back, and maps palette indexes to RGB. ParseColor
 * tries, in order, ByLayer and ByBlock, the seven names, a whole number as a palette index, and
 * last an "r,g,b" triple. ColorName writes the forms ParseColor reads, and it uses the same name
 * table, so indexes 1 to 7 come back as their English names. On failure, the parsers leave the
 * output colour untouched. AciToRgb is separate from the text handling: it takes ten base colours
 * and six greys from tables and computes every other index from a hue and a brightness.
 */
#include "cadhost/core/color.h"

#include <array>

#include "cadhost/core/text_util.h"

namespace cadhost::core {

namespace {

// The ACI index that each standard name stands for.
struct NamedColor {
    const char16_t* english;
    const char16_t* japanese;
    int index;
};

// The entries are ordered by index, 1 to 7, because ColorName finds a name at position index - 1.
constexpr std::array<NamedColor, 7> kNamed{{
    {u"red", u"赤", 1},
    {u"yellow", u"黄", 2},
    {u"green", u"緑", 3},
    {u"cyan", u"シアン", 4},
    {u"blue", u"青", 5},
    {u"magenta", u"マゼンタ", 6},
    {u"white", u"白", 7},
}};

// The text must have exactly three comma-separated integers from 0 to 255, packed high byte first:
// "10,20,30" gives 0x0A141E. On failure the colour is not touched.
bool ParseTrueColor(std::u16string_view text, Color& color) {
    auto parts = Split(text, u',');
    if (parts.size() != 3) {
        return false;
    }
    std::uint32_t rgb = 0;
    for (const auto& p : parts) {
        int v = 0;
        if (!ParseInteger(p, v) || v < 0 || v > 255) {
            return false;
        }
        rgb = (rgb << 8) | static_cast<std::uint32_t>(v);
    }
    color = Color::True(rgb);
    return true;
}

}  // namespace

bool ParseColor(std::u16string_view raw, Color& color) {
    std::u16string text = TrimBlanks(raw);
    if (EqualsNoCase(text, u"BYLAYER")) {
        color = Color::ByLayer();
        return true;
    }
    if (EqualsNoCase(text, u"BYBLOCK")) {
        color = Color::ByBlock();
        return true;
    }
    for (const auto& n : kNamed) {
        // English names match in any case; Japanese names must match exactly.
        if (EqualsNoCase(text, n.english) || text == n.japanese) {
            color = Color::Aci(n.index);
            return true;
        }
    }
    int index = 0;
    // A whole number is always treated as a palette index, so 0 or 256 is refused outright and
    // never tried as r,g,b.
    if (ParseInteger(text, index)) {
        if (index < 1 || index > 255) {
            return false;
        }
        color = Color::Aci(index);
        return true;
    }
    return ParseTrueColor(text, color);
}

std::u16string ColorName(const Color& color) {
    switch (color.kind) {
        case Color::Kind::ByLayer:
            return u"ByLayer";
        case Color::Kind::ByBlock:
            return u"ByBlock";
        case Color::Kind::Index:
            // Indexes 1 to 7 come back as lowercase English names, which ParseColor matches
            // without regard to case.
            if (color.index >= 1 && color.index <= 7) {
                return kNamed[static_cast<size_t>(color.index - 1)].english;
            }
            return Ascii(std::to_string(color.index));
        case Color::Kind::True:
            // A true colour is written back as decimal "r,g,b": 0x0A141E gives "10,20,30".
            return Ascii(std::to_string((color.rgb >> 16) & 0xFF) + "," + std::to_string((color.rgb >> 8) & 0xFF) +
                         "," + std::to_string(color.rgb & 0xFF));
    }
    // Reached only if kind holds none of the four enumerators.
    return u"ByLayer";
}

// The palette beyond the nine base colours is a wheel of 24 hues in steps of 15
// degrees; each hue has five brightness levels, each in a full and a pale form.
// The last six entries are greys.
std::uint32_t AciToRgb(int index) {
    static constexpr std::array<std::uint32_t, 10> kBase{0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF,
                                                         0x0000FF, 0xFF00FF, 0xFFFFFF, 0x808080, 0xC0C0C0};
    // Indexes 0 to 9 come straight from the base table.
    if (index >= 0 && index <= 9) {
        return kBase[static_cast<size_t>(index)];
    }
    if (index >= 250 && index <= 255) {
        static constexpr std::array<std::uint32_t, 6> kGrey{0x333333, 0x505050, 0x696969, 0x828282, 0xBEBEBE, 0xFFFFFF};
        return kGrey[static_cast<size_t>(index - 250)];
    }
    // Negative indexes and those above 255 give white.
    if (index < 10 || index > 255) {
        return 0xFFFFFF;
    }
    static constexpr std::array<double, 5> kValue{1.0, 0.65, 0.5, 0.3, 0.15};
    // Example: for index 35, hue is (3-1)*15 = 30, level is 5/2 = 2 (v = 0.5) and the index is
    // odd, so pale (s = 0.5). Then h = 0.5, sector 0, f = 0.5, p = 0.25 and t = 0.375, so r, g, b
    // = 0.5, 0.375, 0.25, which gives 0x806040.
    double hue = ((index / 10) - 1) * 15.0;
    int level = (index % 10) / 2;
    bool pale = (index % 2) == 1;
    double v = kValue[static_cast<size_t>(level)];
    double s = pale ? 0.5 : 1.0;
    // HSV to RGB.
    double h = hue / 60.0;
    // For indexes 10 to 249 the hue runs from 0 to 345 degrees, so h is below 6 and the sector is
    // 0 to 5; the default case covers sector 5.
    int sector = static_cast<int>(h) % 6;
    double f = h - static_cast<int>(h);
    double p = v * (1 - s);
    double q = v * (1 - s * f);
    double t = v * (1 - s * (1 - f));
    double r = 0, g = 0, b = 0;
    switch (sector) {
        case 0:
            r = v;
            g = t;
            b = p;
            break;
        case 1:
            r = q;
            g = v;
            b = p;
            break;
        case 2:
            r = p;
            g = v;
            b = t;
            break;
        case 3:
            r = p;
            g = q;
            b = v;
            break;
        case 4:
            r = t;
            g = p;
            b = v;
            break;
        default:
            r = v;
            g = p;
            b = q;
            break;
    }
    // Rounds each channel from 0…1 to the nearest byte; 0.375 gives 95.625 + 0.5, truncated to 96.
    auto byte = [](double x) { return static_cast<std::uint32_t>(x * 255.0 + 0.5); };
    return (byte(r) << 16) | (byte(g) << 8) | byte(b);
}

}  // namespace cadhost::core
