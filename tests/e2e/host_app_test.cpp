// The stand-in host program as a user and the tools meet it under Wine: the
// windows the tools look for, a point picked with the mouse while ID waits,
// objects clicked for LIST, keys typed at its command line, the history after a
// burst of commands, the File menu's exports, and a host that takes its time. No
// scripted answers: the clicks are real window messages.
//
//   e2e_host_wine --cadhost EXE --work DIR [gtest options]
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <future>

#include "cadhost/app/menu_ids.h"
#include "cadlink/history.h"
#include "platform/text.h"
#include "platform/win32/services.h"
#include "platform/win32/wide.h"
#include "tests/e2e/host_process.h"
#include "tests/e2e/screen_on_failure.h"
#include "tests/support/file_name_box.h"

#include <dlgs.h>

namespace {

namespace fs = std::filesystem;
using platform::win32::FromWide;
using platform::win32::Wide;

std::u16string cadhostExe;
fs::path workDir;

constexpr DWORD kWaitMs = 15000;
constexpr std::chrono::seconds kWholeRunLimit{150};

HWND Hwnd(platform::WindowHandle h) {
    return reinterpret_cast<HWND>(h);
}

bool WaitFor(const std::function<bool()>& condition, DWORD ms = kWaitMs) {
    ULONGLONG until = GetTickCount64() + ms;
    while (!condition()) {
        if (GetTickCount64() > until) {
            return false;
        }
        Sleep(10);
    }
    return true;
}

// One host for the whole suite; each test leaves it idle.
class HostApp : public testing::Test {
protected:
    static void SetUpTestSuite() {
        fs::create_directories(workDir);
        host_ = new e2e::HostProcess;
        ASSERT_TRUE(host_->Start(cadhostExe, u"--record \"" + (workDir / "host.jsonl").u16string() + u"\""));
        watchdog_ = new e2e::Watchdog(host_->Handle(), kWholeRunLimit, workDir / "failure.bmp");
        platform_ = new platform::win32::Win32Platform;
        link_ = new cadlink::CadLink(platform_->services(), u"e2e");
        ASSERT_TRUE(e2e::WaitForHostWindows(*link_, kWaitMs));
        // A known view: the window zoom shows 0,0 – 100,100 centred in the drawing area.
        link_->SendCadCommand(u"_Z\r0,0\r100,100\r");
    }
    static void TearDownTestSuite() {
        delete link_;
        delete platform_;
        delete watchdog_;
        delete host_;
    }

    static cadlink::CadLink& Link() { return *link_; }
    static platform::win32::Win32Desktop& Desktop() { return platform_->desktop; }
    static HWND Main() { return Hwnd(link_->Windows().MainWindow); }
    static HWND View() { return FindWindowExW(Main(), nullptr, L"KndrDrawingView", nullptr); }
    static std::u16string CommandLine() {
        Link().FindCadTextWindow();
        return Link().GetControlText(Link().Windows().CommandLine);
    }
    // The pixel of a drawing point, from the view's size and the zoom above.
    static LPARAM PixelOf(double x, double y) {
        RECT r{};
        GetClientRect(View(), &r);
        double scale = std::min(r.right * 0.9 / 100, r.bottom * 0.9 / 100);
        int px = static_cast<int>(std::lround(r.right / 2.0 + (x - 50) * scale));
        int py = static_cast<int>(std::lround(r.bottom / 2.0 - (y - 50) * scale));
        return MAKELPARAM(px, py);
    }
    static double UnitsPerPixel() {
        RECT r{};
        GetClientRect(View(), &r);
        return 1 / std::min(r.right * 0.9 / 100, r.bottom * 0.9 / 100);
    }
    static bool WaitForPrompt(std::u16string_view start) {
        return WaitFor([&] { return CommandLine().rfind(start, 0) == 0; });
    }

