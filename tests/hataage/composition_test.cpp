// Composing the text from the palette: words appended, the last one red, "消去"
// and the Ctrl+Z restore.
#include <gtest/gtest.h>

#include "hataage_fixture.h"

namespace hataage::testing {
namespace {

// Ctrl+Z reaches the form as the control code 26, not as a letter with a modifier.
constexpr char16_t kCtrlZ = 26;

class CompositionTest : public HataageTest {
  protected:
    // Blue marks a plain palette word and red marks the word clicked last.
    [[nodiscard]] ui::Color ColorOf(int label) { return Palette().WordLabel(label).Font().Color; }
    [[nodiscard]] std::u16string Text() { return Palette().txtText.Text(); }
};

// Three clicks give five characters, so the caret ends at 5. Labels 2 and 5 turn back to blue,
// label 6 (線) is red, and both indexes name label 6.
TEST_F(CompositionTest, WordsAreAppendedWithoutSeparator) {
    Click(u"高圧");
    Click(u"引込");
    Click(u"線");
    EXPECT_EQ(Text(), u"高圧引込線");
    EXPECT_EQ(Palette().ComposedText(), u"高圧引込線");
    EXPECT_EQ(Palette().txtText.SelStart(), 5);
    EXPECT_EQ(ColorOf(2), ui::clBlue);
    EXPECT_EQ(ColorOf(5), ui::clBlue);
    EXPECT_EQ(ColorOf(6), ui::clRed);
    EXPECT_EQ(Palette().CurrentIndex(), 6);
    EXPECT_EQ(Palette().PreviousIndex(), 6);
}

// Label 115 (■) appends one blank instead of its caption: "NO." + " " + "１２".
TEST_F(CompositionTest, BlankLabelAppendsOneBlank) {
    Click(u"NO.");
    Click(u"■");
    Click(u"１");
    Click(u"２");
    EXPECT_EQ(Text(), u"NO. １２");
}

// The second click on the same label leaves it red, and every other label from 1 to 122 stays
// blue.
TEST_F(CompositionTest, SameWordTwiceStaysRed) {
    Click(u"線");
    Click(u"線");
    EXPECT_EQ(Text(), u"線線");
    EXPECT_EQ(ColorOf(6), ui::clRed);
    for (int n = 1; n <= 122; ++n) {
        if (n != 6) {
            EXPECT_EQ(ColorOf(n), ui::clBlue) << n;
        }
    }
}

TEST_F(CompositionTest, PaletteWordsAreBlueWithTheHandCursor) {
    for (int n : {1, 38, 115, 116, 122}) {
        EXPECT_EQ(ColorOf(n), ui::clBlue) << n;
        EXPECT_EQ(Palette().WordLabel(n).Cursor(), ui::crHandPoint) << n;
    }
    EXPECT_FALSE(Palette().Highlighted());
}

// Words are appended to whatever the edit holds, including hand-typed text.
TEST_F(CompositionTest, WordIsAppendedToTextTypedByHand) {
    Type(u"txtText", u"A-");
    Click(u"柱");
    EXPECT_EQ(Text(), u"A-柱");
}

TEST_F(CompositionTest, TextEditedBetweenClicksIsKept) {
    Click(u"国道");
    Type(u"txtText", u"16");
    Click(u"号線");
    EXPECT_EQ(Text(), u"国道16号線");
}

// "消去" also resets both indexes to 0 and keeps the emptied text for Ctrl+Z.
TEST_F(CompositionTest, ClearEmptiesAndFocusesTheTextAndUnhighlights) {
    Click(u"高圧");
    Click(u"消去");
    EXPECT_EQ(Text(), u"");
    EXPECT_EQ(FocusedName(), u"txtText");
    EXPECT_EQ(ColorOf(2), ui::clBlue);
    EXPECT_FALSE(Palette().Highlighted());
    EXPECT_EQ(Palette().CurrentIndex(), 0);
    EXPECT_EQ(Palette().PreviousIndex(), 0);
    EXPECT_EQ(Palette().ClearedText(), u"高圧");
}

TEST_F(CompositionTest, AfterClearOnlyTheClickedWordTurnsRed) {
    Click(u"高圧");
    Click(u"消去");
    Click(u"線");
    EXPECT_EQ(ColorOf(2), ui::clBlue);
    EXPECT_EQ(ColorOf(6), ui::clRed);
    EXPECT_EQ(Text(), u"線");
}

// Ctrl+Z brings the kept text back only while the edit is empty.
TEST_F(CompositionTest, CtrlZInTheEmptyEditRestoresTheClearedText) {
    Type(u"txtText", u"手入力");
    Click(u"消去");
    Key(kCtrlZ);
    EXPECT_EQ(Text(), u"手入力");
}

TEST_F(CompositionTest, CtrlZInANonEmptyEditKeepsTheText) {
    Type(u"txtText", u"手入力");
    Click(u"消去");
    Type(u"txtText", u"新");
    Key(kCtrlZ);
    EXPECT_EQ(Text(), u"新");
}

// The second clear finds an empty edit, and "杉" stays the kept text.
TEST_F(CompositionTest, ClearingAnEmptyEditKeepsTheLastClearedText) {
    Click(u"杉");
    Click(u"消去");
    Click(u"消去");
    Key(kCtrlZ);
    EXPECT_EQ(Text(), u"杉");
}

// Nothing has been cleared yet, so there is nothing to restore.
TEST_F(CompositionTest, CtrlZBeforeAnyClearLeavesTheEditEmpty) {
    Palette().txtText.SetFocus();
    Key(kCtrlZ);
    EXPECT_EQ(Text(), u"");
}

}  // namespace
}  // namespace hataage::testing
