#include "sansya/triangulation.h"

#include <algorithm>
#include <cstdlib>

#include "cadlink/geometry.h"
#include "sansya/cut_guard.h"

namespace sansya {

namespace {

// A triangle whose widest angle reaches this is too flat to measure well; such an
// apex is taken only when nothing better is found.
constexpr double kWidestAngle = 160;
// Ratio band within which the end-side apex is preferred when it is nearer.
constexpr double kPreferLow = 0.65;
constexpr double kPreferHigh = 1.36;

struct Candidate {
    double distance = 0;
    int vertex = 0;
};

struct Choice {
    int apex = 0;
    bool endSide = true;  // the apex came from the search at the base's end B
};

double Dist(PointXY a, PointXY b) {
    return cadlink::Distance2D(b.y - a.y, b.x - a.x);
}

// How SetTriangle works
//
// Slot k holds the base of the k-th triangle. The base of slot 1 is the side from
// the last vertex to vertex 1; every base (i1, i2) stands for the run of vertices
// between i1 and i2, which the triangles of the following slots fill. A cut picks
// an apex C for the current base A–B, draws the new diagonal(s), and passes on
// the part(s) left over: the nearer part continues in the next slot, the other
// is parked in the slot right after the triangles of the first part.
//
// The apex is chosen by two searches over the vertices sorted by distance, one
// from each base end, among vertices not used yet and not hidden behind a side
// or an earlier base; a vertex qualifies when the middles of its new sides lie
// inside the figure and the triangle's widest angle stays below 160°.
//
// Those tests work with drawing tolerances, and on figures with many vertices in
// line (combs, stairs, vertices on a common grid) they can accept a triangle that
// leaves the figure or overlaps another, or accept none. Every chosen triangle is
// therefore checked by the CutGuard, exactly: the choice of the searches is kept
// whenever its triangle can be cut; otherwise the same two searches run again
// among the vertices whose triangle can be cut. Some such vertex always exists for
// a figure that does not touch or cross itself, so each pass makes a triangle and
// the run makes N − 2 of them. A figure that does touch or cross itself may leave
// a pass without any: the run then stops (`stalled`) with the triangles made so far.
class Run {
  public:
    explicit Run(const Outline& outline) : outline_(outline), guard_(outline), n_(outline.N()), m_(outline.N() - 2) {}

    Triangulation Go();

  private:
    TPTriangle& Slot(int k);
    void PrepareLists();
    [[nodiscard]] bool Visible(int v);
    [[nodiscard]] bool Acceptable(int v) const;
    // One search along `list` from the base end `from`; found and fallback as described.
    int Search(const std::vector<Candidate>& list, bool fromEnd, bool guarded, int& found, int& fallback);
    [[nodiscard]] Choice Choose(int candE, int candS) const;
    [[nodiscard]] Choice SearchedChoice(bool guarded, int& fallback);
    void Cut(Choice choice);
    void SecondDiagonal();
    void CloseSlot();
    void Diagonal(int from, int to);
    void Triangle(int a1, int a2, int b1, int b2, int apex);

    const Outline& outline_;
    CutGuard guard_;
    int n_;
    int m_;
    std::vector<TPTriangle> slots_;
    int k_ = 1;
    bool done_ = false;
    int fallback_ = 0;
    Triangulation result_;

