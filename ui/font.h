// Fonts and the measuring of text. Size is the character height in pixels.
#pragma once
#include <string>
#include <string_view>

#include "ui/color.h"

namespace ui {

struct Font {
    std::u16string Name = u"ＭＳ Ｐゴシック";
    int Size = 12;
    ui::Color Color = clWindowText;
    bool Bold = false;
    friend bool operator==(const Font&, const Font&) = default;
};

// Text extents in pixels. The Win32 layer measures with the real font; headless,
// HeadlessTextMetrics gives fixed, predictable widths.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    [[nodiscard]] virtual int TextWidth(const Font& font, std::u16string_view text) const = 0;
    [[nodiscard]] virtual int TextHeight(const Font& font) const = 0;
};

// A half-width character (ASCII, half-width katakana) is half the size wide (rounded
// up), every other character the full size; a line is Size pixels high.
class HeadlessTextMetrics : public TextMetrics {
public:
    int TextWidth(const Font& font, std::u16string_view text) const override;
    int TextHeight(const Font& font) const override;
};

}  // namespace ui
