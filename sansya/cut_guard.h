// Whether a triangle can be cut off a part of the figure: the part is the run of
// vertices lo … hi closed by its base (the side or diagonal from hi to lo), and the
// apex c must make a triangle that lies wholly inside that part, touching its
// border only along the base and at its three corners.
#pragma once
#include "sansya/predicates.h"

namespace sansya {

class CutGuard {
  public:
    // The figure's turning sense (counter-clockwise +1) is taken from its area.
    explicit CutGuard(const Outline& outline);

    [[nodiscard]] bool CanCut(int base1, int base2, int c) const;
    [[nodiscard]] int Sense() const { return sense_; }

  private:
    [[nodiscard]] bool DiagonalClear(int lo, int hi, int from, int to) const;
    const Outline& outline_;
    int sense_ = 0;
};

}  // namespace sansya
