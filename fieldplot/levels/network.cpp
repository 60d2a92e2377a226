#include "fieldplot/levels/network.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>

#include "fieldplot/levels/network_geometry.h"
#include "fieldplot/levels/network_index.h"

namespace fieldplot {

bool TakesPart(const SurveyList& list, int i) {
    return i >= 2 && i <= list.Count() && list[i].IsStation() && list[i].HasHeight() && !list[i].Excluded;
}

namespace {

// How far from a segment of length L the meeting point of the crossing test may
// lie and still count as on it: the points whose way round by them is at most t
// longer than the segment fill an ellipse with foci at its ends, which stays within
// sqrt(L·t/2 + t²/4) of the segment. t is the tolerance with room for rounding, and
// the reach grows with the size of the coordinates for the same reason.
double CrossingReach(double length, double scale) {
    constexpr double t = kCrossTolerance * 1.1;
    return std::sqrt(length * t / 2 + t * t / 4) + kCrossTolerance + scale * 1e-9;
}

// The box in which a segment can take part in a crossing.
NetworkBox CrossingBox(const NetworkPosition& a, const NetworkPosition& b) {
    double scale = std::max({std::fabs(a.X), std::fabs(a.Y), std::fabs(b.X), std::fabs(b.Y)});
    double reach = CrossingReach(Separation(a, b), scale);
    return {std::min(a.X, b.X) - reach, std::max(a.X, b.X) + reach, std::min(a.Y, b.Y) - reach,
            std::max(a.Y, b.Y) + reach};
}

// The nearest candidates met so far, nearest first; equal distances in index
// order, as a stable sort of a list built in index order leaves them.
class NearestFour {
  public:
    void Offer(double d, int i) {
        int k = n_;
        while (k > 0 && (d < d_[k - 1] || (d == d_[k - 1] && i < ids_[k - 1]))) {
            if (k < kCandidatesPerEnd) {
                d_[k] = d_[k - 1];
                ids_[k] = ids_[k - 1];
            }
            --k;
        }
        if (k < kCandidatesPerEnd) {
            d_[k] = d;
            ids_[k] = i;
            n_ = std::min(n_ + 1, kCandidatesPerEnd);
        }
    }
    [[nodiscard]] const int (&Ids() const)[kCandidatesPerEnd] { return ids_; }
    [[nodiscard]] bool Full() const { return n_ == kCandidatesPerEnd; }

  private:
    double d_[kCandidatesPerEnd] = {};
    int ids_[kCandidatesPerEnd] = {};  // 0 where fewer were offered
    int n_ = 0;
};

// Stations at exactly the same place share one number, so that "the same two
// positions" is a pair of numbers. -0 and 0 are one place.
std::vector<int> PositionNumbers(const NetworkPositions& at, const std::vector<int>& members) {
    struct Hash {
        size_t operator()(const std::pair<std::uint64_t, std::uint64_t>& p) const {
            return std::hash<std::uint64_t>()(p.first * 0x9e3779b97f4a7c15ULL ^ p.second);
        }
    };
    std::unordered_map<std::pair<std::uint64_t, std::uint64_t>, int, Hash> numbers;
    numbers.reserve(members.size());
    std::vector<int> number(at.size(), 0);
    for (int i : members) {
        std::pair key{std::bit_cast<std::uint64_t>(at[i].X + 0.0), std::bit_cast<std::uint64_t>(at[i].Y + 0.0)};
        number[static_cast<size_t>(i)] = numbers.try_emplace(key, static_cast<int>(numbers.size())).first->second;
    }
    return number;
}

class NetworkBuilder {
  public:
    explicit NetworkBuilder(const SurveyList& list) {
        at_.resize(static_cast<size_t>(list.Count()) + 1);
        for (int i = 0; i <= list.Count(); ++i) {
            at_[static_cast<size_t>(i)] = {list[i].X, list[i].Y};
            if (TakesPart(list, i)) {
                members_.push_back(i);
            }
        }
        grid_ = std::make_unique<StationGrid>(at_, members_);
        positionNumber_ = PositionNumbers(at_, members_);
    }

    std::vector<TTri> Build() {
        for (int Number : members_) {
            if (int Number2 = GetShortDistance(Number); Number2 > 0) {
                Set_Triangle(Number, Number2);
                Set_OtherTri();
                break;
            }
        }
        return std::move(edges_);
    }

  private:
    const NetworkPosition& At(int i) const { return at_[static_cast<size_t>(i)]; }

    void Set_Triangle(int Number, int Number2) {
        known_.Insert(0, 0);  // the empty record before the first edge
        auto [side1, side2] = GetTriVert(Number, Number2);
        Append({Number, Number2, side1, side2});
    }

    // The list grows while it is walked: every edge added is processed in its turn.
    void Set_OtherTri() {
        for (size_t k = 0; k < edges_.size(); ++k) {
            int Num1 = edges_[k].VertS;
            int Num2 = edges_[k].VertE;
            auto [N3, N4] = GetTriVert(Num1, Num2);
            if (N3 > 0) {
                SetTriRecord(Num1, Num2, N3);
            }
            if (N4 > 0) {
                SetTriRecord(Num1, Num2, N4);
            }
        }
    }

    // The nearest neighbour farther than 0.7 and nearer than 25; ties to the lower
    // number.
    int GetShortDistance(int Number) {
        int best = 0;
        double bestD = 0;
        grid_->ForEachNear(At(Number), kFirstEdgeMax, [&](const StationGrid::Member& m) {
            double d = Separation(At(Number), m.at);
            if (d > kFirstEdgeMin && d < kFirstEdgeMax && (best == 0 || d < bestD || (d == bestD && m.index < best))) {
                best = m.index;
                bestD = d;
            }
        });
        return best;
    }

