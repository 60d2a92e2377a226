// The station where a base line crosses a surveyed line, for cross sections along
// the base line.
//
//   Danmen_Kouten     position and height of the crossing
//   NextKoutenName    the name of the next added station
//   AppendKoutenStation  the station appended to the list, room made in blocks of ten
#pragma once
#include <optional>
#include <string>

#include "fieldplot/survey/survey_list.h"

namespace fieldplot {

struct KoutenPoint {
    double X = 0;           // north, rounded to 4 decimals
    double Y = 0;           // east, rounded to 4 decimals
    double Z = 0;           // rounded to 3 decimals
    bool HasHeight = true;  // false: a surveyed station has no height, Z is 0 only as a stand-in
    friend bool operator==(const KoutenPoint&, const KoutenPoint&) = default;
};

// The crossing of the line base1 → base2 with the line cross1 → cross2, both
// directions rounded to 4 decimals. The height follows the surveyed line only: the
// straight line through its two stations, extended on either side. None when the
// lines are parallel, in the same or in the opposite direction. Each line needs two
// stations on different spots (the caller checks). When either surveyed station has
// no height, the crossing has none either: a height from a stand-in 0 is invented.
[[nodiscard]] std::optional<KoutenPoint> Danmen_Kouten(const SurveyPoint& base1,
                                                       const SurveyPoint& base2,
                                                       const SurveyPoint& cross1,
                                                       const SurveyPoint& cross2);

// The last name among stations Count … 2 made of the digits 0–9 only, plus one;
// "1" when there is none. The number may be of any length.
[[nodiscard]] std::u16string NextKoutenName(const SurveyList& list);

// Appends the station (added, not read from the file) at Count + 1 and returns its
// index.
int AppendKoutenStation(SurveyList& list, const std::u16string& name, const KoutenPoint& at);

// True when the two stations lie on one spot (equal X and Y).
[[nodiscard]] bool SameSpot(const SurveyPoint& a, const SurveyPoint& b);

}  // namespace fieldplot
