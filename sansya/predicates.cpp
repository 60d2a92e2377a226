#include "sansya/predicates.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

#include "sansya/side_grid.h"

namespace sansya {

Outline::Outline(std::vector<PointXY> vertices) : p_(std::move(vertices)) {
    if (p_.empty()) {
        p_.push_back({});
    }
    int n = N();
    sides_.resize(static_cast<size_t>(n + 1));
    for (int i = 1; i <= n; ++i) {
        PointXY a = P(i);
        PointXY b = P(i == n ? 1 : i + 1);
        sides_[static_cast<size_t>(i)] = Prepare(a, b);
        sideKeys_.insert(Key(a, b));
    }
    grid_ = std::make_unique<SideGrid>(sides_);
}

Outline::~Outline() = default;
Outline::Outline(Outline&&) noexcept = default;
Outline& Outline::operator=(Outline&&) noexcept = default;

PointXY Outline::P(int i) const {
    if (i < 1 || i > N()) {
        return {};
    }
    return p_[static_cast<size_t>(i)];
}

PreparedSegment Outline::BaseSegment(const TPTriangle& slot) const {
    return Prepare(P(slot.Num1), P(slot.Num2));
}

// Sides are looked up by their two end points, in either order; -0 and 0 are one.
Outline::SideKey Outline::Key(PointXY p1, PointXY p2) {
    p1 = {p1.x + 0.0, p1.y + 0.0};
    p2 = {p2.x + 0.0, p2.y + 0.0};
    if (std::tie(p2.x, p2.y) < std::tie(p1.x, p1.y)) {
        std::swap(p1, p2);
    }
    return {p1.x, p1.y, p2.x, p2.y};
}

size_t Outline::SideKeyHash::operator()(const SideKey& k) const {
    size_t h = 0;
    for (double v : {k.x1, k.y1, k.x2, k.y2}) {
        h = h * 1000003u ^ std::hash<double>{}(v);
    }
    return h;
}

bool Outline::ChkPolyLine(PointXY p1, PointXY p2) const {
    return sideKeys_.count(Key(p1, p2)) != 0;
}

// A side running in the segment's own direction is not tested. Only the sides
// filed near the segment's path can cross it; the answer is the same as testing
// the sides 1 … N in order and stopping at the first crossing.
bool Outline::KoutenChk(int v, PointXY q) const {
    PointXY pv = P(v);
    if (ChkPolyLine(q, pv)) {
        return false;
    }
    PreparedSegment seg = Prepare(q, pv);
    return grid_->AlongSegment(q, pv, [&](int i) {
        const PreparedSegment& side = sides_[static_cast<size_t>(i)];
        return side.direction != seg.direction && Crosses(seg, side);
    });
}

// A slot without a base stands for the point P(0).
bool Outline::KoutenChk_2(std::span<const TPTriangle> slots, int J, int v, PointXY q) const {
    int last = std::min(J, static_cast<int>(slots.size()) - 1);
    std::vector<PreparedSegment> bases(static_cast<size_t>(std::max(last, 0)) + 1);
    for (int i = 1; i <= last; ++i) {
        bases[static_cast<size_t>(i)] = BaseSegment(slots[static_cast<size_t>(i)]);
    }
    return KoutenChk_2(bases, last, v, q);
}

bool Outline::KoutenChk_2(std::span<const PreparedSegment> bases, int J, int v, PointXY q) const {
    PreparedSegment seg = Prepare(q, P(v));
    int last = std::min(J, static_cast<int>(bases.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        const PreparedSegment& base = bases[static_cast<size_t>(i)];
        if (base.direction != seg.direction && Crosses(seg, base)) {
            return true;
        }
    }
    return false;
}

// The middle is found through direction and half length, as the drawing does.
// Every side counts once when the ray from the middle towards +x meets it; a side
// running exactly towards 180 is skipped. Only sides filed along the ray can.
bool Outline::PtInPoly(int v1, int v2) const {
    PointXY a = P(v1);
    PointXY b = P(v2);
    PointXY t = cadlink::PolarPoint(a.x, a.y, cadlink::Distance2D(b.y - a.y, b.x - a.x) * 0.5, Direction(a, b));
    int crossed = 0;
    grid_->AlongRay(t, [&](int i) {
        const PreparedSegment& side = sides_[static_cast<size_t>(i)];
        if (side.direction != 180 && RayCounts(t, side)) {
            ++crossed;
        }
    });
    return crossed % 2 == 1;
}

}  // namespace sansya
