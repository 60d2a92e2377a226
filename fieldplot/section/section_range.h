// The sizes a section can be drawn with. Heights and distances beyond ±1,000,000 m
// belong in no drawing of a line route, and their whole metres (the height grid's
// datum and line counts) would not fit the numbers the drawing counts with.
//
//   WithinSectionLimit   one value, in metres
//   SectionRangeError    the first row of a calculated section that lies beyond
#pragma once
#include <string>

#include "fieldplot/section/section_calc.h"
#include "fieldplot/section/section_rows.h"

namespace fieldplot::section {

inline constexpr double kSectionLimitMetres = 1000000;

// Finite and within ±kSectionLimitMetres.
[[nodiscard]] bool WithinSectionLimit(double metres);

// For the rows just calculated into `results`: the message naming the first row whose
// typed distance or height difference, position along the section or height lies
// beyond the limit; empty when every row lies within.
[[nodiscard]] std::u16string SectionRangeError(const SectionRows& rows, const SectionResults& results);

}  // namespace fieldplot::section
