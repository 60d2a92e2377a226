// The stations of the loaded survey file and the lookups on them.
//
//   SurveyPoint, SurveyList   entries 1 … Count, entry 0 always empty
//   Get_Search                index of a station by its name (0: none)
//   FindTypedStation          the same for a name typed in full width
//   FileKindOf / IsSimaKind   the extension that names a SIMA file
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace fieldplot {

struct SurveyPoint {
    std::u16string Name;
    double X = 0;           // north, metres
    double Y = 0;           // east, metres
    double Z = 0;           // ground height, metres
    bool Present = false;   // read from the file
    bool Excluded = false;  // left out of the automatic interpolation
    bool Added = false;     // appended by the intersection calculation
    bool NoHeight = false;  // the file gives no ground height: Z is 0 only as a stand-in

    // False for an entry that holds no station (a point number missing from a SIMA
    // file): such an entry is never found by name.
    [[nodiscard]] bool IsStation() const { return Present || Added; }
    // A station without a height gets no height label, is written with an empty
    // height field, and is never used to interpolate levels.
    [[nodiscard]] bool HasHeight() const { return !NoHeight; }
};

class SurveyList {
  public:
    SurveyList() { Reset(1); }

    // All entries replaced by `capacity` empty ones (at least entry 0); Count 0.
    void Reset(int capacity);
    // Keeps every entry; grows (never shrinks below Count + 1).
    void SetCapacity(int capacity);
    [[nodiscard]] int Capacity() const { return static_cast<int>(entries_.size()); }

    [[nodiscard]] int Count() const { return count_; }
    void SetCount(int count);

    // Index 0 … Capacity − 1.
    [[nodiscard]] SurveyPoint& operator[](int index);
    [[nodiscard]] const SurveyPoint& operator[](int index) const;

    std::u16string FileName;  // full path of the loaded file
    std::u16string FileKind;  // its three-character extension
    bool SimaForm = false;    // read as SIMA, so saved as SIMA again
    bool Modified = false;    // stations added since the last save

  private:
    std::vector<SurveyPoint> entries_;
    int count_ = 0;
};

// The first station 1 … Count whose name equals the text in upper case or in lower
// case; failing that, the first whose name equals the text exactly as typed (a
// mixed-case name such as "No.3" or "Bm1"); 0 when there is none or the text is
// empty. Entries that hold no station (IsStation) are passed over.
[[nodiscard]] int Get_Search(const SurveyList& list, std::u16string_view name);

// The text with the full-width forms of ASCII letters, digits and punctuation
// (U+FF01 … U+FF5E) and the ideographic comma "、" made ASCII, as a Japanese input
// method in full-width mode types them.
[[nodiscard]] std::u16string FoldFullWidth(std::u16string_view text);

// A name typed into a box of the main window: Get_Search of the text as typed, and
// when that finds nothing, of its folded form (FoldFullWidth).
[[nodiscard]] int FindTypedStation(const SurveyList& list, std::u16string_view typed);

// One character in upper or lower case as the system maps it: Latin letters,
// half- and full-width; every other character stays.
[[nodiscard]] char16_t ToUpperChar(char16_t c);
[[nodiscard]] char16_t ToLowerChar(char16_t c);

// The three characters after the last "." (fewer at the end of the path); with no
// "." at all, the first three characters of the path.
[[nodiscard]] std::u16string FileKindOf(std::u16string_view path);
// "sim" in any case ("SIM", "Sim").
[[nodiscard]] bool IsSimaKind(std::u16string_view fileKind);

}  // namespace fieldplot
