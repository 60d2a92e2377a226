/*
 * Builds the edge list of the network by brute force, for comparison with the library's fast
 * build. Set_Triangle finds the first edge, then Set_OtherTri walks the list in order while
 * SetTriRecord appends new sides behind it, so the list works as a queue. Every vertex search
 * scans all stations, and every insertion scans all earlier edges for repeats and crossings. The
 * geometry comes from the library's Direction, Separation, PickTriVert, GetKoutenChk and
 * TakesPart, so only the search strategy differs between the two builds. Entry 0 of EdgeList_
 * stays zeroed and unused.
 */
#include "network_reference.h"

#include <algorithm>
#include <utility>

#include "fieldplot/levels/network_geometry.h"

namespace fieldplot_test {

using fieldplot::NetworkPositions;
using fieldplot::TTri;

namespace {

// Unordered: 2–5 matches 5–2.
bool SamePair(int s, int e, int a, int b) {
    return (s == a && e == b) || (s == b && e == a);
}

class Reference {
  public:
    // Copies positions from index 0 on, so at_[i] lines up with list_[i].
    explicit Reference(const fieldplot::SurveyList& list) : list_(list) {
        for (int i = 0; i <= list.Count(); ++i) {
            at_.push_back({list[i].X, list[i].Y});
        }
    }

    // The result holds entries 1..count_ in the order they were added; with no first edge it is
    // empty.
    std::vector<TTri> Run() {
        Set_Triangle();
        if (count_ > 0) {
            Set_OtherTri();
        }
        return {EdgeList_.begin() + 1, EdgeList_.begin() + 1 + count_};
    }

  private:
    // Uses the library's own rule for whether a station takes part, so both builds agree on which
    // stations count.
    bool Usable(int i) const { return fieldplot::TakesPart(list_, i); }

    // The first edge starts at the first station from 2 upward that has a
    // neighbour; none has one: no network.
    void Set_Triangle() {
        // The entries start zeroed; a VertS of 0 past the last edge is what stops Set_OtherTri.
        EdgeList_.assign(50, TTri{});
        for (int Number = 2; Number <= list_.Count(); ++Number) {
            if (!Usable(Number)) {
                continue;
            }
            int Number2 = GetShortDistance(Number);
            if (Number2 == 0) {
                continue;
            }
            count_ = 1;
            EdgeList_[1] = {Number, Number2, GetTriVert(Number, Number2, 1), GetTriVert(Number, Number2, 2)};
            return;
        }
    }

    // SetTriRecord appends behind k while the loop runs. The resize rule keeps the size above
    // count_ + 2, so entry count_ + 1 is always a zeroed terminator and k never runs past the end.
    void Set_OtherTri() {
        for (int k = 1;; ++k) {
            int Num1 = EdgeList_[k].VertS;
            int Num2 = EdgeList_[k].VertE;
            if (Num1 == 0) {
                return;
            }
            // 0 means no vertex on that side; neither side depends on the edges found so far.
            int N3 = GetTriVert(Num1, Num2, 1);
            int N4 = GetTriVert(Num1, Num2, 2);
            if (N3 > 0) {
                SetTriRecord(Num1, Num2, N3);
            }
            if (N4 > 0) {
                SetTriRecord(Num1, Num2, N4);
            }
        }
    }

    // Finds the nearest usable station strictly between 0.7 and 25 away; the station itself is
    // skipped by the 0.7 minimum. The strict < keeps the lowest index on ties: stations 3 and 4,
    // both 5 away, give 3.
    int GetShortDistance(int Number) const {
        int best = 0;
        double bestD = 0;
        for (int i = 1; i <= list_.Count(); ++i) {
            if (!Usable(i)) {
                continue;
            }
            double d = fieldplot::Separation(at_[Number], at_[i]);
            if (d > 0.7 && d < 25 && (best == 0 || d < bestD)) {
                best = i;
                bestD = d;
            }
        }
        return best;
    }

    // Side 1 holds the bearings strictly between c and m going upward, wrapping past 360 when c ≥
    // 180; side 2 holds the rest. With c = 90 and m = 270, side 1 is 90 < h < 270, and side 2 is h
    // < 90 or h > 270. Bearings equal to c or m, on the edge's line, belong to neither side.
    static bool OnSide(int side, double c, double m, double h) {
        if (side == 1) {
            if (c < 180) {
                return c < h && h < m;
            }
            return h > c || h < m;
        }
        if (c < 180) {
            return h < c || h > m;
        }
        return m < h && h < c;
    }

