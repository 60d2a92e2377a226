// The geometric tests of the interpolation network, one pair or one triangle at a
// time: distances and directions between stations, the side of an edge a station
// lies on, the choice of a triangle's third vertex, the crossing of two edges.
// Stations are addressed by index into a table of positions (survey X north,
// Y east); index 0 means "none".
#pragma once
#include <vector>

namespace fieldplot {

struct NetworkPosition {
    double X = 0;  // north
    double Y = 0;  // east
};
using NetworkPositions = std::vector<NetworkPosition>;

// The limits of the network, in the survey file's units (metres).
inline constexpr double kFirstEdgeMin = 0.7;     // first edge longer than this
inline constexpr double kFirstEdgeMax = 25;      // and shorter than this
inline constexpr double kCandidateRange = 30;    // third vertices closer than this to an edge end
inline constexpr double kFlatAngle = 170;        // a vertex seeing its edge this wide is refused
inline constexpr double kCrossTolerance = 0.01;  // crossings this close to an end do not count
inline constexpr int kCandidatesPerEnd = 4;      // nearest candidates weighed from each edge end

// |a b| and the azimuth from a toward b (degrees clockwise from north).
[[nodiscard]] double Separation(const NetworkPosition& a, const NetworkPosition& b);
[[nodiscard]] double Direction(const NetworkPosition& from, const NetworkPosition& to);

// The sides of an edge with azimuth c: side 1 to its right, side 2 to its left. A
// direction h from an edge end is on the side when it turns from c by less than
// 180 degrees that way; a direction along the edge line is on neither side.
struct EdgeSides {
    explicit EdgeSides(double c);
    [[nodiscard]] bool Holds(int side, double h) const;
    double c;
    double m;  // the opposite direction
};

// Of two candidate third vertices of the edge StartCo–EndCo (0: none), the one that
// sees the edge under the wider angle below 170 degrees; 0 when neither does.
[[nodiscard]] int GetVertexCelect(const NetworkPositions& at, int StartCo, int EndCo, int Vert1, int Vert2);

// The third vertex on one side from the nearest candidates of each end, nearest
// first (0 where a list is shorter): pairs of equal rank, then the winners in
// pairs, as a knock-out.
[[nodiscard]] int PickTriVert(const NetworkPositions& at,
                              int Num1,
                              int Num2,
                              const int (&fromNum1)[kCandidatesPerEnd],
                              const int (&fromNum2)[kCandidatesPerEnd]);

// True when segment P1→P2 (azimuth HA1) crosses segment P3→P4 (azimuth HA2) away
// from all four ends (x north, y east).
[[nodiscard]] bool GetKoutenChk(double x1,
                                double y1,
                                double x2,
                                double y2,
                                double x3,
                                double y3,
                                double x4,
                                double y4,
                                double HA1,
                                double HA2);

}  // namespace fieldplot
