// The display scale. The control model counts in pixels at 100 % (96 DPI): its
// bounds, its fonts' heights, its canvases. A window shows them at its own DPI, which
// per-monitor awareness lets differ from monitor to monitor; positions of top-level
// windows are the system's screen coordinates and are not scaled.
//
// The system's DPI functions exist from Windows 10 (1607) on; before that every
// window has the system's DPI, read from the screen.
#pragma once
#include "ui/win32/win.h"

namespace ui::win32 {

inline constexpr int kDesignDpi = 96;

class Dpi {
public:
    explicit constexpr Dpi(int dpi = kDesignDpi) : dpi_(dpi > 0 ? dpi : kDesignDpi) {}

    [[nodiscard]] constexpr int Value() const { return dpi_; }
    // Model pixels as pixels of the window, rounded to the nearest.
    [[nodiscard]] int Px(int model) const { return MulDiv(model, dpi_, kDesignDpi); }
    // Pixels of the window as model pixels.
    [[nodiscard]] int Model(int px) const { return MulDiv(px, kDesignDpi, dpi_); }
    // A model rectangle given by its edges: its edges scaled, so that neighbours stay neighbours.
    [[nodiscard]] RECT Px(int left, int top, int width, int height) const {
        return {Px(left), Px(top), Px(left + width), Px(top + height)};
    }

    friend constexpr bool operator==(Dpi, Dpi) = default;

private:
    int dpi_;
};

// The DPI of the primary monitor, that windows are made with.
[[nodiscard]] Dpi SystemDpi();
// The DPI the window is shown at now.
[[nodiscard]] Dpi WindowDpi(HWND window);
// AdjustWindowRectEx at `dpi`.
void AdjustWindowRectAt(RECT& rect, DWORD style, bool menu, DWORD exStyle, Dpi dpi);
// A system metric (SM_...) at `dpi`.
[[nodiscard]] int SystemMetricAt(int index, Dpi dpi);
// The calling thread sees windows of every DPI in their own pixels: what a program
// that drives others' windows asks for (the shipped programs get it from their manifest).
void BecomePerMonitorAware();

}  // namespace ui::win32
