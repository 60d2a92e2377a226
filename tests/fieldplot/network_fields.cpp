/*
 * Builds survey lists from a seed so that the network tests and the benchmark always get the same
 * fields for the same arguments. FieldMaker holds the station count, one Mersenne Twister engine
 * and the list being filled. Make places stations by one of the shapes, and Survey places a
 * jittered grid; both move the list out, so each maker serves one call. MakeField and MakeSurvey
 * wrap a temporary maker, and ShapeName gives the text used in test names and failure messages.
 */
#include "network_fields.h"

#include <cmath>
#include <random>

namespace fieldplot_test {

std::string ShapeName(FieldShape shape) {
    switch (shape) {
        case FieldShape::JitteredGrid:
            return "jittered grid";
        case FieldShape::Clusters:
            return "clusters";
        case FieldShape::CollinearRows:
            return "collinear rows";
        case FieldShape::Lattice:
            return "lattice";
        case FieldShape::Duplicates:
            return "duplicates";
        case FieldShape::WithExclusions:
            return "exclusions";
        case FieldShape::Sparse:
            return "sparse";
    }
    // Reached only for a value outside the named shapes.
    return "?";
}

namespace {

// Added to every generated coordinate in Put, so fields lie far from the origin.
constexpr double kNorth0 = -34523.39;
constexpr double kEast0 = 12837.64;

class FieldMaker {
  public:
    // Slots 1..stations are the stations; Put fills each of them and leaves slot 0 as Reset made
    // it.
    FieldMaker(int stations, std::uint32_t seed) : n_(stations), rng_(seed) {
        list_.Reset(stations + 1);
        list_.SetCount(stations);
    }

    // Each draw builds a new distribution on the shared engine, so a field depends only on the
    // seed and the order of the draws.
    double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    // Returns 0..n−1; n must be at least 1.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    void Put(int i, double north, double east) {
        fieldplot::SurveyPoint& p = list_[i];
        // The name is "P" plus the last digit of the index, so names repeat every ten stations:
        // station 13 is "P3", like station 3.
        p.Name = u"P" + std::u16string(1, static_cast<char16_t>(u'0' + i % 10));
        p.X = kNorth0 + north;
        p.Y = kEast0 + east;
        // Heights fall between 34 and 46.
        p.Z = 40 + Uniform(-6, 6);
        p.Present = true;
    }

    // Row by row over a square: spacing s, each point moved by up to `jitter`.
    void Grid(double s, double jitter) {
        // Side of the square is ceil(√n). For n = 10, side = 4: stations fill rows 0–2, and
        // station 10 lands at row 2, column 1.
        int side = static_cast<int>(std::ceil(std::sqrt(n_)));
        for (int i = 1; i <= n_; ++i) {
            int r = (i - 1) / side;
            int c = (i - 1) % side;
            Put(i, r * s + Uniform(-jitter, jitter), c * s + Uniform(-jitter, jitter));
        }
    }

    fieldplot::SurveyList Make(FieldShape shape) {
        switch (shape) {
            case FieldShape::JitteredGrid:
                Grid(Uniform(3, 12), Uniform(0, 2.5));
                break;
            case FieldShape::Clusters: {
                // Only the first 2 to 5 of the six centres are ever used.
                int heaps = 2 + Below(4);
                std::normal_distribution<double> spread(0, Uniform(1.5, 8));
                double centres[6][2];
                for (auto& c : centres) {
                    c[0] = Uniform(0, 120);
                    c[1] = Uniform(0, 120);
                }
                for (int i = 1; i <= n_; ++i) {
                    const double* c = centres[Below(heaps)];
                    Put(i, c[0] + spread(rng_), c[1] + spread(rng_));
                }
                break;
            }
            case FieldShape::CollinearRows: {
                // Along north, along east, and along the 3-4-5 diagonal: exact in binary.
                double step = 1 + Below(6);
                for (int i = 1; i <= n_; ++i) {
                    int row = Below(6);
                    // t is a multiple of step from 0 to 39·step, so stations on one row often
                    // coincide.
                    double t = Below(40) * step;
                    switch (Below(3)) {
                        case 0:
                            Put(i, row * 8.0, t);
                            break;
                        case 1:
                            Put(i, t, row * 8.0);
                            break;
                        default:
                            Put(i, row * 4.0 + t * 0.6, t * 0.8);
                            break;
                    }
                }
                break;
            }
            case FieldShape::Lattice: {
                // The lattice has side² points, about 1.5·n of them (n = 100 gives side 13 and 169
                // points). Positions are drawn at random, so stations can share a point.
                int side = static_cast<int>(std::ceil(std::sqrt(n_ * 1.5)));
                double s = 1 + Below(7);
                for (int i = 1; i <= n_; ++i) {
                    Put(i, Below(side) * s, Below(side) * s);
                }
                break;
            }
            case FieldShape::Duplicates:
                Grid(Uniform(3, 9), Uniform(0, 1));
                // Starts at 2, so station 1 keeps its own position. j may be any station, i itself
                // included.
                for (int i = 2; i <= n_; ++i) {
                    if (Below(4) == 0) {
                        int j = 1 + Below(n_);
                        list_[i].X = list_[j].X;
                        list_[i].Y = list_[j].Y;
                    }
                }
                break;
            case FieldShape::WithExclusions:
                Grid(Uniform(3, 10), Uniform(0, 2));
                for (int i = 1; i <= n_; ++i) {
                    // About one station in ten becomes an empty, default point, and about one in
                    // ten is marked Excluded.
                    int roll = Below(10);
                    if (roll == 0) {
                        list_[i] = fieldplot::SurveyPoint{};  // a gap: never read
                    } else if (roll == 1) {
                        list_[i].Excluded = true;
                    }
                }
                break;
            case FieldShape::Sparse: {
                // The extent grows with √n, so the density stays about the same for any station
                // count.
                double extent = std::sqrt(n_) * Uniform(15, 40);
                for (int i = 1; i <= n_; ++i) {
                    Put(i, Uniform(0, extent), Uniform(0, extent));
                }
                break;
            }
        }
        return std::move(list_);
    }

    // Each point moves by up to a third of the spacing in both directions.
    fieldplot::SurveyList Survey(double spacing) {
        Grid(spacing, spacing / 3);
        return std::move(list_);
    }

  private:
    int n_;
    std::mt19937 rng_;
    fieldplot::SurveyList list_;
};

}  // namespace

fieldplot::SurveyList MakeField(FieldShape shape, int stations, std::uint32_t seed) {
    return FieldMaker(stations, seed).Make(shape);
}

fieldplot::SurveyList MakeSurvey(int stations, double spacing, std::uint32_t seed) {
    return FieldMaker(stations, seed).Survey(spacing);
}

}  // namespace fieldplot_test
