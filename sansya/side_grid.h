// The sides of a figure sorted into a grid of square cells, so that the sides a
// segment or a horizontal ray may meet are found without looking at all of them.
// A side is filed in every cell its reach-widened box touches; the cells are at
// least twice as large as any reach, so a query that also looks at the cells
// next to its path misses no side the crossing tests could accept.
#pragma once
#include <functional>
#include <vector>

#include "sansya/crossing.h"

namespace sansya {

class SideGrid {
  public:
    // sides[1 … N]; sides[0] is not filed.
    explicit SideGrid(const std::vector<PreparedSegment>& sides);

    // Calls visit(i) once for each side i that may meet the segment a–b, nearest
    // cells first, until visit returns true; returns whether it did.
    bool AlongSegment(PointXY a, PointXY b, const std::function<bool(int)>& visit) const;
    // Calls visit(i) once for each side i that may meet the ray from t towards +x.
    void AlongRay(PointXY t, const std::function<void(int)>& visit) const;

  private:
    [[nodiscard]] int Column(double x) const;
    [[nodiscard]] int Row(double y) const;
    [[nodiscard]] const std::vector<int>& Cell(int column, int row) const;
    bool VisitCell(int column, int row, const std::function<bool(int)>& visit) const;

    double minX_ = 0, minY_ = 0, size_ = 1;
    int columns_ = 1, rows_ = 1;
    std::vector<std::vector<int>> cells_;
    // Marks of the sides already handed out by the current query.
    mutable std::vector<unsigned> seen_;
    mutable unsigned query_ = 0;
};

}  // namespace sansya
