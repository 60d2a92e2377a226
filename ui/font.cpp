// Headless text measurement: fixed widths that make layouts predictable in tests.
#include "ui/font.h"

namespace ui {

namespace {

bool HalfWidth(char16_t c) {
    return c < 0x0080 || (c >= 0xFF61 && c <= 0xFF9F);
}

}  // namespace

int HeadlessTextMetrics::TextWidth(const Font& font, std::u16string_view text) const {
    int width = 0;
    for (char16_t c : text) {
        if (c >= 0xDC00 && c <= 0xDFFF) {
            continue;  // the second half of a surrogate pair adds nothing
        }
        width += HalfWidth(c) ? (font.Size + 1) / 2 : font.Size;
    }
    return width;
}

int HeadlessTextMetrics::TextHeight(const Font& font) const {
    return font.Size;
}

}  // namespace ui