    // The third vertex on side 1 and on side 2 of Num1→Num2 (0: none).
    std::pair<int, int> GetTriVert(int Num1, int Num2) {
        EdgeSides sides(Direction(At(Num1), At(Num2)));
        NearestFour fromNum1[2];
        NearestFour fromNum2[2];
        NearestCandidates(Num1, Num1, Num2, sides, fromNum1);
        NearestCandidates(Num2, Num1, Num2, sides, fromNum2);
        return {PickTriVert(at_, Num1, Num2, fromNum1[0].Ids(), fromNum2[0].Ids()),
                PickTriVert(at_, Num1, Num2, fromNum1[1].Ids(), fromNum2[1].Ids())};
    }

    // The four nearest stations within 30 of `end` on each side of the edge. The
    // side needs a direction, which costs far more than a distance: candidates are
    // taken nearest first, and once both sides hold four, the farther ones cannot
    // enter.
    void NearestCandidates(int end, int Num1, int Num2, const EdgeSides& sides, NearestFour (&nearest)[2]) {
        byDistance_.clear();
        const NetworkPosition& p = At(end);
        grid_->ForEachNear(p, kCandidateRange, [&](const StationGrid::Member& m) {
            // The square first: most stations of the cells lie beyond the range.
            double dN = m.at.X - p.X;
            double dE = m.at.Y - p.Y;
            if (m.index == Num1 || m.index == Num2 || !(dN * dN + dE * dE < kCandidateRange * kCandidateRange * 1.01)) {
                return;
            }
            double d = Separation(p, m.at);
            if (d < kCandidateRange) {
                byDistance_.emplace_back(d, m.index);
            }
        });
        constexpr size_t kFirst = 16;
        auto firstEnd = byDistance_.begin() + static_cast<std::ptrdiff_t>(std::min(kFirst, byDistance_.size()));
        std::nth_element(byDistance_.begin(), firstEnd, byDistance_.end());
        std::sort(byDistance_.begin(), firstEnd);
        for (auto it = byDistance_.begin(); it != byDistance_.end(); ++it) {
            // Up to the end of the sorted part, everything taken is nearer than the rest.
            if (it <= firstEnd && nearest[0].Full() && nearest[1].Full()) {
                return;
            }
            double h = Direction(At(end), At(it->second));
            for (int side = 1; side <= 2; ++side) {
                if (sides.Holds(side, h)) {
                    nearest[side - 1].Offer(it->first, it->second);
                }
            }
        }
    }

    void SetTriRecord(int Number1, int Number2, int Number3) {
        SetTriRecord_2(Number1, Number3, Number2);
        SetTriRecord_2(Number2, Number3, Number1);
    }

    void SetTriRecord_2(int startNum, int endNum, int vertNum) {
        if (chkDouble(startNum, endNum) || GetInterSection(startNum, endNum)) {
            return;
        }
        Append({startNum, endNum, vertNum, 0});
    }

    // A side of any edge's triangle but the most recent edge's.
    bool chkDouble(int StartNum, int EndNum) const { return known_.Contains(StartNum, EndNum); }

    // An edge between the same two places, or one crossed away from its ends.
    bool GetInterSection(int tmpStart, int tmpEnd) {
        if (placed_.Contains(PositionNumber(tmpStart), PositionNumber(tmpEnd))) {
            return true;
        }
        const NetworkPosition& s = At(tmpStart);
        const NetworkPosition& e = At(tmpEnd);
        double HA1 = Direction(s, e);
        edgeGrid_.Meeting(CrossingBox(s, e), meeting_);
        for (int id : meeting_) {
            const TTri& edge = edges_[static_cast<size_t>(id)];
            const NetworkPosition& p3 = At(edge.VertS);
            const NetworkPosition& p4 = At(edge.VertE);
            if (GetKoutenChk(s.X, s.Y, e.X, e.Y, p3.X, p3.Y, p4.X, p4.Y, HA1, direction_[static_cast<size_t>(id)])) {
                return true;
            }
        }
        return false;
    }

    // The edge that was the most recent one joins the known pairs now.
    void Append(const TTri& edge) {
        if (!edges_.empty()) {
            const TTri& last = edges_.back();
            known_.Insert(last.VertS, last.VertE);
            known_.Insert(last.VertS, last.VertT1);
            known_.Insert(last.VertE, last.VertT1);
        }
        int id = static_cast<int>(edges_.size());
        edges_.push_back(edge);
        placed_.Insert(PositionNumber(edge.VertS), PositionNumber(edge.VertE));
        direction_.push_back(Direction(At(edge.VertS), At(edge.VertE)));
        edgeGrid_.Insert(id, CrossingBox(At(edge.VertS), At(edge.VertE)));
    }

    int PositionNumber(int i) const { return positionNumber_[static_cast<size_t>(i)]; }

    NetworkPositions at_;
    std::vector<int> members_;  // ascending
    std::unique_ptr<StationGrid> grid_;
    std::vector<int> positionNumber_;
    std::vector<TTri> edges_;
    std::vector<double> direction_;  // of each edge, start to end
    PairSet known_;
    PairSet placed_;
    EdgeGrid edgeGrid_;
    std::vector<std::pair<double, int>> byDistance_;
    std::vector<int> meeting_;
};

}  // namespace

std::vector<TTri> BuildNetwork(const SurveyList& list) {
    return NetworkBuilder(list).Build();
}

}  // namespace fieldplot