    static inline e2e::HostProcess* host_ = nullptr;
    static inline e2e::Watchdog* watchdog_ = nullptr;
    static inline platform::win32::Win32Platform* platform_ = nullptr;
    static inline cadlink::CadLink* link_ = nullptr;
};

TEST_F(HostApp, HasTheWindowsTheToolsLookFor) {
    auto& d = Desktop();
    const auto& w = Link().Windows();
    EXPECT_EQ(d.WindowTitle(w.MainWindow, 255).substr(0, 5), u"IJCAD");
    std::u16string mainClass = d.ClassName(w.MainWindow, 255);
    EXPECT_EQ(mainClass.substr(0, 4), u"Afx:");
    EXPECT_NE(mainClass.find(u":8:"), std::u16string::npos);
    EXPECT_TRUE(d.IsUnicodeWindow(w.MainWindow));
    ASSERT_NE(w.TextWindow, platform::kNoWindow);
    EXPECT_NE(d.WindowTitle(w.TextWindow, 255).find(u"テキスト ウィンドウ"), std::u16string::npos);
    EXPECT_NE(d.ClassName(w.TextWindow, 255).find(u":b:"), std::u16string::npos);
    EXPECT_EQ(d.ProcessId(w.TextWindow), d.ProcessId(w.MainWindow));
    EXPECT_EQ(d.FirstChild(d.FirstChild(w.TextWindow)), w.CommandLine);
    EXPECT_EQ(CommandLine(), u"コマンド: ");
}

TEST_F(HostApp, PointPickedWithTheMouseWhileIdWaits) {
    double x = -1;
    double y = -1;
    auto pick = std::async(std::launch::async, [&] {
        platform::win32::Win32Platform own;  // the link of a second thread
        cadlink::CadLink link(own.services(), u"e2e");
        cadlink::PickPoint(link, x, y);
    });
    ASSERT_TRUE(WaitForPrompt(u"点を指定"));
    PostMessageW(View(), WM_LBUTTONDOWN, MK_LBUTTON, PixelOf(25, 75));
    PostMessageW(View(), WM_LBUTTONUP, 0, PixelOf(25, 75));
    ASSERT_EQ(pick.wait_for(std::chrono::seconds(15)), std::future_status::ready);
    pick.get();
    EXPECT_NEAR(x, 25, UnitsPerPixel());
    EXPECT_NEAR(y, 75, UnitsPerPixel());
}

TEST_F(HostApp, ObjectsClickedForListAreListed) {
    Link().SendCadCommand(u"_LINE\r0,50\r100,50\r\r_CIRCLE\r80,20\r5\r");
    std::u16string listing;
    auto capture = std::async(std::launch::async, [&] {
        platform::win32::Win32Platform own;
        cadlink::CadLink link(own.services(), u"e2e");
        cadlink::CaptureList(link);
        listing = cadlink::ReadHistoryAfter(link, u"コマンド: LIST");
    });
    ASSERT_TRUE(WaitForPrompt(u"オブジェクトを選択"));
    // LIST opened the text window.
    EXPECT_TRUE(IsWindowVisible(Hwnd(Link().Windows().TextWindow)));
    PostMessageW(View(), WM_LBUTTONDOWN, MK_LBUTTON, PixelOf(30, 50));  // on the line, away from the circle
    PostMessageW(View(), WM_RBUTTONUP, 0, PixelOf(30, 50));            // Enter ends the selection
    ASSERT_EQ(capture.wait_for(std::chrono::seconds(15)), std::future_status::ready);
    capture.get();
    EXPECT_NE(listing.find(u"1 個を検出"), std::u16string::npos) << platform::ToUtf8(listing);
    EXPECT_NE(listing.find(u"線分"), std::u16string::npos);
    EXPECT_EQ(listing.find(u"円"), std::u16string::npos);
    // Closing the text window only hides it: the command line stays findable.
    HWND text = Hwnd(Link().Windows().TextWindow);
    PostMessageW(text, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(text); }));
    EXPECT_TRUE(IsWindow(text));
    EXPECT_EQ(CommandLine(), u"コマンド: ");
}

