/*
 * Tests CadLink against a headless desktop populated by FakeCad instances: how it picks the host
 * CAD's main and text windows, how it sends a command as WM_COPYDATA, and how it waits for the
 * idle prompt. CopyDataSpy records the byte count of each payload. SteppingClock lets a test
 * advance the fake CAD once per Yield. Windows() holds the result of the last search.
 * WaitForCadIdle and ActivateCad work from that result, so several tests run a Find call first.
 */
#include "cadlink/connection.h"

#include <gtest/gtest.h>

#include "fake_cad.h"
#include "platform/headless/services.h"

namespace cadlink {
namespace {

using platform::kNoWindow;
using platform::headless::HeadlessDesktop;
using platform::headless::HeadlessPlatform;
using platform::headless::WindowSpec;
using testing::CreateTitledWindow;
using testing::FakeCad;
using testing::FakeCadOptions;
using testing::SteppingClock;
using testing::TempRoot;

// A desktop that also notes the size of every WM_COPYDATA payload (cbData).
class CopyDataSpy : public HeadlessDesktop {
  public:
    using HeadlessDesktop::HeadlessDesktop;
    bool SendCopyData(platform::WindowHandle window, std::uintptr_t dwData, const std::u16string& data) override {
        // Two bytes per UTF-16 unit. The string handed in already carries the terminating zero
        // unit, so the 6-unit command "_Z\r_A\r" gives 14.
        cbData.push_back(2 * data.size());
        return HeadlessDesktop::SendCopyData(window, dwData, data);
    }
    // One entry per SendCopyData call, recorded before the base desktop handles it.
    std::vector<size_t> cbData;
};

class ConnectionTest : public ::testing::Test {
  protected:
    // Members are built in declaration order: the platform needs root's path, the spy needs the
    // platform's transcript, and CadLink needs the spy and the stepping clock.
    TempRoot root;
    HeadlessPlatform platform{root.Path()};
    CopyDataSpy desktop{platform.transcript};
    SteppingClock clock{platform.clock};
    // The caption given here is the one the "CAD not running" message box shows.
    CadLink cad{desktop, clock, platform.dialogs, u"Kandoria2025"};

