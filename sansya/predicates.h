// The figure as the triangulation sees it (vertices P(1) … P(N), P(0) the origin)
// and the tests it makes on it:
//
//   ChkPolyLine   the segment is a side of the figure (exact coordinates)
//   KoutenChk     the segment from a point to vertex v crosses a side
//   KoutenChk_2   the same segment crosses the base of one of the first J slots
//   PtInPoly      the middle of the segment between two vertices lies inside
//
// (GetKoutenChk and PtInPolyChk, the tests on single segments, are in crossing.h.)
#pragma once
#include <memory>
#include <span>
#include <unordered_set>
#include <vector>

#include "sansya/crossing.h"

namespace sansya {

class SideGrid;

// One slot of the triangulation: its base (vertex numbers, in this order), the apex
// once chosen, and a marker set as triangles are made.
struct TPTriangle {
    int Num1 = 0;
    int Num2 = 0;
    int Num3 = 0;
    bool ChkFlg = false;
};

class Outline {
  public:
    // vertices[0] is the unused entry 0, vertices[1 … N] the figure.
    explicit Outline(std::vector<PointXY> vertices);
    ~Outline();
    Outline(Outline&&) noexcept;
    Outline& operator=(Outline&&) noexcept;

    [[nodiscard]] int N() const { return static_cast<int>(p_.size()) - 1; }
    // P(0) and numbers outside 1 … N give the origin.
    [[nodiscard]] PointXY P(int i) const;
    [[nodiscard]] const std::vector<PointXY>& Vertices() const { return p_; }

    [[nodiscard]] bool ChkPolyLine(PointXY p1, PointXY p2) const;
    [[nodiscard]] bool KoutenChk(int v, PointXY q) const;
    [[nodiscard]] bool KoutenChk_2(std::span<const TPTriangle> slots, int J, int v, PointXY q) const;
    [[nodiscard]] bool PtInPoly(int v1, int v2) const;

    // The base of a slot as a prepared segment (P(0) to P(0) for a slot without one).
    [[nodiscard]] PreparedSegment BaseSegment(const TPTriangle& slot) const;
    // KoutenChk_2 with the bases of slots 1 … J prepared (bases[i] for slot i).
    [[nodiscard]] bool KoutenChk_2(std::span<const PreparedSegment> bases, int J, int v, PointXY q) const;

  private:
    struct SideKey {
        double x1, y1, x2, y2;
        friend bool operator==(const SideKey&, const SideKey&) = default;
    };
    struct SideKeyHash {
        size_t operator()(const SideKey& k) const;
    };
    [[nodiscard]] static SideKey Key(PointXY p1, PointXY p2);

    std::vector<PointXY> p_;
    std::vector<PreparedSegment> sides_;  // sides_[i]: P(i) → P(i + 1), the last P(N) → P(1); [0] unused
    std::unordered_set<SideKey, SideKeyHash> sideKeys_;
    std::unique_ptr<SideGrid> grid_;
};

}  // namespace sansya
