// How long SetTriangle takes on figures of 500 vertices (no drawing, no waits).
// Prints one line per figure and fails when one takes a second or more.
#include <chrono>
#include <cstdio>
#include <random>

#include "sansya/poly_list.h"
#include "sansya/triangulation.h"
#include "tests/sansya/polygons.h"

namespace {

using sansya::PointXY;

// Numbers the vertices from 1 and lets Set_Poly_Direction orient them. It then copies them out
// behind one default point, so index i of the outline holds vertex i.
sansya::Outline Prepare(const std::vector<PointXY>& listed) {
    sansya::PolyList list;
    for (size_t i = 0; i < listed.size(); ++i) {
        list.Store(static_cast<int>(i) + 1, {listed[i].x, listed[i].y});
    }
    list.First = 1;
    list.Last = static_cast<int>(listed.size());
    sansya::Set_Poly_Direction(list, sansya::StartSide::Right);
    std::vector<PointXY> v{{}};
    for (int i = list.First; i <= list.Last; ++i) {
        v.push_back({list.At(i).x, list.At(i).y});
    }
    return sansya::Outline(std::move(v));
}

}  // namespace

int main() {
    // The fixed seed makes the random shapes the same on every run, so timings compare across
    // runs.
    std::mt19937 rng(500);
    namespace t = sansya::testing;
    std::vector<t::Shape> shapes{t::RegularPolygon(500, 100000),      t::RandomStarShaped(500, 100000, rng),
                                 t::Comb(125, 1000, 1000, 8000),      t::Spiral(10, 2000),
                                 t::RandomOrthogonal(150, 1000, rng), t::Staircase(249, 1000)};
    double worst = 0;
    for (const t::Shape& shape : shapes) {
        sansya::Outline outline = Prepare(shape.vertices);
        // Only SetTriangle is timed; building the outline stays outside the measured span.
        auto start = std::chrono::steady_clock::now();
        sansya::Triangulation result = sansya::SetTriangle(outline);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        worst = std::max(worst, ms);
        // "(stalled)" is printed after the triangle count when the result's stalled flag is set.
        std::printf("%-16s %4d vertices  %4d triangles%s  %8.1f ms\n", shape.name.c_str(), outline.N(), result.made,
                    result.stalled ? " (stalled)" : "", ms);
    }
    std::printf("slowest: %.1f ms\n", worst);
    // The exit code is 1 when the slowest figure took 1000 ms or more.
    return worst < 1000 ? 0 : 1;
}
