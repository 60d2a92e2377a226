// Symbol geometry. Wire circles are placed by offsets counted in radii from the
// pole: since the radius is half the spacing, neighbouring wires touch, and a wire
// at offset ±1 touches the pole. Fittings (arrangements 1–3 and 22–24) are sized
// in fractions of the vertical unit u, so they grow with the drawing's scale.
#include "oudan/symbols.h"

#include <cmath>
#include <initializer_list>

namespace oudan {

namespace {

// Where one wire arrangement puts its circles: the upper row at the pole top, the
// lower row directly below it, each by offsets in radii.
struct CircleRows {
    std::initializer_list<int> upper;
    std::initializer_list<int> lower;
};

// Arrangements 4 … 21, in drawing order.
const CircleRows kCircleArrangements[] = {
    {{0}, {}},               // 4: one wire on the pole top
    {{-1}, {}},              // 5
    {{+1}, {}},              // 6
    {{-1, +1}, {}},          // 7
    {{-1, -3}, {}},          // 8
    {{+1, +3}, {}},          // 9
    {{-1, -3, -5}, {}},      // 10
    {{+1, +3, +5}, {}},      // 11
    {{-1, -3, +1}, {}},      // 12
    {{-1, +1, +3}, {}},      // 13
    {{-1, -3, +1, +3}, {}},  // 14
    {{-1, -3, -5, +1}, {}},  // 15
    {{-1, -3, -5, -7}, {}},  // 16
    {{+1, +3, +5, -1}, {}},  // 17
    {{+1, +3, +5, +7}, {}},  // 18
    {{+1, +3}, {+1, +3}},    // 19
    {{-1, -3}, {-1, -3}},    // 20
    {{-1, +1}, {-1, +1}},    // 21
};

// A point of a fitting: fx and fy in units of u from the pole top, dx in drawing units.
class Fitting {
public:
    explicit Fitting(const WireFrame& f) : f_(f) {}
    [[nodiscard]] Pt P(double fx, double fy, double dx = 0) const {
        return {f_.base.x + fx * f_.unit + dx, f_.Top() + fy * f_.unit};
    }
    [[nodiscard]] Line L(double fx1, double fy1, double fx2, double fy2, double dx = 0) const {
        return {P(fx1, fy1, dx), P(fx2, fy2, dx)};
    }

private:
    const WireFrame& f_;
};

ShapeGroup Group(std::initializer_list<Line> lines) {
    ShapeGroup group;
    group.shapes.assign(lines.begin(), lines.end());
    return group;
}

Drawing Lines(std::initializer_list<Line> lines) {
    return {Group(lines)};
}

Drawing FittingLines(const WireFrame& frame, int pattern) {
    const Fitting f(frame);
    switch (pattern) {
        case 1:  // a cross-arm with three hangers
            return Lines(
                {f.L(-0.2, -0.1, 0.2, -0.1), f.L(-0.2, -0.1, -0.2, 0), f.L(0.2, -0.1, 0.2, 0), f.L(0.1, -0.1, 0.1, 0)});
        case 2:  // a bracket to the left
            return Lines({f.L(-0.2, 0, -0.1, 0), f.L(-0.2, -0.4, -0.1, -0.4), f.L(-0.2, -0.2, 0, -0.2),
                          f.L(-0.1, 0, -0.1, -0.4)});
        case 3:  // the same bracket to the right
            return Lines(
                {f.L(0.2, 0, 0.1, 0), f.L(0.2, -0.4, 0.1, -0.4), f.L(0.2, -0.2, 0, -0.2), f.L(0.1, 0, 0.1, -0.4)});
        case 22:  // a bare cross-arm
            return Lines({f.L(-0.2, 0, 0.2, 0)});
        case 23:  // a cross-arm with four hangers, the inner two 150 further out; two sends
            return {Group({f.L(-0.25, -0.1, 0.25, -0.1), f.L(-0.1875, -0.1, -0.1875, 0),
                           f.L(-0.0625, -0.1, -0.0625, 0, -150)}),
                    Group({f.L(0.1875, -0.1, 0.1875, 0), f.L(0.0625, -0.1, 0.0625, 0, 150)})};
        case 24:  // a short arm to the right with three rungs
            return Lines({f.L(0.1, 0, 0, 0), f.L(0.1, -0.16, 0, -0.16), f.L(0.1, -0.08, 0, -0.08)});
        default:
            return {};
    }
}

}  // namespace

double VerticalUnit(int scale) {
    return 2000000.0 / scale;
}

double WireRadius(int scale) {
    return scale == 400 ? 600 : 750;
}

double RoofRatio(double halfWidth) {
    if (halfWidth > 12000) {
        return 0.25;
    }
    if (halfWidth > 7000) {
        return 0.3;
    }
    return 0.4;
}

// The half width counts as millimetres of the drawing (g / 1000 metres); the rise
// is that many metres times the ratio, drawn at the vertical scale.
double RoofRise(double x1, double x2, double unit) {
    const double g = std::fabs(x2 - x1) / 2;
    return std::fabs(g * RoofRatio(g) / 1000 * unit);
}

ShapeGroup PoleLine(const WireFrame& frame, int pattern) {
    const double top = pattern == kCircleOnPole ? frame.Top() - frame.radius : frame.Top();
    return {{Line{frame.base, {frame.base.x, top}}}};
}

// Every circle is a send of its own.
Drawing WireArrangement(const WireFrame& frame, int pattern) {
    if (pattern >= kCircleOnPole && pattern <= 21) {
        const CircleRows& rows = kCircleArrangements[pattern - kCircleOnPole];
        Drawing d;
        const double a = frame.radius;
        for (int k : rows.upper) {
            d.push_back({{Circle{{frame.base.x + k * a, frame.Top()}, a}}});
        }
        for (int k : rows.lower) {
            d.push_back({{Circle{{frame.base.x + k * a, frame.Top() - 2 * a}, a}}});
        }
        return d;
    }
    return FittingLines(frame, pattern);
}

Drawing HouseShape(const HouseFrame& f, int pattern) {
    const Pt p1 = f.p1;
    const Pt p2 = f.p2;
    switch (pattern) {
        case 1:  // gable roof; the ridge is measured from the first foot
            return {{{Polyline{
                {p1, {p1.x, p1.y + f.eave}, {f.MiddleX(), p1.y + f.ridge}, {p2.x, p2.y + f.eave}, p2, p1}}}}};
        case 2:  // flat roof
            return {{{Polyline{{p1, {p1.x, p1.y + f.ridge}, {p2.x, p2.y + f.ridge}, p2, p1}}}}};
        case 3: {  // arched roof: the walls stop half the half width below the ridge
            const double c = (p2.x - p1.x) / 2;
            const double eave = f.ridge - std::fabs(c) / 2;
            const Pt left{p1.x, p1.y + eave};
            const Pt right{p2.x, p2.y + eave};
            return {{{Polyline{{left, p1, p2, right}}, Arc{left, {p1.x + c, p1.y + f.ridge}, right}}}};
        }
        case 4:  // shed roof, high over the first foot
            return {{{Polyline{{p1, {p1.x, p1.y + f.ridge}, {p2.x, p2.y + f.eave}, p2, p1}}}}};
        default:
            return {};
    }
}

// A mast from the roof top up to the antenna's top, a crossbar 0.6u wide there and
// four elements 0.2u high on it; typed in two sends of three lines.
Drawing AntennaSymbol(const HouseFrame& f, int pattern, double offset) {
    const double roof = f.p1.y + f.ridge;
    const double xm = pattern == kShedRoof ? f.p1.x : f.MiddleX();
    const double t = roof + offset;
    const double l = 0.1 * f.unit;
    const double m = 0.15 * f.unit;
    const double o = 0.3 * f.unit;
    auto element = [&](double x) { return Line{{x, t + l}, {x, t - l}}; };
    ShapeGroup first{{element(xm - o), element(xm - m), element(xm + m)}, LineWord::Mixed};
    ShapeGroup second{{element(xm + o), Line{{xm - o, t}, {xm + o, t}}, Line{{xm, t}, {xm, roof}}}, LineWord::Mixed};
    return {first, second};
}

}  // namespace oudan
