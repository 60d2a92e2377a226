// The command line as a whole: idle prompt, typed input split across sends,
// unknown commands and bad answers, cancel, limits.
#include <gtest/gtest.h>

#include "cadhost/core/entity.h"
#include "tests/cadhost/host_fixture.h"

namespace cadhost::test {
namespace {

using core::Vec2;

// The whole command-line string is compared, so any leftover pending text would also fail this
// idle check; the line command in between shows how the prompt changes while a command waits.
TEST(InterpreterTest, IdleShowsExactlyTheCommandPrompt) {
    Host host;
    EXPECT_EQ(host.cad.CommandLineText(), u"コマンド: ");
    EXPECT_TRUE(host.cad.IsIdle());
    host.Send(u"_LINE\r0,0\r");
    EXPECT_EQ(host.cad.CommandLineText(), u"次の点を指定 または [元に戻す(U)]: ");
    EXPECT_FALSE(host.cad.IsIdle());
    host.Send(u"10,0\r\r");
    EXPECT_EQ(host.cad.CommandLineText(), u"コマンド: ");
}

TEST(InterpreterTest, TypedTextNotYetEnteredFollowsThePrompt) {
    Host host;
    // Text sent without a carriage return is only pending: it is shown after the prompt and
    // already makes the host count as not idle.
    host.Send(u"_LI");
    EXPECT_EQ(host.cad.CommandLineText(), u"コマンド: _LI");
    EXPECT_FALSE(host.cad.IsIdle());
    // The second send completes the pending text to _LINE, so the command starts as if its name
    // had been typed in one piece.
    host.Send(u"NE\r");
    EXPECT_EQ(host.cad.CommandLineText(), u"1 点目を指定: ");
}

TEST(InterpreterTest, HistoryRecordsEachCommandAsTyped) {
    Host host;
    host.Send(u"_POINT\r1,2,0\r");
    EXPECT_NE(host.History().find(u"コマンド: _POINT\r\n"), std::u16string::npos);
    EXPECT_NE(host.History().find(u"点の位置を指定: 1,2,0\r\n"), std::u16string::npos);
}

// The same command stream, cut at every position into two sends, draws the
// same objects as one send.
TEST(InterpreterTest, ASendMaySplitACommandAnywhere) {
    // The four objects counted below come from the -TEXT, _PLine, _CIRCLE and _arc parts of this
    // stream.
    const std::u16string stream =
        u"_-layer\rm\r点名\r\r-TEXT\rJ\rBL\r100,-250\r100\r\rNo.1\r_PLine\r0,0\r10,0\r10,10\r\r"
        u"_CIRCLE\r5,5\rD\r4\r_arc\r0,0\r5,5\r10,0\r";
    Host whole;
    whole.Send(stream);
    ASSERT_EQ(whole.Drawing().Entities().size(), 4u);
    // Cuts run from 1 to size minus 1, so both sends are non-empty. Every cut must also produce
    // the same history text, so splitting may not change what is echoed.
    for (size_t cut = 1; cut < stream.size(); ++cut) {
        Host split;
        split.Send(stream.substr(0, cut));
        split.Send(stream.substr(cut));
        ASSERT_EQ(split.Drawing().Entities().size(), 4u) << "cut at " << cut;
        EXPECT_EQ(split.History(), whole.History()) << "cut at " << cut;
        EXPECT_TRUE(split.cad.IsIdle());
    }
}

TEST(InterpreterTest, CommandNamesTakePrefixesAndAnyCase) {
    // Each spelling must start the same line command: with an underscore, hyphen or dot prefix, in
    // any letter case, or as the one-letter L.
    for (std::u16string name : {u"_LINE", u"_Line", u"line", u"-LINE", u"._line", u"L"}) {
        Host host;
        host.Send(name + u"\r0,0\r1,1\r\r");
        EXPECT_EQ(host.Drawing().Entities().size(), 1u) << U8(name);
    }
    Host host;
    host.Send(u"_-LAYER\rm\rA\r\r-layer\rm\rB\r\r");
    EXPECT_EQ(host.Drawing().Current().layer, u"B");
}

TEST(InterpreterTest, UnknownCommandIsReportedAndTheLineStaysIdle) {
    Host host;
    // After the unknown name is reported, the following _POINT must still run as a new command.
    host.Send(u"FOO\r_POINT\r1,1\r");
    EXPECT_NE(host.History().find(u"不明なコマンド \"FOO\"。"), std::u16string::npos);
    EXPECT_EQ(host.Drawing().Entities().size(), 1u);
    EXPECT_TRUE(host.cad.IsIdle());
}

TEST(InterpreterTest, InvalidPointIsReportedAndAskedAgain) {
    Host host;
    host.Send(u"_CIRCLE\rabc\r");
    EXPECT_NE(host.History().find(u"無効な点です。"), std::u16string::npos);
    EXPECT_EQ(host.cad.CommandLineText(), u"円の中心点を指定 または [3点(3P)/2点(2P)/接線、接線、半径(T)]: ");
    // The circle command asked again for its centre, so 1,1 becomes the centre and 2 answers its
    // next prompt.
    host.Send(u"1,1\r2\r");
    ASSERT_EQ(host.Drawing().Entities().size(), 1u);
    EXPECT_TRUE(host.cad.IsIdle());
}

TEST(InterpreterTest, EmptyEnterAtIdleRepeatsNothing) {
    Host host;
    host.Send(u"_POINT\r1,1\r\r\r");
    EXPECT_EQ(host.Drawing().Entities().size(), 1u);
    EXPECT_TRUE(host.cad.IsIdle());
}

TEST(InterpreterTest, CarriageReturnLineFeedIsOneEnter) {
    Host host;
    // Each CR LF pair must act as a single Enter, and a bare LF, as in the second send, also
    // enters.
    host.Send(u"_LINE\r\n0,0\r\n5,0\r\n\r\n");
    EXPECT_EQ(host.Drawing().Entities().size(), 1u);
    EXPECT_TRUE(host.cad.IsIdle());
    host.Send(u"_POINT\n2,2\n");
    EXPECT_EQ(host.Drawing().Entities().size(), 2u);
}

TEST(InterpreterTest, EscapeCancelsTheRunningCommand) {
    Host host;
    // The ESC character (0x1b) inside the sent text cancels the circle after its centre was given,
    // so nothing is added.
    host.Send(u"_CIRCLE\r0,0\r\x1b");
    EXPECT_TRUE(host.cad.IsIdle());
    EXPECT_NE(host.History().find(u"*キャンセル*"), std::u16string::npos);
    EXPECT_TRUE(host.Drawing().Entities().empty());
}

TEST(InterpreterTest, EscapeInsideAPolylineKeepsWhatWasDrawn) {
    Host host;
    host.Send(u"_PLine\r0,0\r5,0\r5,5\r");
    // Escape is called directly here, and the three vertices already entered stay as one polyline.
    host.cad.Escape();
    ASSERT_EQ(host.Drawing().Entities().size(), 1u);
    EXPECT_EQ(std::get<core::PolylineShape>(host.Last().shape).vertices.size(), 3u);
}

TEST(InterpreterTest, OverlongAnswerIsCutAtTheInputLimit) {
    core::Limits limits;
    limits.maxInputUnits = 16;
    Host host(limits);
    // The answers before the long text fill the earlier prompts of -TEXT. The 100-unit text must
    // come out as exactly 16 units, the limit set above.
    host.Send(u"-TEXT\r0,0\r1\r0\r" + std::u16string(100, u'あ') + u"\r");
    ASSERT_EQ(host.Drawing().Entities().size(), 1u);
    EXPECT_EQ(std::get<core::TextShape>(host.Last().shape).text, std::u16string(16, u'あ'));
}

TEST(InterpreterTest, HistoryKeepsOnlyItsNewestPart) {
    core::Limits limits;
    limits.maxHistoryUnits = 4096;
    Host host(limits);
    // 2000 points echo far more than 4096 units. The history must drop its oldest part and still
    // end with a complete CR LF line, while no drawn object is lost.
    for (int i = 0; i < 2000; ++i) {
        host.Send(u"_POINT\r1,1\r");
    }
    EXPECT_LE(host.History().size(), 4096u);
    EXPECT_EQ(host.History().substr(host.History().size() - 2), u"\r\n");
    EXPECT_EQ(host.Drawing().Entities().size(), 2000u);
}

TEST(InterpreterTest, DrawingFullIsReportedNotExceeded) {
    core::Limits limits;
    limits.maxEntities = 3;
    Host host(limits);
    // Five points against a limit of three: the last two attempts are refused with a message, and
    // the command still returns to idle.
    for (int i = 0; i < 5; ++i) {
        host.Send(u"_POINT\r1,1\r");
    }
    EXPECT_EQ(host.Drawing().Entities().size(), 3u);
    EXPECT_NE(host.History().find(u"図形の数が上限に達しました。"), std::u16string::npos);
    EXPECT_TRUE(host.cad.IsIdle());
}

TEST(InterpreterTest, ClickAnswersAPointPrompt) {
    Host host;
    host.cad.Click(1, 1);  // idle: nothing happens
    host.Send(u"_LINE\r");
    // The two clicks answer the line's two point prompts and the Enter ends it, so the line runs
    // from 0,0 to 3.5,4.
    host.cad.Click(0, 0);
    host.cad.Click(3.5, 4);
    host.Send(u"\r");
    ASSERT_EQ(host.Drawing().Entities().size(), 1u);
    const auto& line = std::get<core::LineShape>(host.Last().shape);
    EXPECT_EQ(line.to.x, 3.5);
    EXPECT_EQ(line.to.y, 4);
}

}  // namespace
}  // namespace cadhost::test
