// The area table (求積表): its rounding chain and its layout.
//
//   AreaChain      rows of base, height and double area, their sum, the half and
//                  the final area, each rounded as the settings say
//   GetLineWide    the four column widths from the text of "幅"
//   TableLayout    where the lines and texts of a table at (PX, PY) go
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "sansya/triangle_list.h"

namespace sansya {

struct RoundingSettings {
    int L = 2;      // decimals of base and height
    int A = 2;      // decimals of the double areas, the sum and the half
    int E = 1;      // decimals of the final area
    int LL = 2;     // rounding mode of lengths (1 cut, 2 round, 3 raise)
    int AA = 2;     // of the double areas
    int LastA = 2;  // of the final area
};

struct AreaRow {
    double base = 0;
    double height = 0;
    double dbl = 0;
    std::u16string baseText;
    std::u16string heightText;
    std::u16string dblText;
};

class AreaChain {
  public:
    explicit AreaChain(const RoundingSettings& settings) : s_(settings) {}

    // Rounds one triangle's row and adds its (rounded) double area to the sum.
    AreaRow Add(const TTriangle& triangle);

    [[nodiscard]] double Sum() const { return sum_; }
    [[nodiscard]] double Half() const;
    [[nodiscard]] double Final() const;
    [[nodiscard]] std::u16string SumText() const;
    [[nodiscard]] std::u16string HalfText() const;
    // The final area with "m2".
    [[nodiscard]] std::u16string FinalText() const;

  private:
    RoundingSettings s_;
    double sum_ = 0;
};

// The first four items of the comma-separated text as integers. Fewer items raise
// std::out_of_range; an item that is no integer raises platform::ConversionError.
[[nodiscard]] std::array<int, 4> GetLineWide(std::u16string_view text);

// A table of more rows than this is refused: it would take the CAD minutes to draw
// and no figure is cut into so many triangles.
inline constexpr long long kMaxTableRows = 9999;

// Rows of the table for triangles start … end: heading, one per triangle, sum, half
// and area; computed wide, so that no pair of integers overflows it.
[[nodiscard]] constexpr long long TableRows(int start, int end) {
    return static_cast<long long>(end) - start + 5;
}

// Sizes in double: a row height or a width as large as an int allows, times the
// rows, stays exact enough and never overflows; the drawing check refuses what the
// CAD cannot take.
struct TableLayout {
    double PX = 0, PY = 0;
    int R = 0;     // rows: heading, one per triangle, sum, half, area
    double h = 0;  // row height
    double q = 0;  // half a row
    std::array<int, 4> w{};
    double W = 0;
    double x1 = 0, x2 = 0, x3 = 0;  // column borders

    // Requires TableRows(start, end) within 0 … kMaxTableRows.
    [[nodiscard]] static TableLayout Make(double px,
                                          double py,
                                          int start,
                                          int end,
                                          int rowHeight,
                                          const std::array<int, 4>& widths);
};

}  // namespace sansya