TEST_F(HostApp, KeysTypedAtTheCommandLine) {
    HWND line = Hwnd(Link().Windows().CommandLine);
    for (char16_t c : std::u16string(u"_LI")) {
        PostMessageW(line, WM_CHAR, c, 0);
    }
    EXPECT_TRUE(WaitFor([] { return CommandLine() == u"コマンド: _LI"; }));
    PostMessageW(line, WM_CHAR, 0x1B, 0);  // Escape
    EXPECT_TRUE(WaitFor([] { return CommandLine() == u"コマンド: "; }));
    for (char16_t c : std::u16string(u"_POINT\r5,5\r")) {
        PostMessageW(line, WM_CHAR, c, 0);
    }
    ASSERT_TRUE(WaitFor([] { return CommandLine() == u"コマンド: "; }));
    Link().SendCadCommand(u"COPYHIST\r");
    std::u16string history = cadlink::ReadHistoryAfter(Link(), u"コマンド: _POINT");
    EXPECT_NE(history.find(u"5,5"), std::u16string::npos) << platform::ToUtf8(history);
}

// A burst of commands: the command line is idle after each at once, and the text
// window's history and the main window's last lines catch up once it is over.
TEST_F(HostApp, HistoryFollowsABurstOfCommands) {
    constexpr int kCommands = 40;
    for (int i = 1; i <= kCommands; ++i) {
        Link().SendCadCommand(u"_POINT\r" + platform::FromUtf8(std::to_string(i)) + u",-7\r");
        EXPECT_EQ(CommandLine(), u"コマンド: ") << i;
    }
    HWND frame = GetWindow(Hwnd(Link().Windows().TextWindow), GW_CHILD);
    HWND history = FindWindowExW(frame, Hwnd(Link().Windows().CommandLine), L"EDIT", nullptr);
    ASSERT_NE(history, nullptr);
    // Read as the tools read the command line (WM_GETTEXT, across the processes).
    auto text = [](HWND edit) { return Link().GetControlText(reinterpret_cast<platform::WindowHandle>(edit)); };
    const std::u16string last = u"40,-7";
    EXPECT_TRUE(WaitFor([&] { return text(history).find(last) != std::u16string::npos; }, 2000))
        << platform::ToUtf8(text(history));
    // The main window's panes: the last lines of the history above the command line.
    EXPECT_TRUE(WaitFor(
        [&] {
            for (HWND pane = nullptr; (pane = FindWindowExW(Main(), pane, L"EDIT", nullptr)) != nullptr;) {
                if (text(pane).find(last) != std::u16string::npos) {
                    return true;
                }
            }
            return false;
        },
        2000));
}

// Only dwData 1 is typed input.
TEST_F(HostApp, OtherCopyDataIsIgnored) {
    EXPECT_TRUE(Desktop().SendCopyData(Link().Windows().MainWindow, 7, std::u16string(u"_LINE\r") + u'\0'));
    EXPECT_EQ(CommandLine(), u"コマンド: ");
}

// File > DXF: the save dialog of the host answered by "the user".
TEST_F(HostApp, ExportMenuWritesTheDrawing) {
    DWORD pid = Desktop().ProcessId(Link().Windows().MainWindow);
    for (bool dxf : {true, false}) {
        fs::path target = workDir / (dxf ? "menu.dxf" : "menu.svg");
        fs::remove(target);
        PostMessageW(Main(), WM_COMMAND, dxf ? cadhost::app::kMenuExportDxf : cadhost::app::kMenuExportSvg, 0);
        HWND dialog = nullptr;
        ASSERT_TRUE(WaitFor([&] {
            HWND w = nullptr;
            while ((w = FindWindowExW(nullptr, w, L"#32770", nullptr))) {
                DWORD owner = 0;
                GetWindowThreadProcessId(w, &owner);
                if (owner == pid && IsWindowVisible(w)) {
                    dialog = w;
                    return true;
                }
            }
            return false;
        }));
        ASSERT_TRUE(test_support::TypeFileName(dialog, target.u16string()));
        PostMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
        // The file is complete when its last part is there (the host writes it under
        // another name and renames it; a file read any earlier would be cut short).
        const std::string end = dxf ? "EOF" : "</svg>";
        std::string bytes;
        ASSERT_TRUE(WaitFor([&] {
            bytes = fs::exists(target) ? e2e::ReadFile(target) : std::string();
            return bytes.find(end) != std::string::npos;
        })) << target.string() << " holds " << bytes.size() << " bytes";
        EXPECT_NE(bytes.find(dxf ? "AC1024" : "<svg"), std::string::npos);
    }
}

