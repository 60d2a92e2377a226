// Indexes that let the interpolation network look only near an edge instead of at
// every station and every earlier edge. Each answers a superset of what the plain
// scan would find; the caller applies the exact test to what it gets, so the
// result is the scan's.
//
//   PairSet       unordered pairs of small integers (hash set)
//   StationGrid   stations by square cells: those that may lie within a radius
//   EdgeGrid      boxes by square cells: those that may meet a box
#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "fieldplot/levels/network_geometry.h"

namespace fieldplot {

class PairSet {
  public:
    void Insert(int a, int b);
    [[nodiscard]] bool Contains(int a, int b) const;

  private:
    [[nodiscard]] size_t SlotOf(std::uint64_t key) const;
    void Grow();
    std::vector<std::uint64_t> slots_;  // 0: empty
    size_t used_ = 0;
};

// An axis-aligned box in survey coordinates.
struct NetworkBox {
    double minX = 0;
    double maxX = 0;
    double minY = 0;
    double maxY = 0;
    [[nodiscard]] bool Meets(const NetworkBox& other) const {
        return minX <= other.maxX && other.minX <= maxX && minY <= other.maxY && other.minY <= maxY;
    }
};

// The cells of a box, or none when the box lies too far out or spans too many cells
// to be listed: such a box is checked against everything.
struct CellRange {
    bool listed = false;
    std::int64_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};
[[nodiscard]] CellRange CellsOf(const NetworkBox& box, double cellSize);
[[nodiscard]] std::uint64_t CellKey(std::int64_t cx, std::int64_t cy);

class StationGrid {
  public:
    struct Member {
        NetworkPosition at;
        int index;
    };
    // The stations listed in `members` (indices into `at`).
    StationGrid(const NetworkPositions& at, const std::vector<int>& members);

    // Calls f(const Member&) for every member that may lie within `radius` of p (and
    // others besides), in no particular order.
    template <typename F>
    void ForEachNear(const NetworkPosition& p, double radius, F&& f) const {
        // A station within the radius is within it along each axis too, up to the
        // rounding of the distance: the box is grown by one unit to hold that.
        double reach = radius + 1;
        CellRange c = CellsOf({p.X - reach, p.X + reach, p.Y - reach, p.Y + reach}, kCell);
        if (!c.listed) {
            for (const Member& m : members_) {
                f(m);
            }
        } else {
            for (std::int64_t cx = c.x0; cx <= c.x1; ++cx) {
                auto [first, last] = Row(cx, c.y0, c.y1);
                for (size_t k = first; k < last; ++k) {
                    f(members_[k]);
                }
            }
        }
        for (const Member& m : far_) {
            f(m);
        }
    }

  private:
    static constexpr double kCell = 16;
    // The members of cells (cx, y0) … (cx, y1): one run of the order by cell.
    [[nodiscard]] std::pair<size_t, size_t> Row(std::int64_t cx, std::int64_t y0, std::int64_t y1) const;
    std::vector<Member> members_;      // by cell, row after row
    std::vector<std::uint64_t> keys_;  // the cell of each of members_
    std::vector<Member> far_;          // beyond the cells: always offered
};

class EdgeGrid {
  public:
    void Insert(int id, const NetworkBox& box);
    // Replaces `out` by the ids whose boxes meet `box`, each once.
    void Meeting(const NetworkBox& box, std::vector<int>& out);

  private:
    static constexpr double kCell = 16;
    std::vector<NetworkBox> boxes_;  // by id
    std::unordered_map<std::uint64_t, std::vector<int>> cells_;
    std::vector<int> unlisted_;        // boxes too far out or too large for the cells
    std::vector<std::uint32_t> seen_;  // by id: the query that last looked at it
    std::uint32_t query_ = 0;
};

}  // namespace fieldplot
