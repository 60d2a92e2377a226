/*
 * Tests editing in single-line edits at two levels. ApplyKey is a function over an EditState of
 * text, selection start and selection length, and returns whether the text changed; every row
 * expects the selection collapsed to the caret afterwards. Whole edits on test::TestForm are
 * driven with Type and PressKey. These cover which keys the form's edits drop or swallow, how
 * focus given by the program or by a click places the caret, and the limits MaxLength and
 * ReadOnly.
 */
#include <gtest/gtest.h>

#include "tests/ui/test_form.h"

namespace ui {
namespace {

// One row gives the starting text and selection, the key, the limits and the expected text, caret
// and return value. Rows with maxLength 0 insert without a limit.
struct KeyCase {
    const char* what;
    std::u16string text;
    int selStart;
    int selLength;
    char16_t key;
    int maxLength;
    bool digitsOnly;
    std::u16string expected;
    int caret;
    bool changed;
};

class ApplyKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ApplyKeyTest, EditsAsTheSystemEdit) {
    const KeyCase& c = GetParam();
    EditState s{c.text, c.selStart, c.selLength};
    EXPECT_EQ(ApplyKey(s, c.key, c.maxLength, c.digitsOnly), c.changed) << c.what;
    EXPECT_EQ(s.text, c.expected) << c.what;
    EXPECT_EQ(s.selStart, c.caret) << c.what;
    EXPECT_EQ(s.selLength, 0) << c.what;
}

// Replace selection: start 1 and length 3 select 234 in 12345, so 9 gives 195 with the caret at 2.
// Selection replaced at max length: 3 - 1 + 1 = 3 stays within the limit. Surrogate pair: U+2000B
// takes two UTF-16 units, so the caret sits at 3 and one backspace removes both, leaving "a" with
// the caret at 1.
INSTANTIATE_TEST_SUITE_P(
    Keys, ApplyKeyTest,
    ::testing::Values(KeyCase{"insert at caret", u"125", 2, 0, u'4', 0, false, u"1245", 3, true},
                      KeyCase{"append", u"12", 2, 0, u'3', 0, false, u"123", 3, true},
                      KeyCase{"replace selection", u"12345", 1, 3, u'9', 0, false, u"195", 2, true},
                      KeyCase{"backspace before caret", u"123", 3, 0, kKeyBackspace, 0, false, u"12", 2, true},
                      KeyCase{"backspace deletes selection", u"12345", 1, 2, kKeyBackspace, 0, false, u"145", 1, true},
                      KeyCase{"backspace at start", u"123", 0, 0, kKeyBackspace, 0, false, u"123", 0, false},
                      KeyCase{"enter never inserted", u"12", 2, 0, kKeyEnter, 0, false, u"12", 2, false},
                      KeyCase{"ctrl+z never inserted", u"", 0, 0, char16_t{26}, 0, false, u"", 0, false},
                      KeyCase{"max length reached", u"123", 3, 0, u'4', 3, false, u"123", 3, false},
                      KeyCase{"max length, selection replaced", u"123", 0, 1, u'4', 3, false, u"423", 1, true},
                      KeyCase{"digits only drops letters", u"1", 1, 0, u'a', 0, true, u"1", 1, false},
                      KeyCase{"japanese text", u"高圧", 2, 0, u'線', 0, false, u"高圧線", 3, true},
                      KeyCase{"backspace removes a whole surrogate pair", u"a\U0002000B", 3, 0, kKeyBackspace, 0,
                              false, u"a", 1, true}));

class EditKeys : public ::testing::Test {
protected:
    test::Session s;
    test::TestForm& form = s.app.CreateForm<test::TestForm>(s.app);
    void SetUp() override {
        form.Show();
        form.log.clear();  // the first show resized the form
    }
};

TEST_F(EditKeys, SwallowedKeyIsNotInserted) {
    // For edtNumber1 the letter and the dot are dropped, leaving only the digits.
    Type(form.edtNumber1, u"1a2.3");
    EXPECT_EQ(form.edtNumber1.Text(), u"123");
}

TEST_F(EditKeys, EnterIsSwallowedAndMovesTheFocus) {
    Type(form.edtNumber1, u"12\r");
    EXPECT_EQ(form.edtNumber1.Text(), u"12");
    EXPECT_TRUE(form.edtNumber2.Focused());
}

TEST_F(EditKeys, EnterWithoutHandlerIsNotInserted) {
    // txtText has no Enter handler, and Enter is still not inserted, as in the ApplyKey row.
    Type(form.txtText, u"ab\rc");
    EXPECT_EQ(form.txtText.Text(), u"abc");
}

TEST_F(EditKeys, BackspaceDeletesBeforeTheCaret) {
    // 123 minus two backspaces leaves 1, then 4 is added, giving 14.
    Type(form.edtNumber1, u"123\b\b4");
    EXPECT_EQ(form.edtNumber1.Text(), u"14");
}

TEST_F(EditKeys, ProgramFocusSelectsAllAndTypingReplacesIt) {
    form.edtNumber1.SetText(u"999");
    // Focus set by the program selects the whole text, so the next key replaces all three
    // characters.
    form.edtNumber1.SetFocus();
    EXPECT_EQ(form.edtNumber1.SelLength(), 3);
    form.PressKey(u'5');
    EXPECT_EQ(form.edtNumber1.Text(), u"5");
}

TEST_F(EditKeys, ClickFocusPutsTheCaretAtTheEnd) {
    form.txtText.SetText(u"高圧");
    // Type focuses the edit as a click does, which puts the caret after the text instead of
    // selecting it, so 線 is appended.
    Type(form.txtText, u"線");
    EXPECT_EQ(form.txtText.Text(), u"高圧線");
    EXPECT_EQ(form.txtText.SelStart(), 3);
}

TEST_F(EditKeys, WithoutAutoSelectTheProgramFocusKeepsTheCaret) {
    form.txtText.SetAutoSelect(false);
    form.txtText.SetText(u"abc");
    form.txtText.SetSelStart(3);
    form.txtText.SetFocus();
    EXPECT_EQ(form.txtText.SelLength(), 0);
    form.PressKey(u'd');
    EXPECT_EQ(form.txtText.Text(), u"abcd");
}

TEST_F(EditKeys, OnChangeFiresForEveryChangeOnly) {
    Type(form.edtNumber1, u"1x2\r");
    // "1" and "2" change the text; "x" is dropped and Enter swallowed.
    EXPECT_EQ(std::count(form.log.begin(), form.log.end(), u"edtNumber1Change"), 2);
    form.log.clear();
    // Setting the same text fires nothing, while clearing it fires once.
    form.edtNumber1.SetText(u"12");
    EXPECT_TRUE(form.log.empty()) << "same text, no change";
    form.edtNumber1.SetText(u"");
    EXPECT_EQ(form.log, std::vector<std::u16string>{u"edtNumber1Change"});
}

TEST_F(EditKeys, FormPreviewSeesKeysFirstAndMaySwallowThem) {
    std::u16string seen;
    form.SetKeyPreview(true);
    // With KeyPreview on, the form sees each key before the edit, and setting the key to 0 keeps
    // it from the edit.
    form.OnKeyPress = [&](char16_t& key) {
        seen += key;
        if (key == u'7') {
            key = 0;
        }
    };
    Type(form.edtNumber1, u"176");
    EXPECT_EQ(seen, u"176");
    EXPECT_EQ(form.edtNumber1.Text(), u"16");
}

TEST_F(EditKeys, PreviewIsOffByDefault) {
    bool called = false;
    form.OnKeyPress = [&](char16_t&) { called = true; };
    Type(form.txtText, u"a");
    EXPECT_FALSE(called);
}

TEST_F(EditKeys, MaxLengthAndReadOnly) {
    form.txtText.SetMaxLength(3);
    Type(form.txtText, u"abcd");
    EXPECT_EQ(form.txtText.Text(), u"abc");
    form.txtText.SetReadOnly(true);
    // ReadOnly blocks even Backspace, so the text stays abc after MaxLength 3 dropped d.
    Type(form.txtText, u"\b");
    EXPECT_EQ(form.txtText.Text(), u"abc");
}

TEST_F(EditKeys, SelTextReplacesTheSelection) {
    form.txtText.SetText(u"高圧線");
    form.txtText.SetSelStart(1);
    form.txtText.SetSelLength(1);
    EXPECT_EQ(form.txtText.SelText(), u"圧");
    // The selection 1..2 covers 圧. SetSelText replaces it and leaves the caret after the inserted
    // text, at 2.
    form.txtText.SetSelText(u"低");
    EXPECT_EQ(form.txtText.Text(), u"高低線");
    EXPECT_EQ(form.txtText.SelStart(), 2);
}

}  // namespace
}  // namespace ui
