// The captured figure: vertices (TPoly) with an empty entry 0, the first and last
// vertex index, and the start-vertex choice of the automatic calculation.
//
//   PolyList::Set_polyXY_Initialization   back to the empty list
//   PolyList::Store                       writes an entry, growing the list in blocks
//   Set_Poly_Direction                    counter-clockwise, chosen vertex first
//   PolyNumber_Sort / PolyNumber_Sort2 / Find_XY   its three steps
#pragma once
#include <vector>

namespace sansya {

struct TPoly {
    double x = 0;
    double y = 0;
    friend bool operator==(const TPoly&, const TPoly&) = default;
};

// Where the automatic calculation starts: the radios of the start side.
enum class StartSide { None = 0, Up = 1, Right = 2, Left = 3 };

class PolyList {
  public:
    PolyList() { Set_polyXY_Initialization(); }

    void Set_polyXY_Initialization();

    // Entry n (0 for a missing one). Entries beyond the end read as (0, 0).
    [[nodiscard]] TPoly At(int n) const;
    // Writes entry n; the list grows in blocks of 50 so that the entry exists.
    void Store(int n, TPoly p);
    [[nodiscard]] int Capacity() const { return static_cast<int>(entries_.size()); }

    int First = 0;
    int Last = 0;
    // Vertices First … Last; 0 when the list holds none.
    [[nodiscard]] int Count() const { return Last >= First && First >= 1 ? Last - First + 1 : 0; }

  private:
    std::vector<TPoly> entries_;
};

// Sum of the angles on the left side of every vertex, First … Last.
[[nodiscard]] double LeftAngleSum(const PolyList& list);
// Keeps P(First) and reverses the order of the vertices after it.
void PolyNumber_Sort(PolyList& list);
// The vertex at the chosen extreme (first of equals); 0 for None or no vertices.
[[nodiscard]] int Find_XY(const PolyList& list, StartSide side);
// Rotates the cyclic order so that vertex k comes first; k outside First … Last changes nothing.
void PolyNumber_Sort2(PolyList& list, int k);
// Counter-clockwise (reversed when the left-side angles show a clockwise run), then
// the chosen vertex first.
void Set_Poly_Direction(PolyList& list, StartSide side);

}  // namespace sansya
