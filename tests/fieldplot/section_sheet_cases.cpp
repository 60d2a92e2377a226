/*
 * Builds the SheetLayout cases shared by the automation and xlsx tests. Sheet turns S and D
 * entries against three stations into rows and runs LHKeisan with the kind and the left-direction
 * flag. When the gradient argument is nonzero, it overwrites the gradient of row 2.
 * MakeSectionSheet then lays out the sheet.
 */
#include "section_sheet_cases.h"

#include "fieldplot/section/section_calc.h"
#include "fieldplot/section/section_sheet.h"
#include "tests/fieldplot/section_fixture.h"

namespace fieldplot_test {

namespace {

using namespace fieldplot::section;

fieldplot::SurveyList Stations() {
    return Survey({{u"A1", 12.3456, 5.4321, 10.0}, {u"P1", 100, 200, 50}, {u"P2", 130, 240, 47.5}});
}

SheetLayout Sheet(int kind, const std::vector<RowEntry>& entries, bool left = false, double gradient2 = 0) {
    const SectionRows rows = Rows(Stations(), entries);
    SectionResults results;
    LHKeisan(rows, SectionOptions{kind, false, left}, results);
    // Zero means the computed gradient is kept, so no case can force a gradient of exactly 0.
    if (gradient2 != 0) {
        results.Gradient[2] = gradient2;
    }
    return MakeSectionSheet(kind, rows, results);
}

}  // namespace

SheetLayout CrossSectionSheet() {
    return Sheet(2, {S(u"A1"), D(5, -1)});
}

SheetLayout MonorailSheet() {
    return Sheet(4, {S(u"P1"), S(u"P2")}, false, -3.04);
}

SheetLayout EmptySheet(int sectionKind) {
    return Sheet(sectionKind, {});
}

SheetLayout LeftDirectionSheet() {
    return Sheet(1, {S(u"A1"), S(u"P2")}, true);
}

}  // namespace fieldplot_test
