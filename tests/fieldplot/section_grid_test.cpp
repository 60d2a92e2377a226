// The correction grid headless: filling, editing in place, inserting and deleting,
// each change straight into the section's list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fieldplot/section_play.h"

namespace {

using fieldplot_test::PlaySection;
using fieldplot_test::SectionPlay;

// A, B and C as station rows, the grid open over them.
const std::string kThreeRows =
    "menu 横断図\ntype edtPlot1 A\\r\ntype edtPlot2 B\\r\nclick cmdOK\ntype edtPlot2 C\\r\nclick cmdOK\n"
    "click correct\n";

// The header row and rows 1 to 3 carry their numbers and names, with distance and height left
// blank for station rows; four blank lines follow. The form caption is 修正.
TEST(SectionGrid, ShowsEveryRowAndFourEmptyOnes) {
    SectionPlay p = PlaySection(kThreeRows + "dump StringGrid1\ndump form\n");
    EXPECT_EQ(p.Cells(),
              "[[\"\",\"測点名\",\"距　離\",\"高低差\"],[\"1\",\"A\",\"\",\"\"],[\"2\",\"B\",\"\",\"\"],"
              "[\"3\",\"C\",\"\",\"\"],[\"\",\"\",\"\",\"\"],[\"\",\"\",\"\",\"\"],[\"\",\"\",\"\",\"\"],"
              "[\"\",\"\",\"\",\"\"]]");
    EXPECT_TRUE(p.State("frmCorrect").find("\"text\":\"修正\"") != std::string::npos);
}

// Column 1 of row 2 is B's name; the list then shows the survey's spelling No.12 for the typed
// no.12.
TEST(SectionGrid, ANameTypedInPlaceChangesTheRowAndTheList) {
    SectionPlay p = PlaySection(kThreeRows + "cell StringGrid1 1 2 no.12\nclick btnClose\ndump plListBox1\n");
    EXPECT_EQ(p.Items(), "[\"A No.12 C \"]");
    EXPECT_TRUE(p.Texts("message").empty());
}

// Q is not in the route, so the message appears and B stays in the list.
TEST(SectionGrid, AnUnknownNameSaysSoAndLeavesTheRow) {
    SectionPlay p = PlaySection(kThreeRows + "cell StringGrid1 1 2 Q\nclick btnClose\ndump plListBox1\n");
    EXPECT_EQ(p.Texts("message"), std::vector<std::u16string>{u"番号が見つかりません。正しい番号を入力して下さい。"});
    EXPECT_EQ(p.Items(), "[\"A B C \"]");
}

// editable is true when the scenario did not stop with "is not editable".
struct EditableCase {
    std::string lines;  // after the three rows
    bool editable;
};

class SectionGridEditableTest : public ::testing::TestWithParam<EditableCase> {};

// mayStop is true here, so a refused edit is recorded in `stopped` rather than failing the test.
TEST_P(SectionGridEditableTest, StationRowsTakeANameDistanceRowsNumbers) {
    SectionPlay p = PlaySection(kThreeRows + GetParam().lines, true, {}, true);
    EXPECT_EQ(p.stopped.find("is not editable") == std::string::npos, GetParam().editable) << GetParam().lines;
}

// Columns are 1 name, 2 distance and 3 height difference. Station rows refuse columns 2 and 3. Row
// 5 lies past the three rows. In the last case, row 2 becomes a distance row; a second insertion
// above it moves it to row 3, where a name is refused.
INSTANTIATE_TEST_SUITE_P(
    Section,
    SectionGridEditableTest,
    ::testing::Values(EditableCase{"cell StringGrid1 1 2 B\n", true}, EditableCase{"cell StringGrid1 2 2 5\n", false},
                      EditableCase{"cell StringGrid1 3 1 5\n", false},
                      // after the last row anything may be typed
                      EditableCase{"cell StringGrid1 2 5 5\n", true},
                      // the inserted row takes everything
                      EditableCase{"cell StringGrid1 1 2 B\nclick btnIns\ncell StringGrid1 1 2 A\n", true},
                      EditableCase{"cell StringGrid1 1 2 B\nclick btnIns\ncell StringGrid1 3 2 1\n", true},
                      // a distance row takes numbers only, once another insertion cleared its flag
                      EditableCase{"cell StringGrid1 1 2 B\nclick btnIns\ncell StringGrid1 2 2 1\n"
                                   "cell StringGrid1 1 1 A\nclick btnIns\ncell StringGrid1 1 3 x\n", false}));

// Inserting at B's row leaves an empty row 2 and moves B and C to 3 and 4. The 5 and −1.5 typed
// there make a distance row, which the list shows with two decimals.
TEST(SectionGrid, InsertGivesAnEmptyRowThatTakesADistance) {
    SectionPlay p = PlaySection(kThreeRows +
                                "cell StringGrid1 1 2 B\nclick btnIns\ndump StringGrid1\n"
                                "cell StringGrid1 2 2 5\ncell StringGrid1 3 2 -1.5\nclick btnClose\ndump plListBox1\n");
    const std::string cells = p.Cells();
    EXPECT_NE(cells.find("[\"2\",\"\",\"\",\"\"],[\"3\",\"B\",\"\",\"\"],[\"4\",\"C\""), std::string::npos) << cells;
    EXPECT_EQ(p.Items(), "[\"A （5.00 -1.50） B C \"]");
}

// Row 5 lies past the three rows, so the insertion is refused and the empty lines stay as they
// were.
TEST(SectionGrid, InsertAfterTheLastRowIsRefused) {
    SectionPlay p = PlaySection(kThreeRows + "cell StringGrid1 1 5 x\nclick btnIns\ndump StringGrid1\n");
    EXPECT_EQ(p.Texts("message"), std::vector<std::u16string>{u"最終行以降の入力は、入力画面から入力して下さい。"});
    EXPECT_NE(p.Cells().find("[\"\",\"\",\"\",\"\"],[\"\",\"\",\"\",\"\"]"), std::string::npos);
}

// Deleting row 3 drops C from the list and blanks its grid line instead of leaving a numbered
// empty row.
TEST(SectionGrid, DeleteOfTheLastRowEmptiesItsLine) {
    SectionPlay p = PlaySection(kThreeRows + "cell StringGrid1 1 3 C\nclick btnDel\ndump StringGrid1\nclick btnClose\ndump plListBox1\n");
    EXPECT_EQ(p.Items(), "[\"A B \"]");
    EXPECT_NE(p.Cells().find("[\"2\",\"B\",\"\",\"\"],[\"\",\"\",\"\",\"\"]"), std::string::npos) << p.Cells();
}

// Deleting row 1 moves B and C up into rows 1 and 2.
TEST(SectionGrid, DeleteInTheMiddleMovesTheRowsUp) {
    SectionPlay p = PlaySection(kThreeRows + "cell StringGrid1 1 1 A\nclick btnDel\nclick btnClose\ndump plListBox1\n");
    EXPECT_EQ(p.Items(), "[\"B C \"]");
}

TEST(SectionGrid, AfterTheGridTheNextOkTakesTheFirstNameAgain) {
    SectionPlay p = PlaySection(kThreeRows + "click btnClose\ntype edtPlot1 \\r\ntype edtPlot2 No.12\\r\nclick cmdOK\n"
                                             "dump plListBox1\n");
    // edtPlot1 still shows C: C is taken again, then No.12.
    EXPECT_EQ(p.Items(), "[\"A B C C No.12 \"]");
}

// The grid's size goes to the settings file under its own section; the second number of resize is
// the height.
TEST(SectionGrid, KeepsItsPlace) {
    SectionPlay p = PlaySection(kThreeRows + "resize 300 450\nclick btnClose\n");
    EXPECT_NE(p.ini.find("[frmCorrect]"), std::string::npos);
    EXPECT_NE(p.ini.find("Height=450"), std::string::npos);
}

}  // namespace