    // Working data of one pass.
    PointXY a_, b_;
    std::vector<Candidate> startList_, endList_;
    std::vector<char> used_;
    std::vector<signed char> visible_;  // -1 not yet known
    std::vector<signed char> narrow_;   // -1 not yet known: the triangle's widest angle is below 160°
    int lastBasedSlot_ = 0;
    // The slots' bases as prepared segments, refreshed where a base changed.
    std::vector<PreparedSegment> baseSegments_;
    std::vector<std::pair<int, int>> baseKeys_;
};

// Bases are parked ahead of the current slot; the table grows so that every slot
// written exists.
TPTriangle& Run::Slot(int k) {
    if (k >= static_cast<int>(slots_.size())) {
        slots_.resize(static_cast<size_t>(k) + 1);
    }
    return slots_[static_cast<size_t>(k)];
}

void Run::PrepareLists() {
    const TPTriangle& base = Slot(k_);
    a_ = outline_.P(base.Num1);
    b_ = outline_.P(base.Num2);
    startList_.clear();
    endList_.clear();
    for (int i = 1; i <= n_; ++i) {
        startList_.push_back({Dist(outline_.P(i), a_), i});
        endList_.push_back({Dist(outline_.P(i), b_), i});
    }
    // Equal distances keep ascending vertex numbers.
    auto nearer = [](const Candidate& x, const Candidate& y) { return x.distance < y.distance; };
    std::stable_sort(startList_.begin(), startList_.end(), nearer);
    std::stable_sort(endList_.begin(), endList_.end(), nearer);

    used_.assign(static_cast<size_t>(n_) + 1, 0);
    for (int t = 1; t <= k_; ++t) {
        const TPTriangle& s = Slot(t);
        for (int v : {s.Num1, s.Num2, s.Num3}) {
            if (v >= 1 && v <= n_) {
                used_[static_cast<size_t>(v)] = 1;
            }
        }
    }
    visible_.assign(static_cast<size_t>(n_) + 1, -1);
    narrow_.assign(static_cast<size_t>(n_) + 1, -1);
    lastBasedSlot_ = 0;
    for (int j = 1; j <= m_ && j < static_cast<int>(slots_.size()); ++j) {
        if (slots_[static_cast<size_t>(j)].Num1 > 1) {
            lastBasedSlot_ = j;
        }
    }
    size_t count = static_cast<size_t>(lastBasedSlot_) + 1;
    if (baseSegments_.size() < count) {
        baseSegments_.resize(count);
        baseKeys_.resize(count, {-1, -1});
    }
    for (size_t j = 1; j < count; ++j) {
        const TPTriangle& s = slots_[j];
        if (baseKeys_[j] != std::pair{s.Num1, s.Num2}) {
            baseKeys_[j] = {s.Num1, s.Num2};
            baseSegments_[j] = outline_.BaseSegment(s);
        }
    }
}

// A vertex is no candidate when the segment to it from either base end crosses a
// side or the base of a slot. Decided when a search first reaches the vertex; the
// answer does not depend on the order in which vertices are looked at.
bool Run::Visible(int v) {
    signed char& known = visible_[static_cast<size_t>(v)];
    if (known < 0) {
        std::span<const PreparedSegment> bases(baseSegments_);
        auto hidden = [&](PointXY q) {
            return outline_.KoutenChk(v, q) ||
                   (lastBasedSlot_ > 0 && outline_.KoutenChk_2(bases, lastBasedSlot_, v, q));
        };
        known = hidden(a_) || hidden(b_) ? 0 : 1;
    }
    return known == 1;
}

bool Run::Acceptable(int v) const {
    const TPTriangle& base = slots_[static_cast<size_t>(k_)];
    return v >= 1 && v <= n_ && !used_[static_cast<size_t>(v)] && guard_.CanCut(base.Num1, base.Num2, v);
}

// From the end B (fromEnd) the middle of A–P(v) must lie inside, and that of
// B–P(v) too unless it is a side; from the start A the same with the ends
// swapped. The guarded search takes the vertices whose triangle can be cut.
//
// Walking the list in order, a vertex that passes is taken as found when its
// triangle's widest angle is below 160° (which ends the search), and otherwise
// only remembered as the fallback (clearing found). So the outcome is the first
// passing vertex of a narrow triangle and the last passing vertex of a wide one
// before it; those two are looked for directly, the second from the back, which
// spares testing the long runs of wide triangles on flat figures.
int Run::Search(const std::vector<Candidate>& list, bool fromEnd, bool guarded, int& found, int& fallback) {
    const TPTriangle base = Slot(k_);
    int near = fromEnd ? base.Num2 : base.Num1;
    int far = fromEnd ? base.Num1 : base.Num2;
    PointXY nearPoint = fromEnd ? b_ : a_;
    auto passes = [&](int v) {
        if (guarded) {
            return Acceptable(v);
        }
        if (used_[static_cast<size_t>(v)] || !Visible(v)) {
            return false;
        }
        bool hit = outline_.PtInPoly(far, v);
        if (hit && !outline_.ChkPolyLine(nearPoint, outline_.P(v))) {
            hit = outline_.PtInPoly(near, v);
        }
        return hit;
    };
    auto narrow = [&](int v) {
        signed char& known = narrow_[static_cast<size_t>(v)];
        if (known < 0) {
            known = cadlink::ApexAngle(a_, b_, outline_.P(v)) < kWidestAngle ? 1 : 0;
        }
        return known == 1;
    };

    size_t hitAt = list.size();
    for (size_t i = 0; i < list.size(); ++i) {
        int v = list[i].vertex;
        if (narrow(v) && passes(v)) {
            hitAt = i;
            break;
        }
    }
    int lastWide = 0;
    for (size_t i = hitAt; i-- > 0;) {
        int v = list[i].vertex;
        if (!narrow(v) && passes(v)) {
            lastWide = v;
            break;
        }
    }
    if (hitAt < list.size()) {
        found = list[hitAt].vertex;
        fallback = found;
    } else if (lastWide != 0) {
        found = 0;
        fallback = lastWide;
    }
    return found != 0 ? found : fallback;
}

// The end-side apex is taken when it is nearer to A than the start-side one is to
// B, or when the two are about as near and the end-side one hugs the base end.
Choice Run::Choose(int candE, int candS) const {
    if (candE == 0 || candS == 0) {
        return {};
    }
    PointXY ce = outline_.P(candE);
    PointXY cs = outline_.P(candS);
    double d1 = Dist(ce, b_);
    double d2 = Dist(cs, a_);
    double d3 = Dist(ce, a_);
    double d4 = Dist(cs, b_);
    double r = cadlink::RoundHalfAway(d3 / d4, 2);
    bool prefer = r >= kPreferLow && r <= kPreferHigh && d1 <= d2;
    if (d3 < d4 || prefer) {
        return {candE, true};
    }
    return {candS, false};
}

Choice Run::SearchedChoice(bool guarded, int& fallback) {
    int found = 0;
    int candE = Search(endList_, true, guarded, found, fallback);
    int candS = Search(startList_, false, guarded, found, fallback);
    if (candS == 0) {
        candS = candE;
    }
    return Choose(candE, candS);
}

// A side of the figure is never drawn over: only a three-vertex figure would ask
// for that, with its last side closing the one triangle.
void Run::Diagonal(int from, int to) {
    if (outline_.ChkPolyLine(outline_.P(from), outline_.P(to))) {
        return;
    }
    TriangulationStep s;
    s.kind = TriangulationStep::Kind::Diagonal;
    s.a1 = outline_.P(from);
    s.a2 = outline_.P(to);
    s.vertices = {from, to, 0};
    result_.steps.push_back(s);
}

void Run::Triangle(int a1, int a2, int b1, int b2, int apex) {
    TriangulationStep s;
    s.kind = TriangulationStep::Kind::Triangle;
    s.a1 = outline_.P(a1);
    s.a2 = outline_.P(a2);
    s.b1 = outline_.P(b1);
    s.b2 = outline_.P(b2);
    s.vertices = {a1, a2, apex};
    result_.steps.push_back(s);
    ++result_.made;
    done_ = result_.made >= m_;
}

// Segment a runs along the old base or the side at its end, segment b from A to
// the apex. The next base is the new diagonal that is not a side.
void Run::Cut(Choice choice) {
    TPTriangle& slot = Slot(k_);
    int na = slot.Num1;
    int nb = slot.Num2;
    int c = choice.apex;
    PointXY pc = outline_.P(c);
    slot.Num3 = c;
    int next1 = 0;
    // The diagonal drawn runs from B when A–C is a side (end-side apex) or when B–C
    // is none (start-side apex); otherwise from A.
    bool fromB = choice.endSide ? outline_.ChkPolyLine(a_, pc) : !outline_.ChkPolyLine(b_, pc);
    if (fromB) {
        Diagonal(nb, c);
        Triangle(nb, na, na, c, c);
        next1 = nb;
    } else {
        Diagonal(na, c);
        Triangle(na, nb, na, c, c);
        next1 = na;
    }
    TPTriangle& next = Slot(k_ + 1);
    next.Num1 = next1;
    next.Num2 = c;
    ++k_;
    Slot(k_ - 1).ChkFlg = true;
}

// With the apex in the middle of the run both new sides are diagonals: the second
// one is drawn here, and of the two parts left the one with fewer vertices goes
// first while the other waits in the slot right after its triangles.
void Run::SecondDiagonal() {
    const TPTriangle made = Slot(k_ - 1);
    int i1 = Slot(k_).Num1;
    int i2 = Slot(k_).Num2;
    int c = made.Num3;
    int other = (made.Num1 == i1 || made.Num1 == i2) ? made.Num2 : made.Num1;
    if (outline_.ChkPolyLine(outline_.P(c), outline_.P(other))) {
        return;
    }
    Diagonal(c, other);
    int d12 = std::abs(i2 - i1) - 1;
    int dco = std::abs(c - other) - 1;
    if (d12 >= 2 && dco >= 1) {
        if (d12 <= dco) {
            TPTriangle& parked = Slot(k_ + d12);
            parked.Num1 = other;
            parked.Num2 = c;
        } else {
            TPTriangle& parked = Slot(k_ + dco);
            parked.Num1 = i1;
            parked.Num2 = i2;
        }
    }
    if (std::abs(i2 - i1) == 2) {
        int middle = std::min(i1, i2) + 1;
        Slot(k_).Num3 = middle;
        Triangle(i1, i2, i2, middle, middle);
        ++k_;
    }
    if (d12 <= 1 || d12 > dco) {
        TPTriangle& slot = Slot(k_);
        slot.Num1 = other;
        slot.Num2 = c;
    }
}

// A base with one vertex between its ends closes a triangle without a new line.
void Run::CloseSlot() {
    TPTriangle& slot = Slot(k_);
    if (std::abs(slot.Num2 - slot.Num1) != 2) {
        return;
    }
    int n1 = slot.Num1;
    int n2 = slot.Num2;
    slot.Num3 = std::min(n1, n2) + 1;
    slot.ChkFlg = true;
    Triangle(n1, n2, n2, slot.Num3, slot.Num3);
    ++k_;
}

Triangulation Run::Go() {
    if (n_ < 3) {
        result_.stalled = n_ > 0;
        return result_;
    }
    Slot(0).ChkFlg = true;
    Slot(m_);
    Slot(1).Num1 = n_;
    Slot(1).Num2 = 1;
    while (!done_) {
        int madeBefore = result_.made;
        const TPTriangle base = Slot(k_);
        if (k_ > m_ || base.Num1 < 1 || base.Num2 < 1 || base.Num1 == base.Num2) {
            result_.stalled = true;
            break;
        }
        PrepareLists();
        Choice choice = SearchedChoice(false, fallback_);
        if (choice.apex == 0 || !guard_.CanCut(base.Num1, base.Num2, choice.apex)) {
            int guardedFallback = 0;
            choice = SearchedChoice(true, guardedFallback);
        }
        if (choice.apex != 0) {
            Cut(choice);
            if (!done_) {
                SecondDiagonal();
            }
        }
        if (!done_) {
            CloseSlot();
        }
        if (result_.made == madeBefore) {
            result_.stalled = true;
            break;
        }
    }
    return result_;
}

}  // namespace

Triangulation SetTriangle(const Outline& outline) {
    return Run(outline).Go();
}

}  // namespace sansya
