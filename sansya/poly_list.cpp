#include "sansya/poly_list.h"

#include "cadlink/geometry.h"

namespace sansya {

namespace {

constexpr int kInitialEntries = 52;
constexpr int kBlock = 50;
// Threshold of the angle sum above which the outline runs clockwise.
constexpr double kClockwiseSlack = 0.0005;
constexpr double kFarAway = 999999999999999.0;

// Direction of the side from p to q: counter-clockwise from +x, degrees.
double Direction(TPoly p, TPoly q) {
    return cadlink::AzimuthDeg(q.y - p.y, q.x - p.x);
}

}  // namespace

void PolyList::Set_polyXY_Initialization() {
    entries_.assign(kInitialEntries, TPoly{});
    First = 0;
    Last = 0;
}

TPoly PolyList::At(int n) const {
    if (n < 0 || n >= Capacity()) {
        return {};
    }
    return entries_[static_cast<size_t>(n)];
}

// A listing can name any number of vertices; the list grows by whole blocks
// whenever an entry beyond its end is written, so no index can run past it.
void PolyList::Store(int n, TPoly p) {
    if (n < 0) {
        return;
    }
    if (n >= Capacity()) {
        int blocks = (n - Capacity()) / kBlock + 1;
        entries_.resize(entries_.size() + static_cast<size_t>(blocks) * kBlock);
    }
    entries_[static_cast<size_t>(n)] = p;
}

// The angle on the left of each vertex, between its incoming and outgoing side.
// Walking counter-clockwise the left side is the inside and the angles add up to
// (n − 2) · 180; walking clockwise they are the outside angles, (n + 2) · 180.
double LeftAngleSum(const PolyList& list) {
    int first = list.First;
    int last = list.Last;
    if (list.Count() < 2) {
        return 0;
    }
    // d(i) is the direction of the side leaving vertex i; d(last) closes the outline.
    std::vector<double> d(static_cast<size_t>(last + 1), 0.0);
    for (int i = first + 1; i <= last; ++i) {
        d[static_cast<size_t>(i - 1)] = Direction(list.At(i - 1), list.At(i));
    }
    d[static_cast<size_t>(last)] = Direction(list.At(last), list.At(first));
    double sum = 0;
    for (int i = first; i <= last; ++i) {
        double incoming = i == first ? d[static_cast<size_t>(last)] : d[static_cast<size_t>(i - 1)];
        double outgoing = d[static_cast<size_t>(i)];
        sum += cadlink::VertexAngle(outgoing, incoming);
    }
    return sum;
}

void PolyNumber_Sort(PolyList& list) {
    for (int a = list.First + 1, b = list.Last; a < b; ++a, --b) {
        TPoly pa = list.At(a);
        list.Store(a, list.At(b));
        list.Store(b, pa);
    }
}

// Strict comparisons: of several vertices at the same extreme the first listed wins.
int Find_XY(const PolyList& list, StartSide side) {
    if (side == StartSide::None || list.Count() == 0) {
        return 0;
    }
    int found = 0;
    double best = side == StartSide::Left ? kFarAway : -kFarAway;
    for (int i = list.First; i <= list.Last; ++i) {
        TPoly p = list.At(i);
        bool better = false;
        switch (side) {
            case StartSide::Up:
                better = p.y > best;
                if (better) {
                    best = p.y;
                }
                break;
            case StartSide::Right:
                better = p.x > best;
                if (better) {
                    best = p.x;
                }
                break;
            case StartSide::Left:
                better = p.x < best;
                if (better) {
                    best = p.x;
                }
                break;
            case StartSide::None:
                break;
        }
        if (better) {
            found = i;
        }
    }
    return found;
}

void PolyNumber_Sort2(PolyList& list, int k) {
    if (k <= list.First || k > list.Last) {
        return;
    }
    std::vector<TPoly> rotated;
    for (int i = k; i <= list.Last; ++i) {
        rotated.push_back(list.At(i));
    }
    for (int i = list.First; i < k; ++i) {
        rotated.push_back(list.At(i));
    }
    for (size_t j = 0; j < rotated.size(); ++j) {
        list.Store(list.First + static_cast<int>(j), rotated[j]);
    }
}

// The triangulation starts at the side from the last vertex to the first, so the
// chosen extreme corner is where the first triangle is cut.
void Set_Poly_Direction(PolyList& list, StartSide side) {
    int n = list.Count();
    if (n >= 3 && LeftAngleSum(list) > (n - 2) * 180.0 + kClockwiseSlack) {
        PolyNumber_Sort(list);
    }
    PolyNumber_Sort2(list, Find_XY(list, side));
}

}  // namespace sansya
