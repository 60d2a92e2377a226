// The Win32 desktop as the CAD link uses it: finding windows, reading their
// titles, classes and text, sending WM_COPYDATA, posting, the clipboard.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/win32/desktop.h"
#include "platform/win32/wide.h"
#include "tests/win32/test_windows.h"

namespace {

using platform::PostedMessage;
using platform::WindowHandle;
using platform::win32::Win32Desktop;
using win32_test::TestWindow;

// Two hidden windows are made one after the other; the list must contain both, and the newer one's
// position must come before the older one's, so the order is that of the z-order, not of creation.
TEST(Win32Desktop, HiddenTopLevelWindowsAreListedNewestFirst) {
    Win32Desktop desktop;
    TestWindow older(u"IJCAD older", u"Afx:test:8:1");
    TestWindow newer(u"IJCAD newer", u"Afx:test:8:2");
    ASSERT_FALSE(IsWindowVisible(older.Hwnd()));
    auto windows = desktop.TopLevelWindows();
    auto a = std::find(windows.begin(), windows.end(), newer.Handle());
    auto b = std::find(windows.begin(), windows.end(), older.Handle());
    ASSERT_NE(a, windows.end());
    ASSERT_NE(b, windows.end());
    EXPECT_LT(a, b);  // a new window opens on top
}

TEST(Win32Desktop, TitleAndClassAreCutToTheGivenLength) {
    Win32Desktop desktop;
    // The title is 306 code units ("IJCAD " plus 300 '図'). A length of 255 keeps its first 255
    // units, 5 keeps "IJCAD" without the space, and 0 gives an empty string. The same cut applies
    // to the class name: 4 gives "Afx:".
    std::u16string longTitle = u"IJCAD " + std::u16string(300, u'図');
    TestWindow w(longTitle, u"Afx:00400000:8:00010003:00000000:00000000");
    EXPECT_EQ(desktop.WindowTitle(w.Handle(), 255), longTitle.substr(0, 255));
    EXPECT_EQ(desktop.WindowTitle(w.Handle(), 5), u"IJCAD");
    EXPECT_EQ(desktop.ClassName(w.Handle(), 255), u"Afx:00400000:8:00010003:00000000:00000000");
    EXPECT_EQ(desktop.ClassName(w.Handle(), 4), u"Afx:");
    EXPECT_EQ(desktop.WindowTitle(w.Handle(), 0), u"");
}

TEST(Win32Desktop, OwnerProcessUnicodeAndExistence) {
    Win32Desktop desktop;
    TestWindow wide(u"IJCAD W", u"KndrWide");
    // The window made with the extra false is expected to read as not Unicode, while the default
    // one reads as Unicode.
    TestWindow ansi(u"IJCAD A", u"KndrAnsi", false);
    EXPECT_EQ(desktop.ProcessId(wide.Handle()), GetCurrentProcessId());
    EXPECT_TRUE(desktop.IsUnicodeWindow(wide.Handle()));
    EXPECT_FALSE(desktop.IsUnicodeWindow(ansi.Handle()));
    EXPECT_TRUE(desktop.IsWindow(wide.Handle()));
    EXPECT_FALSE(desktop.IsWindow(platform::kNoWindow));
    // The handle is copied before the window is destroyed, so IsWindow is asked about a value
    // whose window no longer exists.
    WindowHandle gone = wide.Handle();
    DestroyWindow(wide.Hwnd());
    EXPECT_FALSE(desktop.IsWindow(gone));
}

// The command line is the first child of the first child: the first child made
// is the one on top of the z-order.
TEST(Win32Desktop, FirstChildIsTheFirstOneMade) {
    // Children are made in the order frame, line, other. FirstChild of the frame must give line,
    // the first made, even though other was made after it.
    Win32Desktop desktop;
    TestWindow top(u"IJCAD テキスト ウィンドウ", u"Afx:test:b:1");
    HWND frame = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, top.Hwnd(), nullptr, nullptr, nullptr);
    HWND line = CreateWindowExW(0, L"EDIT", L"", WS_CHILD, 0, 0, 10, 10, frame, nullptr, nullptr, nullptr);
    HWND other = CreateWindowExW(0, L"EDIT", L"", WS_CHILD, 0, 0, 10, 10, frame, nullptr, nullptr, nullptr);
    // The second edit is only there to give line a later sibling; without it, "first" would not be
    // tested.
    ASSERT_TRUE(other);
    // Converts raw HWNDs into the platform handle type so that they compare with what FirstChild
    // returns.
    auto h = [](HWND w) { return reinterpret_cast<WindowHandle>(w); };
    EXPECT_EQ(desktop.FirstChild(top.Handle()), h(frame));
    EXPECT_EQ(desktop.FirstChild(h(frame)), h(line));
    EXPECT_EQ(desktop.FirstChild(h(line)), platform::kNoWindow);
}

