// Fonts, colours and brushes of the control model as GDI objects, made once and
// kept for the life of the program, and text measured with the real fonts.
#pragma once
#include <map>
#include <string>
#include <tuple>

#include "ui/color.h"
#include "ui/font.h"
#include "ui/win32/dpi.h"
#include "ui/win32/win.h"

namespace ui::win32 {

// A system colour reads as the system's current value.
[[nodiscard]] COLORREF ToColorRef(Color color);

class Gdi {
public:
    Gdi();
    ~Gdi();
    Gdi(const Gdi&) = delete;
    Gdi& operator=(const Gdi&) = delete;

    // The font with the model's name, height (model pixels, shown at `dpi`) and weight.
    [[nodiscard]] HFONT FontOf(const Font& font, Dpi dpi);
    [[nodiscard]] HBRUSH BrushOf(Color color);
    // Measures with the fonts above at the system's DPI, in model pixels (rounded up,
    // so that text measured fits where it is shown); what Application::SetMetrics takes.
    [[nodiscard]] const TextMetrics& Metrics() const { return metrics_; }

private:
    class Measure : public TextMetrics {
    public:
        explicit Measure(Gdi& gdi) : gdi_(gdi) {}
        int TextWidth(const Font& font, std::u16string_view text) const override;
        int TextHeight(const Font& font) const override;

    private:
        Gdi& gdi_;
    };

    HDC dc_ = nullptr;  // a memory DC for measuring
    std::map<std::tuple<std::u16string, int, bool>, HFONT> fonts_;  // by pixel height
    std::map<COLORREF, HBRUSH> brushes_;
    Measure metrics_{*this};
};

}  // namespace ui::win32
