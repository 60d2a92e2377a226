// What the random explorer types and opens: the survey files every session starts
// from (written into the session's folder, so that a session may overwrite them) and
// the pool of typed values.
#pragma once
#include <string>
#include <vector>

namespace monkey {

struct FixtureFile {
    std::string name;   // relative to the session's folder, as a scenario names it
    std::string bytes;  // as on disk (Shift_JIS, CR LF)
};

// A SIMA file with gaps, a station without height, two stations of one name, mixed
// case and full-width names; a comma-separated file; a SIMA route of 2,000 stations
// (long enough for the tools to ask before plotting it); a file no reader takes.
[[nodiscard]] const std::vector<FixtureFile>& SurveyFixtures();

// Station names of the fixtures and their near misses, numbers of every awkward kind,
// text where numbers go, empty text, long texts, Enter and Backspace.
[[nodiscard]] const std::vector<std::u16string>& TypedValues();
// What is put into a box at once (as pasted): the typed values and a 10,000-character
// text. Typing that key by key would measure the boxes' speed, not their soundness.
[[nodiscard]] const std::vector<std::u16string>& PastedValues();

}  // namespace monkey
