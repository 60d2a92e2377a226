/*
 * Keeps the section's rows in a vector indexed by row number, with count_ marking the last row.
 * Every append and insert reserves first, so that entry 0 and the entry after the last row exist;
 * a deletion relies on this when it copies that spare entry up. Rows move between entries through
 * TakeOver, which copies only the fields the source row's kind uses. Get_Search2 finds a survey
 * station by name.
 */
#include "fieldplot/section/section_rows.h"

#include <algorithm>
#include <stdexcept>

namespace fieldplot::section {

namespace {

// Entry 0 and the entry after the last row always exist.
constexpr int kSpareEntries = 2;

char16_t AsciiUpper(char16_t c) {
    return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

}  // namespace

void SectionRows::Set_Length(int count) {
    // Set_Length(0) empties the vector, and Reserve then refills it with 1000 default entries.
    rows_.resize(static_cast<size_t>(std::max(count, 0)));
    Reserve(kSpareEntries);
    count_ = 0;
}

void SectionRows::Reserve(int entries) {
    if (static_cast<int>(rows_.size()) < entries) {
        // Whole blocks, so that a long survey file does not grow the table row by row.
        constexpr int kBlock = 1000;
        // Rounded up to a multiple of 1000: a request for 1001 entries gives 2000.
        rows_.resize(static_cast<size_t>((entries + kBlock - 1) / kBlock * kBlock));
    }
}

SectionRow& SectionRows::operator[](int row) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) {
        throw std::out_of_range("section row");
    }
    return rows_[static_cast<size_t>(row)];
}

const SectionRow& SectionRows::operator[](int row) const {
    if (row < 0 || row >= static_cast<int>(rows_.size())) {
        throw std::out_of_range("section row");
    }
    return rows_[static_cast<size_t>(row)];
}

int SectionRows::AppendStation(const SurveyList& survey, int index) {
    // With c rows, the new row c + 1 and its spare entry c + 2 need c + 3 entries, indexes 0 … c +
    // 2.
    Reserve(count_ + 1 + kSpareEntries);
    ++count_;
    Set_PointXYZ_1(count_, survey, index);
    return count_;
}

int SectionRows::AppendDistance(double L, double H) {
    Reserve(count_ + 1 + kSpareEntries);
    ++count_;
    Set_KyoJiban_1(count_, L, H);
    return count_;
}

void SectionRows::Set_PointXYZ_1(int row, const SurveyList& survey, int index) {
    SectionRow& r = (*this)[row];
    const SurveyPoint& p = survey[index];
    r.Name = p.Name;
    r.Point = {p.X, p.Y, p.Z};
    r.Kind = RowKind::StationRow;
}

void SectionRows::Set_PointXYZ_2(int row, int from) {
    const SectionRow source = (*this)[from];
    SectionRow& r = (*this)[row];
    r.Name = source.Name;
    r.Point = source.Point;
    r.Kind = RowKind::StationRow;
}

void SectionRows::Set_KyoJiban_1(int row, double L, double H) {
    SectionRow& r = (*this)[row];
    r.Measure = {L, H};
    r.Kind = RowKind::DistanceRow;
}

void SectionRows::Set_KyoJiban_2(int row, int from) {
    const TPoint2 measure = (*this)[from].Measure;
    Set_KyoJiban_1(row, measure.L, measure.H);
}

// A station row turned into a distance row this way keeps the H its Measure last held.
void SectionRows::SetDistance(int row, double L) {
    Set_KyoJiban_1(row, L, (*this)[row].Measure.H);
}

void SectionRows::SetHeightDifference(int row, double H) {
    Set_KyoJiban_1(row, (*this)[row].Measure.L, H);
}

void SectionRows::TakeOver(int to, int from) {
    // Only the fields of the source's kind are copied; the other fields of row `to` keep what they
    // held.
    if ((*this)[from].IsStation()) {
        Set_PointXYZ_2(to, from);
    } else {
        Set_KyoJiban_2(to, from);
    }
}

void SectionRows::Set_DelSelect(int row) {
    if (row < 1 || row > count_) {
        return;
    }
    // The former last row takes over the spare entry after it and goes with it.
    for (int r = row; r <= count_; ++r) {
        TakeOver(r, r + 1);
    }
    --count_;
}

void SectionRows::Set_Insert(int row) {
    if (row < 1 || row > count_ + 1) {
        return;
    }
    Reserve(count_ + 1 + kSpareEntries);
    ++count_;
    // Runs from the end, so each row is copied down before it is overwritten. With 3 rows and an
    // insert at 2, row 4 takes row 3, then row 3 takes row 2.
    for (int r = count_; r >= row + 1; --r) {
        TakeOver(r, r - 1);
    }
    SectionRow& inserted = (*this)[row];
    inserted.Name.clear();
    inserted.Kind = RowKind::StationRow;
}

int Get_Search2(const SurveyList& survey, std::u16string_view name) {
    if (name.empty()) {
        return 0;
    }
    for (int i = 1; i <= survey.Count(); ++i) {
        const std::u16string& candidate = survey[i].Name;
        // The length test comes first, so "NO.1" matches "no.1" but not "NO.10"; full-width
        // letters must match exactly.
        if (survey[i].IsStation() && candidate.size() == name.size() &&
            std::equal(candidate.begin(), candidate.end(), name.begin(),
                       [](char16_t a, char16_t b) { return AsciiUpper(a) == AsciiUpper(b); })) {
            return i;
        }
    }
    return 0;
}

}  // namespace fieldplot::section