TEST_F(HostApp, ClosesCleanlyAndRecordsWhatItReceived) {
    PostMessageW(Main(), WM_CLOSE, 0, 0);
    DWORD code = 99;
    ASSERT_TRUE(host_->WaitForExit(kWaitMs, code));
    EXPECT_EQ(code, 0u);
    std::string record = e2e::ReadFile(workDir / "host.jsonl");
    EXPECT_NE(record.find("{\"ev\":\"send\",\"text\":\"_Z\\r0,0\\r100,100\\r\"}"), std::string::npos);
    EXPECT_NE(record.find("{\"ev\":\"post\",\"msg\":\"WM_CLOSE\",\"to\":\"text\"}"), std::string::npos);
    EXPECT_TRUE(fs::exists(workDir / "host.dxf"));
    EXPECT_TRUE(fs::exists(workDir / "host.svg"));
}

// A host that takes half a second after each command it ends (--busy-ms 500
// --drop-while-busy): while it works its command line shows the prompt the command
// ended at, the rest of the same input waits and is done in the host's own time, and
// an input that arrives meanwhile is lost.
TEST(BusyHostApp, QueuesTheRestOfAnInputAndLosesWhatArrivesWhileBusy) {
    e2e::HostProcess host;
    ASSERT_TRUE(host.Start(cadhostExe, u"--busy-ms 500 --drop-while-busy --record \"" +
                                           (workDir / "busy.jsonl").u16string() + u"\""));
    e2e::Watchdog watchdog(host.Handle(), kWholeRunLimit, workDir / "busy-failure.bmp");
    platform::win32::Win32Platform platform;
    cadlink::CadLink link(platform.services(), u"e2e");
    ASSERT_TRUE(e2e::WaitForHostWindows(link, kWaitMs));
    auto commandLine = [&] {
        link.FindCadTextWindow();
        return link.GetControlText(link.Windows().CommandLine);
    };
    link.SendCadCommand(u"_POINT\r1,1\r_POINT\r2,2\r");
    EXPECT_EQ(commandLine(), u"点の位置を指定: ");
    link.SendCadCommand(u"_POINT\r3,3\r");
    ASSERT_TRUE(WaitFor([&] { return commandLine() == u"コマンド: "; }));
    link.SendCadCommand(u"COPYHIST\r");
    const std::u16string history = cadlink::ReadHistoryAfter(link, u"");
    EXPECT_NE(history.find(u"点の位置を指定: 2,2"), std::u16string::npos) << platform::ToUtf8(history);
    EXPECT_EQ(history.find(u"3,3"), std::u16string::npos) << platform::ToUtf8(history);
    PostMessageW(Hwnd(link.Windows().MainWindow), WM_CLOSE, 0, 0);
    DWORD code = 99;
    EXPECT_TRUE(host.WaitForExit(kWaitMs, code));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i + 1 < argc; i += 2) {
        std::u16string name = FromWide(argv[i]);
        std::u16string value = e2e::WindowsPath(FromWide(argv[i + 1]));
        if (name == u"--cadhost") {
            cadhostExe = value;
        } else if (name == u"--work") {
            workDir = fs::path(value);
        }
    }
    if (cadhostExe.empty() || workDir.empty()) {
        std::fprintf(stderr, "usage: e2e_host_wine --cadhost EXE --work DIR\n");
        return 2;
    }
    fs::create_directories(workDir);
    auto& listeners = testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new e2e::ScreenOnFailure(workDir / "failure.bmp"));
    return RUN_ALL_TESTS();
}
