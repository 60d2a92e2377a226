/*
 * Tests ParseScenario, which turns scenario text into Actions of a verb, a source line number and
 * UTF-16 arguments. Blank lines and lines starting with # are skipped. The last argument takes the
 * rest of the line, with backslash escapes decoded. A bad line throws ScenarioError with a message
 * that starts with its line number. FormatAction writes an Action back as one line, and the
 * round-trip test checks that ParseScenario reads it back unchanged.
 */
#include "scenario/scenario.h"

#include <gtest/gtest.h>

namespace {

using scenario::ParseScenario;

TEST(ScenarioTest, LastArgumentRunsToTheEndWithEscapes) {
    auto actions = ParseScenario(
        "# flag label\n"
        "tool KndrHataage2025\n"
        "\n"
        "type edtH 2.5\\r\n"
        "set Memo1 高圧線 ２回線 \\x41\\u30A2\\\\\\t\\b\n"
        "cell grdData 2 3 12.5\n"
        "answer open data/route.sim 2\r\n"
        "click プロット\n"
        "resize 600 400\n"
        "close\n");
    ASSERT_EQ(actions.size(), 8u);
    EXPECT_EQ(actions[0].verb, "tool");
    EXPECT_EQ(actions[0].args, (std::vector<std::u16string>{u"KndrHataage2025"}));
    EXPECT_EQ(actions[1].line, 4);
    EXPECT_EQ(actions[1].args, (std::vector<std::u16string>{u"edtH", u"2.5\r"}));
    EXPECT_EQ(actions[2].args[1], u"高圧線 ２回線 Aア\\\t\b");
    // Only the last argument may hold blanks, since the earlier ones end at the first blank.
    EXPECT_EQ(actions[3].args, (std::vector<std::u16string>{u"grdData", u"2", u"3", u"12.5"}));
    // answer keeps the file name and the trailing 2 together as its last argument.
    EXPECT_EQ(actions[4].args, (std::vector<std::u16string>{u"open", u"data/route.sim 2"}));
    EXPECT_EQ(actions[5].args, (std::vector<std::u16string>{u"プロット"}));
    EXPECT_EQ(actions[6].args, (std::vector<std::u16string>{u"600", u"400"}));
    EXPECT_TRUE(actions[7].args.empty());
}

TEST(ScenarioTest, MaximizeTakesNoArgument) {
    auto actions = ParseScenario("maximize\n");
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].verb, "maximize");
    EXPECT_TRUE(actions[0].args.empty());
    EXPECT_THROW((void)ParseScenario("maximize now\n"), scenario::ScenarioError);
}

TEST(ScenarioTest, TypingNothingOrBlanksIsAllowed) {
    // Only the one blank after the control name is a separator, so a line ending there gives an
    // empty text and a second blank stays in the text.
    auto actions = ParseScenario("type edtR \nset edtR  two blanks\n");
    EXPECT_EQ(actions[0].args[1], u"");
    EXPECT_EQ(actions[1].args[1], u" two blanks");
}

struct BadCase {
    const char* text;
    const char* message;
};

TEST(ScenarioTest, BadScenariosNameTheLine) {
    const BadCase cases[] = {
        {"tool X\njump edt1\n", "line 2: unknown action \"jump\""},
        {"\n\ntype edt 1\\q\n", "line 3: unknown escape \\q"},
        {"type edt \\x4\n", "line 1: \\x needs 2 hex digits"},
        {"type edt \\u12G4\n", "line 1: \\u needs 4 hex digits"},
        {"type edt abc\\\n", "line 1: a lone \\ at the end of the line"},
        {"click\n", "line 1: \"click\" needs an argument"},
        {"cell grd 1\n", "line 1: \"cell\" needs more arguments"},
        {"close now\n", "line 1: \"close\" takes no further arguments"},
    };
    for (const auto& c : cases) {
        // A case that parses without throwing is recorded as a failure naming its text.
        try {
            (void)ParseScenario(c.text);
            ADD_FAILURE() << c.text;
        } catch (const scenario::ScenarioError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(ScenarioTest, MissingFileIsAScenarioError) {
    EXPECT_THROW((void)scenario::ReadScenario("/nonexistent/x.scn"), scenario::ScenarioError);
}

}  // namespace

// A line written by FormatAction reads back as the same action: what the random
// explorer records replays with kndr-play.
TEST(ScenarioTest, FormattedActionsReadBackAsTheyWere) {
    // The texts cover backslashes, control characters, an ideographic space, a surrogate pair,
    // trailing blanks, an empty last argument and a multi-word click target. Only verbs and
    // arguments are compared, not line numbers.
    const std::vector<scenario::Action> actions = {
        {1, "tool", {u"Kandoria2025"}},
        {2, "answer", {u"open", u"C:\\Users\\Public\\Documents\\m 1.sim 2"}},
        {3, "type", {u"edtNumber1", u"BM1\rK\\1\b\t \x01\u3000 "}},
        {4, "type", {u"edtNumber1", u""}},
        {5, "set", {u"edtNumber1", u"   "}},
        {6, "cell", {u"StringGrid1", u"1", u"2", u"\xD83D\xDE00 #x"}},
        {7, "click", {u"L 基礎"}},
        {8, "resize", {u"0", u"30000"}},
        {9, "close", {}},
        {10, "cad", {u"_PLINE\r0,0\r1,1\rC\r"}},
    };
    std::string text;
    for (const auto& a : actions) {
        text += scenario::FormatAction(a) + "\n";
    }
    const std::vector<scenario::Action> back = scenario::ParseScenario(text);
    ASSERT_EQ(back.size(), actions.size());
    for (size_t i = 0; i < actions.size(); ++i) {
        EXPECT_EQ(back[i].verb, actions[i].verb) << i;
        EXPECT_EQ(back[i].args, actions[i].args) << i;
    }
}

TEST(ScenarioTest, FormatRefusesWhatALineCannotHold) {
    // FormatAction throws for an unknown verb, a blank in a non-final argument, a carriage return
    // in the answer's file name, and a missing argument.
    EXPECT_THROW((void)scenario::FormatAction({1, "jump", {u"x"}}), scenario::ScenarioError);
    EXPECT_THROW((void)scenario::FormatAction({1, "type", {u"two words", u"x"}}), scenario::ScenarioError);
    EXPECT_THROW((void)scenario::FormatAction({1, "answer", {u"open", u"a\rb"}}), scenario::ScenarioError);
    EXPECT_THROW((void)scenario::FormatAction({1, "click", {}}), scenario::ScenarioError);
}
