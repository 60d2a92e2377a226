// A small true-colour picture with soft edges, for the programs' icons.
//
//   Colour    straight (not premultiplied) RGBA
//   Canvas    size × size pixels, transparent at first; shapes are blended over
//             it with their coverage, measured on 4 × 4 samples per pixel
//
// Shapes are given in design units: 0 … 32 across the picture whatever its size,
// x to the right and y downwards, so one drawing serves 16, 32 and 48 pixels.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace delivery::icons {

struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
    friend bool operator==(const Colour&, const Colour&) = default;
};

struct Pt {
    double x = 0;
    double y = 0;
};

inline constexpr double kDesignSize = 32;

class Canvas {
public:
    explicit Canvas(int size);

    [[nodiscard]] int Size() const { return size_; }
    [[nodiscard]] Colour At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * size_ + x)]; }

    // Any region given by its inside test (design units).
    void Fill(const std::function<bool(double x, double y)>& inside, Colour colour);
    void Polygon(const std::vector<Pt>& corners, Colour colour);  // even-odd rule
    void Disc(Pt centre, double radius, Colour colour);
    void Ring(Pt centre, double radius, double width, Colour colour);
    void Line(Pt from, Pt to, double width, Colour colour);  // round ends
    void Polyline(const std::vector<Pt>& points, double width, Colour colour);
    void Rect(double left, double top, double right, double bottom, Colour colour);

private:
    void Blend(int x, int y, Colour colour, double coverage);

    int size_;
    std::vector<Colour> pixels_;
};

}  // namespace delivery::icons
