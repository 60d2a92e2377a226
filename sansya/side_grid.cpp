/*
 * Files each side of a figure into a grid of square cells, so that a segment or rightward-ray
 * query looks only at the sides filed near its path. The constructor sizes the cells from the
 * sides' bounding boxes and reaches, then lists each side number in every cell its box covers.
 * Column and Row map coordinates to cells, clamped to the grid. Each query bumps query_, and
 * VisitCell stamps seen_ per side, so a side filed in several cells reaches the caller once per
 * query.
 */
#include "sansya/side_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/whole_number.h"

namespace sansya {

namespace {

constexpr int kMostCellsPerSide = 1 << 20;

}  // namespace

// seen_ is indexed by side number, so it is sized like sides with slot 0 left unused.
SideGrid::SideGrid(const std::vector<PreparedSegment>& sides) : seen_(sides.size(), 0) {
    int n = static_cast<int>(sides.size()) - 1;
    // With no side to file, one empty cell (the 1 by 1 default) answers every query with nothing.
    if (n < 1) {
        cells_.resize(1);
        return;
    }
    double minX = std::numeric_limits<double>::max();
    double minY = minX;
    double maxX = std::numeric_limits<double>::lowest();
    double maxY = maxX;
    double reach = 0;
    for (int i = 1; i <= n; ++i) {
        const PreparedSegment& s = sides[static_cast<size_t>(i)];
        minX = std::min(minX, s.minX);
        minY = std::min(minY, s.minY);
        maxX = std::max(maxX, s.maxX);
        maxY = std::max(maxY, s.maxY);
        reach = std::max(reach, s.reach);
    }
    double w = maxX - minX;
    double h = maxY - minY;
    // About one side per cell, never thinner than a figure-long strip allows, and
    // at least twice the longest possible reach (a diagonal across the whole box).
    double diagonal = std::hypot(w, h);
    double longestReach = std::sqrt(0.01 * diagonal) + 0.05 +
                          1e-9 * std::max({std::fabs(minX), std::fabs(maxX), std::fabs(minY), std::fabs(maxY)});
    // Example: 10 small-reach sides in a 100 by 50 box give sqrt(5000 / 10) ≈ 22.36, above 100 /
    // 10 = 10, so size_ ≈ 22.36 and the grid is 5 columns by 3 rows.
    size_ = std::max({std::sqrt(w * h / n), std::max(w, h) / n, 2 * std::max(reach, longestReach), 1e-6});
    minX_ = minX;
    minY_ = minY;
    // size_ is at least the box's longer side over n, so a grid of finite sides has at
    // most n + 1 columns and rows; sides that are no numbers share one cell.
    columns_ = platform::TruncatedWhole<int>(w / size_).value_or(0) + 1;
    rows_ = platform::TruncatedWhole<int>(h / size_).value_or(0) + 1;
    cells_.resize(static_cast<size_t>(columns_) * static_cast<size_t>(rows_));
    for (int i = 1; i <= n; ++i) {
        const PreparedSegment& s = sides[static_cast<size_t>(i)];
        int c0 = Column(s.minX), c1 = Column(s.maxX), r0 = Row(s.minY), r1 = Row(s.maxY);
        // A side whose box would cover more than 2^20 cells is filed in every cell of the grid
        // instead; the product is taken in long long so the count cannot overflow int.
        if (static_cast<long long>(c1 - c0 + 1) * (r1 - r0 + 1) > kMostCellsPerSide) {
            c0 = 0, c1 = columns_ - 1, r0 = 0, r1 = rows_ - 1;
        }
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c) {
                // Cells are stored row by row: index = row × columns_ + column.
                cells_[static_cast<size_t>(r) * static_cast<size_t>(columns_) + static_cast<size_t>(c)].push_back(i);
            }
        }
    }
}

int SideGrid::Column(double x) const {
    // Coordinates outside the box clamp to the border column, and a value TruncatedWhole cannot
    // convert falls to column 0.
    double c = std::floor((x - minX_) / size_);
    return platform::TruncatedWhole<int>(std::clamp(c, 0.0, static_cast<double>(columns_ - 1))).value_or(0);
}

int SideGrid::Row(double y) const {
    double r = std::floor((y - minY_) / size_);
    return platform::TruncatedWhole<int>(std::clamp(r, 0.0, static_cast<double>(rows_ - 1))).value_or(0);
}

const std::vector<int>& SideGrid::Cell(int column, int row) const {
    return cells_[static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column)];
}

bool SideGrid::VisitCell(int column, int row, const std::function<bool(int)>& visit) const {
    for (int i : Cell(column, row)) {
        unsigned& mark = seen_[static_cast<size_t>(i)];
        if (mark == query_) {
            continue;
        }
        mark = query_;
        if (visit(i)) {
            return true;
        }
    }
    return false;
}

// Row by row from a's end: in each row band (widened by a cell on both sides) the
// columns the segment passes, widened by a cell.
bool SideGrid::AlongSegment(PointXY a, PointXY b, const std::function<bool(int)>& visit) const {
    // A new query number makes every earlier mark in seen_ stale, so no side counts as already
    // visited.
    ++query_;
    int ra = Row(a.y);
    int rb = Row(b.y);
    int step = rb >= ra ? 1 : -1;
    // Rows run from one row before a's row to one row past b's; rows outside the grid are skipped
    // but still counted, so the loop always reaches rb + step. Example: ra = 2, rb = 0 visits rows
    // 3, 2, 1, 0 and stops after -1.
    for (int r = ra - step;; r += step) {
        if (r >= 0 && r < rows_) {
            // The band spans rows r − 1 to r + 1; the segment's x range inside that band is found
            // by clamping its parameter t to [0, 1].
            double y0 = minY_ + (r - 1) * size_;
            double y1 = minY_ + (r + 2) * size_;
            double xa = a.x;
            double xb = b.x;
            if (a.y != b.y) {
                double ta = std::clamp((y0 - a.y) / (b.y - a.y), 0.0, 1.0);
                double tb = std::clamp((y1 - a.y) / (b.y - a.y), 0.0, 1.0);
                xa = a.x + (b.x - a.x) * ta;
                xb = a.x + (b.x - a.x) * tb;
            }
            int c0 = Column(std::min(xa, xb) - size_);
            int c1 = Column(std::max(xa, xb) + size_);
            // Columns are walked in the segment's x direction, so cells nearer a come first within
            // each row.
            bool leftToRight = b.x >= a.x;
            for (int k = 0; k <= c1 - c0; ++k) {
                if (VisitCell(leftToRight ? c0 + k : c1 - k, r, visit)) {
                    return true;
                }
            }
        }
        if (r == rb + step) {
            break;
        }
    }
    return false;
}

void SideGrid::AlongRay(PointXY t, const std::function<void(int)>& visit) const {
    ++query_;
    // Example: t = (100, 200) gives slack = 3.01e-7, so a t.y lying on a row edge also takes the
    // row on the other side.
    double slack = 1e-9 * (std::fabs(t.x) + std::fabs(t.y)) + 1e-9;
    int r0 = Row(t.y - slack);
    int r1 = Row(t.y + slack);
    int c0 = Column(t.x - slack);
    // Returning false keeps VisitCell going, so every cell from t's column to the right edge is
    // visited.
    auto each = [&](int i) {
        visit(i);
        return false;
    };
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c < columns_; ++c) {
            VisitCell(c, r, each);
        }
    }
}

}  // namespace sansya
