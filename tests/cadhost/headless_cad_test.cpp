// The stand-in host seen from outside, with the plain desktop calls the CAD link
// makes: find the windows by title and class, send text, read the command
// line, copy the history.
#include <gtest/gtest.h>

#include "cadhost/headless/headless_cad.h"
#include "platform/headless/desktop.h"
#include "platform/headless/services.h"
#include "platform/headless/transcript.h"
#include "tests/cadhost/host_fixture.h"

namespace cadhost::test {
namespace {

using platform::kNoWindow;
using platform::WindowHandle;

class HeadlessCadTest : public ::testing::Test {
  protected:
    // The first top-level window whose title starts with "IJCAD" and whose class
    // starts with "Afx:" and contains `marker` (and, for the text window, the title part).
    WindowHandle Find(std::u16string_view marker, std::u16string_view titlePart, std::uint32_t pid = 0) {
        for (WindowHandle w : desktop.TopLevelWindows()) {
            std::u16string title = desktop.WindowTitle(w, 255);
            std::u16string cls = desktop.ClassName(w, 255);
            if (title.rfind(u"IJCAD", 0) == 0 && cls.rfind(u"Afx:", 0) == 0 &&
                cls.find(marker) != std::u16string::npos && title.find(titlePart) != std::u16string::npos &&
                (pid == 0 || desktop.ProcessId(w) == pid)) {
                return w;
            }
        }
        return kNoWindow;
    }
    WindowHandle CommandLine() {
        WindowHandle main = Find(u":8:", u"");
        WindowHandle text = Find(u":b:", u"テキスト ウィンドウ", desktop.ProcessId(main));
        return desktop.FirstChild(desktop.FirstChild(text));
    }
    std::u16string Read(WindowHandle control) {
        long n = desktop.GetTextLength(control);
        return n <= 0 ? std::u16string() : desktop.GetText(control, n + 1);
    }
    void Send(const std::u16string& text) {
        std::u16string data = text + u'\0';
        ASSERT_TRUE(desktop.SendCopyData(Find(u":8:", u""), 1, data));
        desktop.PostMessage(Find(u":8:", u""), platform::PostedMessage::Null);
    }