    int GetTriVert(int Num1, int Num2, int Index1) const {
        double c = fieldplot::Direction(at_[Num1], at_[Num2]);
        // m is the reverse bearing, wrapped back below 360.
        double m = c + 180;
        if (m >= 360) {
            m -= 360;
        }
        std::vector<std::pair<double, int>> A;
        std::vector<std::pair<double, int>> B;
        for (int i = 1; i <= list_.Count(); ++i) {
            if (!Usable(i) || i == Num1 || i == Num2) {
                continue;
            }
            double h = fieldplot::Direction(at_[Num1], at_[i]);
            double l = fieldplot::Direction(at_[Num2], at_[i]);
            double dA = fieldplot::Separation(at_[Num1], at_[i]);
            double dB = fieldplot::Separation(at_[Num2], at_[i]);
            // A collects candidates by their bearing and distance from Num1, B by those from Num2,
            // each closer than 30.
            if (OnSide(Index1, c, m, h) && dA < 30) {
                A.emplace_back(dA, i);
            }
            if (OnSide(Index1, c, m, l) && dB < 30) {
                B.emplace_back(dB, i);
            }
        }
        auto byDistance = [](const auto& p, const auto& q) { return p.first < q.first; };
        // A stable sort keeps scan order among equal distances, so ties go to the lower station
        // number.
        std::stable_sort(A.begin(), A.end(), byDistance);
        std::stable_sort(B.begin(), B.end(), byDistance);
        int a[4] = {};
        int b[4] = {};
        // The four nearest of each list are passed on, padded with 0 when fewer are found.
        for (size_t j = 0; j < 4; ++j) {
            a[j] = j < A.size() ? A[j].second : 0;
            b[j] = j < B.size() ? B[j].second : 0;
        }
        return fieldplot::PickTriVert(at_, Num1, Num2, a, b);
    }

    // A triangle on edge Number1–Number2 with vertex Number3 adds two sides, Number1–Number3 and
    // then Number2–Number3. Each side records the third corner of that triangle as its vertex.
    void SetTriRecord(int Number1, int Number2, int Number3) {
        SetTriRecord_2(Number1, Number3, Number2);
        SetTriRecord_2(Number2, Number3, Number1);
    }

    void SetTriRecord_2(int startNum, int endNum, int vertNum) {
        // The side is dropped when it repeats a recorded triangle side or meets an existing edge.
        if (chkDouble(startNum, endNum) || GetInterSection(startNum, endNum)) {
            return;
        }
        ++count_;
        // Growing by 50 zeroed entries keeps spare slots after count_ for the terminator.
        if (count_ + 2 >= static_cast<int>(EdgeList_.size())) {
            EdgeList_.resize(EdgeList_.size() + 50);
        }
        EdgeList_[count_] = {startNum, endNum, vertNum, 0};
    }

    // Entry 0 up to the one before the most recent.
    bool chkDouble(int StartNum, int EndNum) const {
        for (int k = 0; k < count_; ++k) {
            const TTri& t = EdgeList_[k];
            // A pair matches any of a record's three sides (VertS–VertE, VertS–VertT1,
            // VertE–VertT1) in either direction.
            if (SamePair(StartNum, EndNum, t.VertS, t.VertE) || SamePair(StartNum, EndNum, t.VertS, t.VertT1) ||
                SamePair(StartNum, EndNum, t.VertE, t.VertT1)) {
                return true;
            }
        }
        return false;
    }

    // Exact comparison: distinct stations at one position count as the same endpoint.
    bool SamePlace(int a, int b) const { return at_[a].X == at_[b].X && at_[a].Y == at_[b].Y; }

    bool GetInterSection(int tmpStart, int tmpEnd) const {
        const auto& s = at_[tmpStart];
        const auto& e = at_[tmpEnd];
        // Walks from the newest edge back to the first. It rejects an edge joining the same two
        // places in either direction, and any edge that GetKoutenChk reports as crossed.
        for (int k = count_; k >= 1; --k) {
            const TTri& t = EdgeList_[k];
            if ((SamePlace(t.VertS, tmpStart) && SamePlace(t.VertE, tmpEnd)) ||
                (SamePlace(t.VertS, tmpEnd) && SamePlace(t.VertE, tmpStart))) {
                return true;
            }
            const auto& p3 = at_[t.VertS];
            const auto& p4 = at_[t.VertE];
            if (fieldplot::GetKoutenChk(s.X, s.Y, e.X, e.Y, p3.X, p3.Y, p4.X, p4.Y, fieldplot::Direction(s, e),
                                        fieldplot::Direction(p3, p4))) {
                return true;
            }
        }
        return false;
    }

    const fieldplot::SurveyList& list_;
    NetworkPositions at_;
    std::vector<TTri> EdgeList_;
    // The number of edges, which is also the index of the last one.
    int count_ = 0;
};

}  // namespace

std::vector<TTri> ReferenceNetwork(const fieldplot::SurveyList& list) {
    return Reference(list).Run();
}

}  // namespace fieldplot_test
