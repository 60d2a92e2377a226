// GDI objects of the control model and text measurement with the real fonts.
#include "ui/win32/gdi.h"

#include "platform/win32/wide.h"

namespace ui::win32 {

namespace {

// Pixels at `dpi` as model pixels, rounded up.
int ToModel(int px, Dpi dpi) {
    return (px * kDesignDpi + dpi.Value() - 1) / dpi.Value();
}

}  // namespace

COLORREF ToColorRef(Color color) {
    if (color.IsSystem()) {
        return GetSysColor(static_cast<int>(color.value & 0xFF));
    }
    return static_cast<COLORREF>(color.value & 0x00FFFFFF);
}

Gdi::Gdi() : dc_(CreateCompatibleDC(nullptr)) {}

Gdi::~Gdi() {
    for (auto& [key, font] : fonts_) {
        DeleteObject(font);
    }
    for (auto& [key, brush] : brushes_) {
        DeleteObject(brush);
    }
    if (dc_ != nullptr) {
        DeleteDC(dc_);
    }
}

// The model's Size is the character height in pixels at 96 DPI, a size in points
// (Size * 3 / 4): its height in the window's pixels, negative for GDI.
// The default character set lets the system's font substitutes (on Wine, the IPA
// fonts standing in for the Japanese system fonts) supply the Japanese glyphs.
HFONT Gdi::FontOf(const Font& font, Dpi dpi) {
    const int height = dpi.Px(font.Size);
    auto key = std::make_tuple(font.Name, height, font.Bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) {
        return it->second;
    }
    HFONT handle = CreateFontW(-height, 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                               DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                               DEFAULT_PITCH | FF_DONTCARE, platform::win32::Wide(font.Name));
    if (handle == nullptr) {
        handle = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    }
    fonts_.emplace(key, handle);
    return handle;
}

HBRUSH Gdi::BrushOf(Color color) {
    const COLORREF rgb = ToColorRef(color);
    auto it = brushes_.find(rgb);
    if (it != brushes_.end()) {
        return it->second;
    }
    HBRUSH brush = CreateSolidBrush(rgb);
    brushes_.emplace(rgb, brush);
    return brush;
}

int Gdi::Measure::TextWidth(const Font& font, std::u16string_view text) const {
    if (text.empty()) {
        return 0;
    }
    const Dpi dpi = SystemDpi();
    HGDIOBJ old = SelectObject(gdi_.dc_, gdi_.FontOf(font, dpi));
    SIZE size{};
    GetTextExtentPoint32W(gdi_.dc_, reinterpret_cast<const wchar_t*>(text.data()), static_cast<int>(text.size()),
                          &size);
    SelectObject(gdi_.dc_, old);
    return ToModel(size.cx, dpi);
}

int Gdi::Measure::TextHeight(const Font& font) const {
    const Dpi dpi = SystemDpi();
    HGDIOBJ old = SelectObject(gdi_.dc_, gdi_.FontOf(font, dpi));
    TEXTMETRICW tm{};
    GetTextMetricsW(gdi_.dc_, &tm);
    SelectObject(gdi_.dc_, old);
    return ToModel(tm.tmHeight, dpi);
}

}  // namespace ui::win32