    platform::headless::Transcript transcript;
    platform::headless::HeadlessDesktop desktop{transcript};
};

TEST_F(HeadlessCadTest, WindowsAreFoundAsTheToolsFindThem) {
    headless::HeadlessCad cad(desktop);
    WindowHandle main = Find(u":8:", u"");
    ASSERT_NE(main, kNoWindow);
    EXPECT_EQ(desktop.WindowTitle(main, 255), u"IJCAD 2025 - [Drawing1.dwg]");
    EXPECT_TRUE(desktop.IsUnicodeWindow(main));
    WindowHandle text = Find(u":b:", u"テキスト ウィンドウ", desktop.ProcessId(main));
    ASSERT_NE(text, kNoWindow);
    EXPECT_EQ(desktop.ClassName(text, 255), u"Afx:00400000:b:00010003:00000006:00000000");
    WindowHandle line = CommandLine();
    ASSERT_NE(line, kNoWindow);
    EXPECT_EQ(Read(line), u"コマンド: ");
}

TEST_F(HeadlessCadTest, IdPickAndCopyHistThroughTheDesktop) {
    headless::HeadlessCad cad(desktop);
    cad.Picks().QueuePoint(1234.5, -678.25);
    Send(u"ID\r");
    EXPECT_EQ(Read(CommandLine()), u"コマンド: ");
    Send(u"COPYHIST\r");
    std::u16string clip = desktop.ClipboardText();
    EXPECT_NE(clip.find(u"点を指定:  X = 1234.5000     Y = -678.2500     Z = 0.0000"), std::u16string::npos);
    ASSERT_EQ(transcript.Texts("send").size(), 2u);
    EXPECT_EQ(transcript.Texts("send")[0], u"ID\r");
}

TEST_F(HeadlessCadTest, CommandLineShowsThePromptWhileACommandWaits) {
    headless::HeadlessCad cad(desktop);
    Send(u"_PLine\r0,0\r");
    EXPECT_EQ(Read(CommandLine()), u"次の点を指定 または [円弧(A)/半幅(H)/長さ(L)/元に戻す(U)/幅(W)]: ");
    Send(u"5,5\r\r");
    EXPECT_EQ(Read(CommandLine()), u"コマンド: ");
    EXPECT_EQ(cad.Cad().GetDrawing().Entities().size(), 1u);
}

TEST_F(HeadlessCadTest, ClosingTheTextWindowHidesItAndListShowsItAgain) {
    headless::HeadlessCad cad(desktop);
    Send(u"_LINE\r0,0\r1,0\r\r");
    cad.Picks().QueueSelection({1});
    Send(u"LIST\r");
    EXPECT_TRUE(cad.TextWindowVisible());
    desktop.PostMessage(cad.TextWindow(), platform::PostedMessage::Close);
    EXPECT_FALSE(cad.TextWindowVisible());
    EXPECT_NE(CommandLine(), kNoWindow);  // still found: closing only hides it
    EXPECT_EQ(Read(CommandLine()), u"コマンド: ");
    EXPECT_EQ(transcript.Events().back().json, R"({"ev":"post","msg":"WM_CLOSE","to":"text"})");
}

TEST_F(HeadlessCadTest, StopRemovesTheWindowsAndStartBeginsAFreshDrawing) {
    headless::HeadlessCad cad(desktop);
    Send(u"_POINT\r1,1\r");
    WindowHandle line = CommandLine();
    cad.Stop();
    EXPECT_FALSE(cad.Running());
    EXPECT_EQ(Find(u":8:", u""), kNoWindow);
    EXPECT_FALSE(desktop.IsWindow(line));
    EXPECT_EQ(cad.Cad().GetDrawing().Entities().size(), 1u);  // still readable for export
    std::u16string data = u"_POINT\r2,2\r";
    EXPECT_FALSE(desktop.SendCopyData(line, 1, data));
    cad.Start();
    EXPECT_TRUE(cad.Running());
    EXPECT_TRUE(cad.Cad().GetDrawing().Entities().empty());
    EXPECT_EQ(Read(CommandLine()), u"コマンド: ");
}

TEST_F(HeadlessCadTest, OtherDataIsNotTyped) {
    headless::HeadlessCad cad(desktop);
    std::u16string data = u"_POINT\r1,1\r";
    desktop.SendCopyData(cad.MainWindow(), 2, data);
    EXPECT_TRUE(cad.Cad().GetDrawing().Entities().empty());
}

TEST_F(HeadlessCadTest, DestructorRemovesTheWindows) {
    {
        headless::HeadlessCad cad(desktop);
        EXPECT_EQ(desktop.TopLevelWindows().size(), 2u);
    }
    EXPECT_TRUE(desktop.TopLevelWindows().empty());
}

// A CAD that takes 150 ms after each command, seen as the tools see it: its command
// line is not idle while it works, the clipboard is read only after the CAD caught up
// with the moment, and a Yield of the session's clock (a tool that gives the processor
// away while it waits) lets the time run on to the moment the CAD is free.
TEST_F(HeadlessCadTest, ABusyCadCatchesUpWhenLookedAt) {
    platform::headless::VirtualClock clock(transcript);
    headless::HeadlessCad cad(desktop);
    cad.UseClock(clock);
    cad.SetTiming({150, false});
    Send(u"_POINT\r1,1\rCOPYHIST\r");
    EXPECT_EQ(U8(Read(CommandLine())), U8(u"点の位置を指定: "));
    EXPECT_EQ(desktop.ClipboardText(), u"");
    clock.Sleep(150);
    EXPECT_NE(desktop.ClipboardText().find(u"点の位置を指定: 1,1"), std::u16string::npos);
    EXPECT_NE(Read(CommandLine()), u"コマンド: ");
    clock.Yield();
    EXPECT_EQ(clock.Now(), 300);
    EXPECT_EQ(U8(Read(CommandLine())), U8(u"コマンド: "));
    clock.Yield();
    EXPECT_EQ(clock.Now(), 300);
}

// What a CAD had queued when it was closed is lost with it; what it had queued when
// the session ended is executed, as by a CAD given the time.
TEST_F(HeadlessCadTest, QueuedInputRunsAtTheEndUnlessTheCadWasClosed) {
    platform::headless::VirtualClock clock(transcript);
    for (bool closed : {false, true}) {
        headless::HeadlessCad cad(desktop);
        cad.UseClock(clock);
        cad.SetTiming({150, false});
        cad.Type(u"_POINT\r1,1\r_POINT\r2,2\r");
        if (closed) {
            cad.Stop();
        }
        cad.RunQueued();
        EXPECT_EQ(cad.Cad().GetDrawing().LiveCount(), closed ? 1u : 2u) << closed;
    }
}

// Input that arrives while the CAD is busy is lost whole, and counted.
TEST_F(HeadlessCadTest, ADroppingCadLosesWhatArrivesWhileBusy) {
    platform::headless::VirtualClock clock(transcript);
    headless::HeadlessCad cad(desktop);
    cad.UseClock(clock);
    cad.SetTiming({150, true});
    Send(u"_POINT\r1,1\r");
    Send(u"_POINT\r2,2\r");
    clock.Sleep(150);
    Send(u"_POINT\r3,3\r");
    cad.RunQueued();
    EXPECT_EQ(cad.Cad().GetDrawing().LiveCount(), 2u);
    EXPECT_EQ(cad.DroppedInputs(), 1u);
}

}  // namespace
}  // namespace cadhost::test
