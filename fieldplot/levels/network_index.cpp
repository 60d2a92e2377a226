#include "fieldplot/levels/network_index.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/whole_number.h"

namespace fieldplot {

namespace {

// Survey coordinates beyond this are no real field (the cells would overflow); the
// few stations or edges out there are checked with everything instead.
constexpr double kCellLimit = 1e9;
// A box that spans more cells than this along an axis is cheaper to check alone.
constexpr std::int64_t kMaxSpan = 64;

std::uint64_t Mix(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return x;
}

}  // namespace

// --- PairSet: open addressing, linear probing, at most half full. A pair's key is
// never 0, which marks an empty slot.

void PairSet::Insert(int a, int b) {
    if ((used_ + 1) * 2 > slots_.size()) {
        Grow();
    }
    std::uint64_t lo = static_cast<std::uint32_t>(std::min(a, b));
    std::uint64_t hi = static_cast<std::uint32_t>(std::max(a, b));
    std::uint64_t key = ((hi << 32) | lo) + 1;
    size_t slot = SlotOf(key);
    if (slots_[slot] == 0) {
        slots_[slot] = key;
        ++used_;
    }
}

bool PairSet::Contains(int a, int b) const {
    if (slots_.empty()) {
        return false;
    }
    std::uint64_t lo = static_cast<std::uint32_t>(std::min(a, b));
    std::uint64_t hi = static_cast<std::uint32_t>(std::max(a, b));
    return slots_[SlotOf(((hi << 32) | lo) + 1)] != 0;
}

size_t PairSet::SlotOf(std::uint64_t key) const {
    size_t mask = slots_.size() - 1;
    size_t slot = Mix(key) & mask;
    while (slots_[slot] != 0 && slots_[slot] != key) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

void PairSet::Grow() {
    std::vector<std::uint64_t> old = std::move(slots_);
    slots_.assign(std::max<size_t>(64, old.size() * 2), 0);
    for (std::uint64_t key : old) {
        if (key != 0) {
            slots_[SlotOf(key)] = key;
        }
    }
}

// --- cells

CellRange CellsOf(const NetworkBox& box, double cellSize) {
    CellRange r;
    // Written so that a NaN fails the test as well.
    bool inside =
        box.minX >= -kCellLimit && box.maxX <= kCellLimit && box.minY >= -kCellLimit && box.maxY <= kCellLimit;
    if (!inside) {
        return r;
    }
    std::optional<std::int64_t> x0 = platform::FlooredWhole<std::int64_t>(box.minX / cellSize);
    std::optional<std::int64_t> x1 = platform::FlooredWhole<std::int64_t>(box.maxX / cellSize);
    std::optional<std::int64_t> y0 = platform::FlooredWhole<std::int64_t>(box.minY / cellSize);
    std::optional<std::int64_t> y1 = platform::FlooredWhole<std::int64_t>(box.maxY / cellSize);
    // A cell size below 1 could still take a box within the limit out of range.
    if (!x0 || !x1 || !y0 || !y1) {
        return r;
    }
    r.x0 = *x0;
    r.x1 = *x1;
    r.y0 = *y0;
    r.y1 = *y1;
    r.listed = r.x1 - r.x0 < kMaxSpan && r.y1 - r.y0 < kMaxSpan;
    return r;
}

// Offset so that the keys of one row ascend with cy, negative cells included.
std::uint64_t CellKey(std::int64_t cx, std::int64_t cy) {
    constexpr std::int64_t kBias = std::int64_t{1} << 31;
    return (static_cast<std::uint64_t>(cx + kBias) << 32) | static_cast<std::uint64_t>(cy + kBias);
}

// --- StationGrid: the members sorted by cell; the cells of one row are one run.

StationGrid::StationGrid(const NetworkPositions& at, const std::vector<int>& members) {
    std::vector<std::pair<std::uint64_t, int>> keyed;
    keyed.reserve(members.size());
    for (int i : members) {
        const NetworkPosition& p = at[static_cast<size_t>(i)];
        CellRange c = CellsOf({p.X, p.X, p.Y, p.Y}, kCell);
        if (c.listed) {
            keyed.emplace_back(CellKey(c.x0, c.y0), i);
        } else {
            far_.push_back({p, i});
        }
    }
    std::sort(keyed.begin(), keyed.end());
    members_.reserve(keyed.size());
    keys_.reserve(keyed.size());
    for (const auto& [key, i] : keyed) {
        members_.push_back({at[static_cast<size_t>(i)], i});
        keys_.push_back(key);
    }
}

std::pair<size_t, size_t> StationGrid::Row(std::int64_t cx, std::int64_t y0, std::int64_t y1) const {
    auto first = std::lower_bound(keys_.begin(), keys_.end(), CellKey(cx, y0));
    auto last = std::upper_bound(first, keys_.end(), CellKey(cx, y1));
    return {static_cast<size_t>(first - keys_.begin()), static_cast<size_t>(last - keys_.begin())};
}

// --- EdgeGrid: each box listed in every cell it meets.

void EdgeGrid::Insert(int id, const NetworkBox& box) {
    if (static_cast<size_t>(id) >= boxes_.size()) {
        boxes_.resize(static_cast<size_t>(id) + 1);
        seen_.resize(boxes_.size(), 0);
    }
    boxes_[static_cast<size_t>(id)] = box;
    CellRange c = CellsOf(box, kCell);
    if (!c.listed) {
        unlisted_.push_back(id);
        return;
    }
    for (std::int64_t cx = c.x0; cx <= c.x1; ++cx) {
        for (std::int64_t cy = c.y0; cy <= c.y1; ++cy) {
            cells_[CellKey(cx, cy)].push_back(id);
        }
    }
}

void EdgeGrid::Meeting(const NetworkBox& box, std::vector<int>& out) {
    out.clear();
    CellRange c = CellsOf(box, kCell);
    if (!c.listed) {
        for (size_t id = 0; id < boxes_.size(); ++id) {
            if (boxes_[id].Meets(box)) {
                out.push_back(static_cast<int>(id));
            }
        }
        return;
    }
    if (++query_ == 0) {  // wrapped: forget every earlier query
        std::fill(seen_.begin(), seen_.end(), 0);
        query_ = 1;
    }
    auto offer = [&](int id) {
        if (seen_[static_cast<size_t>(id)] != query_) {
            seen_[static_cast<size_t>(id)] = query_;
            if (boxes_[static_cast<size_t>(id)].Meets(box)) {
                out.push_back(id);
            }
        }
    };
    for (std::int64_t cx = c.x0; cx <= c.x1; ++cx) {
        for (std::int64_t cy = c.y0; cy <= c.y1; ++cy) {
            auto it = cells_.find(CellKey(cx, cy));
            if (it != cells_.end()) {
                for (int id : it->second) {
                    offer(id);
                }
            }
        }
    }
    for (int id : unlisted_) {
        offer(id);
    }
}

}  // namespace fieldplot
