// The single-pile foundation in section (type 7): a square footing on one pile.
// A pile too long to draw is drawn at the longest length with a break, and its
// length and diameter are dimensioned.
#include <utility>

#include "cadlink/cad_number.h"
#include "fieldplot/foundation/section_leg.h"
#include "fieldplot/foundation/section_views.h"

namespace fieldplot {

namespace {

// Fixed lengths in drawing units, the same at every scale.
constexpr double kLongestPile = 18000;
constexpr double kUpperBreakDepth = kLongestPile / 2 - 290;  // below the footing bottom
constexpr double kBreakGap = 580;                            // upper to lower break line
constexpr double kArcRun = 375;                              // break arc middle points
constexpr double kArcRise = 150;
constexpr double kLengthDimension = 3000;  // outward of the left leg, the right one mirrored
constexpr double kDiameterDimension = 2000;

// How long the pile is drawn below the footing bottom.
double DrawnPile(const DrawingQuantities& q) {
    return q.h[6] > kLongestPile ? kLongestPile : q.h[6];
}

void Add(CommandPieces& pieces, const SectionLeg& leg, std::initializer_list<std::pair<double, double>> points) {
    for (auto [inward, y] : points) {
        pieces.push_back(leg.At(inward, y));
    }
}

// Footing and pillar, open where the pile comes in.
void FootingPieces(CommandPieces& pieces, const SectionLeg& leg) {
    const DrawingQuantities& q = leg.q;
    double bottom = leg.ay - q.h[4];
    double top = leg.ay + q.h[3];
    pieces.push_back(u"_PLine\r");
    Add(pieces, leg, {{q.v / 2, bottom}, {q.s / 2, bottom}, {q.s / 2, top}});
    PillarPieces(leg, pieces);
    Add(pieces, leg, {{-q.s / 2, top}, {-q.s / 2, bottom}, {-q.v / 2, bottom}});
    pieces.push_back(u"\r");
}

// The head h5 above the footing bottom, the foot h6 below it.
void WholePilePieces(CommandPieces& pieces, const SectionLeg& leg) {
    const DrawingQuantities& q = leg.q;
    pieces.push_back(u"_Rectang\r");
    Add(pieces, leg, {{-q.v / 2, leg.ay - q.h[4] + q.h[5]}, {q.v / 2, leg.ay - q.h[4] - q.h[6]}});
}

// Upper part down to the upper break line, lower part from the lower break line to
// the longest drawn length, and the two break lines as S-shaped arcs.
void BrokenPilePieces(CommandPieces& pieces, const SectionLeg& leg) {
    const DrawingQuantities& q = leg.q;
    double half = q.v / 2;
    double head = leg.ay - q.h[4] + q.h[5];
    double yu = leg.ay - q.h[4] - kUpperBreakDepth;
    double yl = yu - kBreakGap;
    double yb = leg.ay - q.h[4] - kLongestPile;
    pieces.push_back(u"_PLine\r");
    Add(pieces, leg, {{-half, yu}, {-half, head}, {half, head}, {half, yu}});
    pieces.push_back(u"\r");
    pieces.push_back(u"_PLine\r");
    Add(pieces, leg, {{-half, yl}, {-half, yb}, {half, yb}, {half, yl}});
    pieces.push_back(u"\r");
    const std::pair<double, double> arcs[][3] = {
        {{-half, yu}, {-half + kArcRun, yu - kArcRise}, {0, yu}},
        {{0, yu}, {kArcRun, yu + kArcRise}, {half, yu}},
        {{half, yu}, {kArcRun, yu - kArcRise}, {0, yu}},
        {{-half, yl}, {-half + kArcRun, yl - kArcRise}, {0, yl}},
        {{0, yl}, {kArcRun, yl + kArcRise}, {half, yl}},
        {{-half, yl}, {-half + kArcRun, yl + kArcRise}, {0, yl}},
    };
    for (const auto& arc : arcs) {
        pieces.push_back(u"_arc\r");
        Add(pieces, leg, {arc[0], arc[1], arc[2]});
    }
}

// The blinding layer and the bed on either side of the pile.
CommandPieces BedPieces(const SectionLeg& leg) {
    const DrawingQuantities& q = leg.q;
    double outer = q.s / 2 + q.b1;
    double slab = leg.ay - q.h[4];
    double blinding = leg.ay - q.h[4] - q.b2;
    double bed = leg.ay - q.h[4] - q.b2 - q.b3;
    CommandPieces pieces;
    for (auto [from, to] : {std::pair{-outer, -q.v / 2}, {q.v / 2, outer}}) {
        pieces.push_back(u"_Rectang\r");
        Add(pieces, leg, {{from, slab}, {to, blinding}});
    }
    for (auto [from, to] : {std::pair{-outer, -q.v / 2}, {q.v / 2, outer}}) {
        pieces.push_back(u"_Rectang\r");
        Add(pieces, leg, {{from, blinding}, {to, bed}});
    }
    return pieces;
}

void PileLeg(cadlink::CadLink& cad, const SectionLeg& leg) {
    CommandPieces pieces;
    FootingPieces(pieces, leg);
    if (leg.q.h[6] > kLongestPile) {
        BrokenPilePieces(pieces, leg);
    } else {
        WholePilePieces(pieces, leg);
    }
    SendBatch(cad, pieces);
}

// From the footing's outer edge to the pile foot, vertical, outward of the leg;
// a broken pile is labelled with its full length.
void PileLength(cadlink::CadLink& cad, const SectionLeg& leg) {
    const DrawingQuantities& q = leg.q;
    CommandPieces pieces{u"DIMLINEAR\r", leg.At(-q.s / 2, leg.ay - q.h[4]),
                         leg.At(-q.v / 2, leg.ay - q.h[4] - DrawnPile(q))};
    if (q.h[6] > kLongestPile) {
        pieces.push_back(u"V\rT\r");
        pieces.push_back(cadlink::CadNumber(q.h[6]) + u"\r");
    } else {
        pieces.push_back(u"V\r");
    }
    pieces.push_back(cadlink::CadNumber(-leg.u * kLengthDimension) + u"\r");
    SendBatch(cad, pieces, kNoPause);
}

// Across the pile foot, from its outer to its inner side.
void PileDiameter(cadlink::CadLink& cad, const SectionLeg& leg) {
    const DrawingQuantities& q = leg.q;
    double foot = leg.ay - q.h[4] - DrawnPile(q);
    SendBatch(cad, {u"DIMLINEAR\r", leg.At(-q.v / 2, foot), leg.At(q.v / 2, foot), u"H\r",
                    cadlink::CadNumber(kDiameterDimension) + u"\r"});
}

}  // namespace

// Both legs' drawings, then the dimensions of both; the diameters carry the prefix Φ.
void PlotSectionPile(const FoundationDrawing& drawing) {
    cadlink::CadLink& cad = drawing.cad;
    const SectionLeg left(drawing, SectionSide::Left);
    const SectionLeg right(drawing, SectionSide::Right);
    PileLeg(cad, left);
    SendJoined(cad, BedPieces(left));
    PileLeg(cad, right);
    SendBatch(cad, BedPieces(right));
    PileLength(cad, left);
    PileLength(cad, right);
    SendBatch(cad, {u"DIMPOST\rΦ<>\r"});
    PileDiameter(cad, left);
    PileDiameter(cad, right);
    SendBatch(cad, {u"DIMPOST\r<>\r"});
}

}  // namespace fieldplot