struct CopyDataCase {
    const char* name;
    std::u16string text;
};

// cbData counts the terminator: 2 × (n + 1) bytes.
TEST(Win32Desktop, CopyDataCarriesTheTextAndItsTerminator) {
    Win32Desktop desktop;
    TestWindow w(u"IJCAD", u"KndrCopyData");
    const CopyDataCase cases[] = {
        {"empty", u""},
        {"command", u"_POINT\r1,2,0\r"},
        {"japanese", u"-TEXT\rJ\rBL\r0,0\r1\r0\r鉄塔 No.1\r"},
        {"511 units", std::u16string(511, u'x')},
    };
    for (const auto& c : cases) {
        // The terminator is appended by the caller, so cbData counts it. The empty text gives 2
        // bytes and the 511-unit text gives 2 × 512 = 1024 bytes; dwData 1 must arrive unchanged.
        std::u16string data = c.text + u'\0';
        EXPECT_TRUE(desktop.SendCopyData(w.Handle(), 1, data)) << c.name;
        ASSERT_FALSE(w.received.texts.empty()) << c.name;
        EXPECT_EQ(w.received.dwData.back(), 1u) << c.name;
        EXPECT_EQ(w.received.cbData.back(), 2 * (c.text.size() + 1)) << c.name;
        EXPECT_EQ(w.received.texts.back(), data) << c.name;
    }
}

TEST(Win32Desktop, CopyDataToAWindowThatIsGoneIsNotDelivered) {
    Win32Desktop desktop;
    WindowHandle gone;
    {
        TestWindow w(u"IJCAD", u"KndrGone");
        // The handle outlives the block, but its window does not; the send must report false
        // rather than deliver.
        gone = w.Handle();
    }
    EXPECT_FALSE(desktop.SendCopyData(gone, 1, std::u16string(1, u'\0')));
}

TEST(Win32Desktop, PostedMessagesArriveLater) {
    Win32Desktop desktop;
    TestWindow w(u"IJCAD", u"KndrPost");
    // Both messages are posted, so neither is handled yet: the close count stays 0 until the pump
    // runs, and then each message is counted once.
    desktop.PostMessage(w.Handle(), PostedMessage::Null);
    desktop.PostMessage(w.Handle(), PostedMessage::Close);
    EXPECT_EQ(w.received.closes, 0);
    win32_test::PumpMessages();
    EXPECT_EQ(w.received.nulls, 1);
    EXPECT_EQ(w.received.closes, 1);
}

TEST(Win32Desktop, ControlTextByMessage) {
    Win32Desktop desktop;
    TestWindow w(u"IJCAD", u"KndrText");
    HWND edit = CreateWindowExW(0, L"EDIT", L"コマンド: ", WS_CHILD, 0, 0, 100, 20, w.Hwnd(), nullptr, nullptr,
                                nullptr);
    auto h = reinterpret_cast<WindowHandle>(edit);
    // "コマンド: " is 6 UTF-16 units. A capacity of 7 holds all of them plus the terminator, a
    // capacity of 3 holds 2 units ("コマ"), and 0 gives an empty string.
    ASSERT_EQ(desktop.GetTextLength(h), 6);
    EXPECT_EQ(desktop.GetText(h, 7), u"コマンド: ");
    EXPECT_EQ(desktop.GetText(h, 3), u"コマ");  // the capacity holds the terminator
    EXPECT_EQ(desktop.GetText(h, 0), u"");
}

TEST(Win32Desktop, ClipboardHoldsUnicodeTextUntilEmptied) {
    Win32Desktop desktop;
    // The text has CRLFs and runs of spaces; it must come back unchanged, then read as empty once
    // the clipboard is emptied.
    std::u16string history = u"コマンド: ID\r\n点を指定:  X = 12.3456     Y = 78.9012     Z = 0.0000\r\n";
    desktop.SetClipboardText(history);
    EXPECT_EQ(desktop.ClipboardText(), history);
    desktop.EmptyClipboard();
    EXPECT_EQ(desktop.ClipboardText(), u"");
}

TEST(Win32Desktop, ClipboardWithoutTextReadsEmpty) {
    Win32Desktop desktop;
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    // The clipboard holds only a 4-byte CF_DIB block and no text format, so reading text must give
    // an empty string rather than fail.
    HGLOBAL bits = GlobalAlloc(GMEM_MOVEABLE, 4);
    SetClipboardData(CF_DIB, bits);
    CloseClipboard();
    EXPECT_EQ(desktop.ClipboardText(), u"");
}

}  // namespace
