// The rows of a section: stations of the survey file and typed distance rows, in
// the order the user built them, numbered 1 … RowCount (entry 0 is never a row).
//
//   SectionRow, SectionRows   the rows and the operations the entry window and the
//                             correction grid share (take-over, delete, insert)
//   Get_Search2               a survey station by name, ASCII letters in any case
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "fieldplot/survey/survey_list.h"

namespace fieldplot::section {

struct TPoint {
    double x = 0;  // survey X (north), metres
    double y = 0;  // survey Y (east), metres
    double z = 0;  // ground height, metres
};

struct TPoint2 {
    double L = 0;  // horizontal distance from the previous row, metres
    double H = 0;  // signed ground height difference from the previous row, metres
};

enum class RowKind { StationRow = 0, DistanceRow = 1 };

// A field that the row's kind does not use keeps what it last held: a station row
// turned into a distance row keeps its name, which still labels it in the drawing.
struct SectionRow {
    std::u16string Name;
    TPoint Point;
    TPoint2 Measure;
    RowKind Kind = RowKind::StationRow;

    [[nodiscard]] bool IsStation() const { return Kind == RowKind::StationRow; }
};

// The storage grows with the rows: there is no fixed limit on their number.
class SectionRows {
public:
    SectionRows() { Set_Length(1000); }

    // Storage for `count` entries (more while rows need them), contents kept;
    // RowCount 0. Set_Length(0) releases the rows: every entry is empty again.
    void Set_Length(int count);
    [[nodiscard]] int RowCount() const { return count_; }
    // RowCount 0; the storage and what it holds stay.
    void ClearRows() { count_ = 0; }

    // Rows 1 … RowCount; entry RowCount + 1 also exists (a deletion copies it).
    [[nodiscard]] SectionRow& operator[](int row);
    [[nodiscard]] const SectionRow& operator[](int row) const;

    // Appended as row RowCount + 1; the new row number is returned.
    int AppendStation(const SurveyList& survey, int index);
    int AppendDistance(double L, double H);

    // Row `row` becomes a station row with the name, X, Y and Z of survey point `index`.
    void Set_PointXYZ_1(int row, const SurveyList& survey, int index);
    // Row `row` becomes a station row holding the Name and Point of row `from`.
    void Set_PointXYZ_2(int row, int from);
    // Row `row` becomes a distance row with these values.
    void Set_KyoJiban_1(int row, double L, double H);
    // Row `row` becomes a distance row holding the Measure of row `from`.
    void Set_KyoJiban_2(int row, int from);
    // Row `row` becomes a distance row whose L (or H) alone changes.
    void SetDistance(int row, double L);
    void SetHeightDifference(int row, double H);
    // Rows after `row` move up by one; RowCount − 1. A row outside 1 … RowCount: nothing.
    void Set_DelSelect(int row);
    // An empty-named station row before `row` (1 … RowCount + 1); the rows from
    // there move down. Its Point and Measure are those of the row that now follows.
    void Set_Insert(int row);

private:
    void Reserve(int entries);
    // Row `to` takes over row `from` as its kind reads it.
    void TakeOver(int to, int from);

    std::vector<SectionRow> rows_;
    int count_ = 0;
};

// The first survey station 1 … Count whose name has the same length as `name` and
// equal characters, ASCII letters compared without regard to case (full-width and
// other characters exactly); 0 for an empty name, an empty list or no match. Entries
// that hold no station (point numbers the file leaves unused) are passed over.
[[nodiscard]] int Get_Search2(const SurveyList& survey, std::u16string_view name);

}  // namespace fieldplot::section
