// The measured triangles by number (TTriangle), read by the area table.
#pragma once
#include <map>

namespace sansya {

struct TTriangle {
    double Tr_A = 0;     // second-longest side
    double Tr_B = 0;     // kept for the record layout; never written
    double Tr_Base = 0;  // longest side
    double Tr_H = 0;     // height onto the base
};

// Any number the user types in "NO" can be used; only measured numbers take room,
// and a number never measured reads as a triangle of zero size.
class TriangleList {
  public:
    void Set(int number, const TTriangle& triangle) { entries_[number] = triangle; }
    [[nodiscard]] TTriangle Get(int number) const;
    [[nodiscard]] int Measured() const { return static_cast<int>(entries_.size()); }

  private:
    std::map<int, TTriangle> entries_;
};

}  // namespace sansya
