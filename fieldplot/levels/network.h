// The automatic interpolation network: a net of triangles grown edge by edge over
// the stations, from one short first edge, each new edge taking the best third
// vertex on either side of an edge already there. Pure: the caller draws.
//
//   TTri             one edge and the triangle it came from
//   TakesPart        whether a station belongs in the network
//   BuildNetwork     every edge, in the order the edges are added
//
// The plain rules scan every station for each candidate search and every earlier
// edge for each new edge; this build looks only near the edge (grids of stations
// and of edges, hashes of known pairs and positions) and gives the same edges in
// the same order.
#pragma once
#include <vector>

#include "fieldplot/survey/survey_list.h"

namespace fieldplot {

struct TTri {
    int VertS = 0;   // start station
    int VertE = 0;   // end station
    int VertT1 = 0;  // first edge: best vertex on side 1; others: the triangle's third vertex
    int VertT2 = 0;  // first edge: best vertex on side 2; others: 0
    bool TriFlg = false;
    friend bool operator==(const TTri&, const TTri&) = default;
};

// A station (read from the file or added by the intersection), not excluded, and
// not station 1 (which never takes part). An entry that no record filled (a gap in
// a SIMA file) stands at 0, 0 and is no station at all.
[[nodiscard]] bool TakesPart(const SurveyList& list, int i);

// The edges of the network over the stations that take part, in the order they
// are added (the first edge first); empty when no station has a neighbour farther
// than 0.7 and nearer than 25. The first edge starts at the lowest-numbered station
// that has such a neighbour.
[[nodiscard]] std::vector<TTri> BuildNetwork(const SurveyList& list);

}  // namespace fieldplot
