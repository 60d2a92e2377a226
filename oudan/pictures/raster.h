// A small picture in the 16 colours of the classic system palette, and the
// drawing of symbol shapes onto it.
//
//   Palette16     the 16 colours, index 0 black … 15 white
//   Raster        width × height palette indices, row 0 at the top
//   View          drawing units → pixels (y up in the drawing, down in the picture)
//   DrawShape     a shape as a one-pixel outline
//   ShapeBounds   the extent of shapes in drawing units
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "oudan/shapes.h"

namespace oudan::pictures {

enum PaletteIndex : std::uint8_t {
    kBlack,
    kMaroon,
    kGreen,
    kOlive,
    kNavy,
    kPurple,
    kTeal,
    kSilver,
    kGray,
    kRed,
    kLime,
    kYellow,
    kBlue,
    kFuchsia,
    kAqua,
    kWhite,
};

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

[[nodiscard]] const std::array<Rgb, 16>& Palette16();

class Raster {
public:
    Raster(int width, int height, std::uint8_t fill);

    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    [[nodiscard]] std::uint8_t At(int x, int y) const { return pixels_[Index(x, y)]; }
    // Outside the picture nothing happens.
    void Set(int x, int y, std::uint8_t colour);
    // Right and bottom exclusive.
    void FillRect(int left, int top, int right, int bottom, std::uint8_t colour);

    friend bool operator==(const Raster&, const Raster&) = default;

private:
    [[nodiscard]] std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

// Pixel coordinates are continuous: pixel (i, j) covers [i, i+1) × [j, j+1).
struct View {
    double scale = 1;    // pixels per drawing unit
    double originX = 0;  // where drawing x = 0 lands
    double originY = 0;  // where drawing y = 0 lands
    [[nodiscard]] double X(double x) const { return originX + x * scale; }
    [[nodiscard]] double Y(double y) const { return originY - y * scale; }
};

struct Bounds {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;
    [[nodiscard]] double Width() const { return right - left; }
    [[nodiscard]] double Height() const { return top - bottom; }
};

[[nodiscard]] Bounds ShapeBounds(const std::vector<Shape>& shapes);
void DrawShape(Raster& raster, const View& view, const Shape& shape, std::uint8_t colour);

}  // namespace oudan::pictures