    // Only sends the desktop actually recorded appear here, so a refused send leaves this empty.
    std::vector<std::u16string> Sends() const { return platform.transcript.Texts("send"); }
};

struct MainWindowCase {
    const char16_t* title;
    const char16_t* className;
    // Whether FindCadWindow should accept the window. When it does, Windows().ProcessId becomes
    // the window's process, 77.
    bool taken;
};

class MainWindowRuleTest : public ConnectionTest, public ::testing::WithParamInterface<MainWindowCase> {};

TEST_P(MainWindowRuleTest, TitleAndClassDecide) {
    platform::WindowHandle h =
        CreateTitledWindow(desktop, WindowSpec{GetParam().title, GetParam().className, 77, true, kNoWindow, "main"});
    EXPECT_EQ(cad.FindCadWindow(), GetParam().taken ? h : kNoWindow);
    // When nothing qualifies, the stored process id is 0.
    EXPECT_EQ(cad.Windows().ProcessId, GetParam().taken ? 77u : 0u);
}

// These cases accept a title beginning with "IJCAD" in that case and a class starting "Afx:" with
// an ":8:" field. A lower-case title or class is refused. So are a ":b:" field (the text window's
// class), a class with no ":8:" field, and a title with anything before "IJCAD".
INSTANTIATE_TEST_SUITE_P(
    Windows,
    MainWindowRuleTest,
    ::testing::Values(MainWindowCase{u"IJCAD 2025 - [図面1.dwg]", u"Afx:00400000:8:00010003:00000000:0A3B0FE5", true},
                      MainWindowCase{u"IJCAD", u"Afx::8:", true},
                      MainWindowCase{u"IJCAD 2025", u"Afx:00400000:b:00010003:00000006:00000000", false},
                      MainWindowCase{u"ijcad 2025", u"Afx:00400000:8:00010003:00000000:0A3B0FE5", false},
                      MainWindowCase{u"IJCA", u"Afx:00400000:8:00010003", false},
                      MainWindowCase{u"", u"Afx:00400000:8:00010003", false},
                      MainWindowCase{u"My IJCAD", u"Afx:00400000:8:00010003", false},
                      MainWindowCase{u"IJCAD 2025", u"afx:00400000:8:00010003", false},
                      MainWindowCase{u"IJCAD 2025", u"Afx:00400000:80010003", false},
                      MainWindowCase{u"IJCAD 2025", u"Notepad:8:", false}));

// The headless desktop puts each new window on top, so the search meets newer.main before
// older.main.
TEST_F(ConnectionTest, FirstOfTwoInstancesWinsAndOnlyItsTextWindowCounts) {
    FakeCad older(desktop, FakeCadOptions{.processId = 100});
    FakeCad newer(desktop, FakeCadOptions{.processId = 200, .textWindow = false});
    // A qualifying text window of the older process lies above everything.
    platform::WindowHandle foreignText = CreateTitledWindow(
        desktop, WindowSpec{u"IJCAD テキスト ウィンドウ", u"Afx:00400000:b:00010003:00000006:00000000", 100, true,
                            kNoWindow, "text"});

    EXPECT_EQ(cad.FindCadWindow(), newer.main);
    // Only a text window of the process that owns the found main window counts, and foreignText
    // belongs to process 100 while newer is 200.
    EXPECT_EQ(cad.FindCadTextWindow(), kNoWindow);
    EXPECT_EQ(cad.Windows().CommandLine, kNoWindow);
    // With no command line found, there is nothing to poll, so the wait fails.
    EXPECT_FALSE(cad.WaitForCadIdle());

    newer.Close();
    EXPECT_EQ(cad.FindCadTextWindow(), foreignText);  // now the older process's main window is first
    EXPECT_EQ(cad.Windows().MainWindow, older.main);
    EXPECT_EQ(cad.Windows().ProcessId, 100u);
    // The command line is looked for below the text window, and foreignText was created without
    // the pane and Edit children FakeCad gives its own.
    EXPECT_EQ(cad.Windows().CommandLine, kNoWindow);  // this one has no children
}

// ijcad is created last and so lies on top; the other instance's text window is passed over.
TEST_F(ConnectionTest, TextWindowOfTheSameProcessGivesTheCommandLine) {
    FakeCad other(desktop, FakeCadOptions{.processId = 300});
    FakeCad ijcad(desktop, FakeCadOptions{.processId = 400});
    EXPECT_EQ(cad.FindCadTextWindow(), ijcad.textWindow);
    // FakeCad nests the Edit control two levels down (text window, pane, Edit), and that Edit is
    // what the link records.
    EXPECT_EQ(cad.Windows().CommandLine, ijcad.commandLine);
    EXPECT_EQ(cad.Windows().MainWindow, ijcad.main);
}

// Each refused window differs from the accepted one in one way: a title without the space, a class
// with ":8:", or a title not starting with "IJCAD".
TEST_F(ConnectionTest, TextWindowNeedsTitleAndClass) {
    FakeCad ijcad(desktop, FakeCadOptions{.processId = 5, .textWindow = false});
    CreateTitledWindow(desktop, WindowSpec{u"IJCAD テキストウィンドウ", u"Afx:0:b:0", 5, true, kNoWindow, "text"});
    CreateTitledWindow(desktop, WindowSpec{u"IJCAD テキスト ウィンドウ", u"Afx:0:8:0", 5, true, kNoWindow, "text"});
    CreateTitledWindow(desktop, WindowSpec{u"テキスト ウィンドウ - IJCAD", u"Afx:0:b:0", 5, true, kNoWindow, "text"});
    EXPECT_EQ(cad.FindCadTextWindow(), kNoWindow);
    platform::WindowHandle good = CreateTitledWindow(
        desktop, WindowSpec{u"IJCAD - テキスト ウィンドウ", u"Afx:0:b:0", 5, true, kNoWindow, "text"});
    EXPECT_EQ(cad.FindCadTextWindow(), good);
}

TEST_F(ConnectionTest, SendCarriesTextAndTerminator) {
    FakeCad ijcad(desktop);
    EXPECT_TRUE(cad.SendCadCommand(u"_Z\r_A\r"));
    EXPECT_EQ(ijcad.received, std::vector<std::u16string>{u"_Z\r_A\r"});
    EXPECT_EQ(ijcad.receivedDwData, std::vector<std::uintptr_t>{1});
    EXPECT_EQ(desktop.cbData, std::vector<size_t>{2 * 7});
    // The fake delivers the text without its terminator, while the spy's count includes it.
    EXPECT_EQ(ijcad.nullPosts, 1);  // WM_NULL follows every send
}

struct LengthCase {
    size_t length;
    // Expected bytes are 2 × (length + 1): the text plus one zero unit.
    size_t cbData;
};

class CommandLengthTest : public ConnectionTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(CommandLengthTest, SentWhole) {
    FakeCad ijcad(desktop);
    std::u16string text(GetParam().length, u'あ');
    EXPECT_TRUE(cad.SendCadCommand(text));
    EXPECT_EQ(desktop.cbData, std::vector<size_t>{GetParam().cbData});
    EXPECT_EQ(Sends(), std::vector<std::u16string>{text});
}

// 511 units give 1024 bytes and 600 give 1202, each in a single message. No length splits a
// command.
INSTANTIATE_TEST_SUITE_P(Lengths,
                         CommandLengthTest,
                         ::testing::Values(LengthCase{0, 2},
                                           LengthCase{1, 4},
                                           LengthCase{511, 1024},
                                           LengthCase{512, 1026},
                                           LengthCase{600, 1202}));

TEST_F(ConnectionTest, EmptyCommandIsOneZeroUnit) {
    FakeCad ijcad(desktop);
    EXPECT_TRUE(cad.SendCadCommand(u""));
    // Only the zero unit goes out, as 2 bytes.
    EXPECT_EQ(desktop.cbData, std::vector<size_t>{2});
    EXPECT_EQ(ijcad.received, std::vector<std::u16string>{u""});
}

// After the one message box, every later call fails quietly without sending or showing anything.
TEST_F(ConnectionTest, NoCadRunning) {
    EXPECT_FALSE(cad.CheckCadRunning());
    ASSERT_EQ(platform.transcript.Texts("message").size(), 1u);
    const auto& event = platform.transcript.Events().back();
    EXPECT_EQ(event.text, u"IJCAD を起動して下さい。");
    // The message event's JSON carries the caption from the constructor and an OK-only button set.
    EXPECT_NE(event.json.find("\"caption\":\"Kandoria2025\""), std::string::npos);
    EXPECT_NE(event.json.find("\"buttons\":\"OK\""), std::string::npos);

    EXPECT_FALSE(cad.SendCadCommand(u"_Z\r_A\r"));
    EXPECT_TRUE(Sends().empty());
    EXPECT_EQ(cad.FindCadTextWindow(), kNoWindow);
    EXPECT_FALSE(cad.WaitForCadIdle());
    EXPECT_FALSE(cad.ActivateCad());
}

TEST_F(ConnectionTest, CadRunningShowsNoMessage) {
    FakeCad ijcad(desktop);
    EXPECT_TRUE(cad.CheckCadRunning());
    EXPECT_TRUE(platform.transcript.Texts("message").empty());
    // A successful check also stores the search result.
    EXPECT_EQ(cad.Windows().MainWindow, ijcad.main);
}

TEST_F(ConnectionTest, NonUnicodeMainWindowReceivesNothing) {
    FakeCad ijcad(desktop, FakeCadOptions{.unicode = false});
    // A main window that is not Unicode is refused before any send is recorded.
    EXPECT_FALSE(cad.SendCadCommand(u"_Z\r_A\r"));
    EXPECT_TRUE(ijcad.received.empty());
    EXPECT_TRUE(Sends().empty());
}

// Each send searches again, so a closed instance makes the next send fail and a restarted one is
// found without any reset.
TEST_F(ConnectionTest, CadStartedAgainIsFoundAtTheNextSend) {
    auto first = std::make_unique<FakeCad>(desktop, FakeCadOptions{.processId = 1});
    EXPECT_TRUE(cad.SendCadCommand(u"A\r"));
    first->Close();
    EXPECT_FALSE(cad.SendCadCommand(u"B\r"));
    FakeCad second(desktop, FakeCadOptions{.processId = 2});
    EXPECT_TRUE(cad.SendCadCommand(u"C\r"));
    EXPECT_EQ(Sends(), (std::vector<std::u16string>{u"A\r", u"C\r"}));
    EXPECT_EQ(second.received, std::vector<std::u16string>{u"C\r"});
}

TEST_F(ConnectionTest, ActivateCadUsesTheLastSearchOnly) {
    FakeCad ijcad(desktop);
    // ActivateCad does not search by itself, so before any Find call it has no window to bring
    // forward.
    EXPECT_FALSE(cad.ActivateCad());  // nothing searched yet
    EXPECT_EQ(desktop.Foreground(), kNoWindow);
    cad.FindCadWindow();
    EXPECT_TRUE(cad.ActivateCad());
    EXPECT_EQ(desktop.Foreground(), ijcad.main);
    ijcad.Close();
    // The stored handle now names a destroyed window, and ActivateCad does not search again.
    EXPECT_FALSE(cad.ActivateCad());
}

TEST_F(ConnectionTest, GetControlTextReadsTheWholeText) {
    platform::WindowHandle label = CreateTitledWindow(desktop, WindowSpec{u"", u"Static", 1, true, kNoWindow, ""});
    EXPECT_EQ(cad.GetControlText(label), u"");
    desktop.SetWindowText(label, u"点を指定: ");
    EXPECT_EQ(cad.GetControlText(label), u"点を指定: ");
    EXPECT_EQ(cad.GetControlText(0x7777), u"");  // no such window
}

TEST_F(ConnectionTest, WaitEndsOnTheExactIdlePromptOnly) {
    FakeCad ijcad(desktop);
    // Three near misses of the idle prompt (missing or extra spaces) and one other prompt, each
    // shown for one poll. Once the deque is empty, the fake shows kIdlePrompt.
    ijcad.lineTexts = {u"コマンド:", u"コマンド:  ", u" コマンド: ", u"点を指定: "};
    clock.onYield = [&] { ijcad.Step(); };
    // Sets Windows().CommandLine, which the wait polls.
    cad.FindCadTextWindow();
    EXPECT_TRUE(cad.WaitForCadIdle());
    EXPECT_EQ(clock.yields, 4);                              // each near miss polled once more
    // Polling goes through Yield, not Sleep, so the transcript records no wait.
    EXPECT_TRUE(platform.transcript.Texts("wait").empty());  // polling is no recorded wait
}

TEST_F(ConnectionTest, WaitReturnsAtOnceWhenIdle) {
    FakeCad ijcad(desktop);
    cad.FindCadTextWindow();
    EXPECT_TRUE(cad.WaitForCadIdle());
    // An empty lineTexts shows the idle prompt at once, so no poll is needed.
    EXPECT_EQ(clock.yields, 0);
}

TEST_F(ConnectionTest, WaitEndsWhenTheCommandLineDisappears) {
    FakeCad ijcad(desktop);
    ijcad.lineTexts = {u"点を指定: "};
    int polls = 0;
    clock.onYield = [&] {
        if (++polls == 3) {
            ijcad.Close();
        }
    };
    cad.FindCadTextWindow();
    EXPECT_FALSE(cad.WaitForCadIdle());
    // The wait checks after each yield and stops at the first one that finds the command line
    // gone.
    EXPECT_EQ(polls, 3);
}

TEST_F(ConnectionTest, ServicesConstructorUsesThePlatform) {
    CadLink link(platform.services(), u"KndrOudan2025");
    EXPECT_FALSE(link.CheckCadRunning());
    // The platform's own dialog service receives this link's caption.
    EXPECT_NE(platform.transcript.Events().back().json.find("KndrOudan2025"), std::string::npos);
}

}  // namespace
}  // namespace cadlink
