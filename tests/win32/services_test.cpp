// The smaller Win32 services: the profile file, the system code page, files,
// the clock and the shell.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/cp932.h"
#include "platform/win32/clock.h"
#include "platform/win32/codepage.h"
#include "platform/win32/files.h"
#include "platform/win32/profile.h"
#include "platform/win32/shell.h"
#include "platform/win32/win.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace platform::win32;

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class Win32Temp : public testing::Test {
protected:
    kndr_test::TempFolder folder_{"kndr-win32-"};
    const fs::path& dir_ = folder_.Path();
};

using Win32ProfileTest = Win32Temp;

TEST_F(Win32ProfileTest, WritesAndReadsKeysOfSections) {
    Win32Profile profile;
    std::u16string file = (dir_ / "Kandoria2025.ini").u16string();
    EXPECT_EQ(profile.ReadString(file, u"frmMain", u"Top", u"0"), u"0");  // no file yet
    EXPECT_TRUE(profile.WriteString(file, u"frmMain", u"Top", u"120"));
    EXPECT_TRUE(profile.WriteString(file, u"frmRegist", u"Reg1", u"ＨＤ 高圧"));
    EXPECT_EQ(profile.ReadString(file, u"frmMain", u"Top", u"0"), u"120");
    EXPECT_EQ(profile.ReadString(file, u"FRMMAIN", u"top", u"0"), u"120");  // names ignore case
    EXPECT_EQ(profile.ReadString(file, u"frmRegist", u"Reg1", u""), u"ＨＤ 高圧");
    EXPECT_EQ(profile.ReadString(file, u"frmRegist", u"Reg2", u"なし"), u"なし");
    EXPECT_EQ(profile.ReadString(file, u"Hataage", u"strH", u""), u"");
}

// A new file is in the system code page: Shift_JIS on a Japanese system.
TEST_F(Win32ProfileTest, NewFileIsWrittenInTheSystemCodePage) {
    if (GetACP() != 932) {
        GTEST_SKIP() << "the system code page is " << GetACP() << ", not 932";
    }
    Win32Profile profile;
    fs::path path = dir_ / "k.ini";
    ASSERT_TRUE(profile.WriteString(path.u16string(), u"Set", u"comb1", u"高圧"));
    std::string bytes = ReadBytes(path);
    EXPECT_NE(bytes.find(platform::EncodeCp932(u"comb1=高圧")), std::string::npos);
}

TEST_F(Win32ProfileTest, LongValuesAreReadWhole) {
    Win32Profile profile;
    std::u16string file = (dir_ / "long.ini").u16string();
    std::u16string value(3000, u'9');
    ASSERT_TRUE(profile.WriteString(file, u"Set", u"edtW", value));
    EXPECT_EQ(profile.ReadString(file, u"Set", u"edtW", u""), value);
}

TEST(Win32Platform, SettingsFolderExists) {
    EXPECT_NE(GetFileAttributesW(L"C:\\Users\\Public\\Documents"), INVALID_FILE_ATTRIBUTES);
}

struct CodePageCase {
    const char* name;
    std::u16string text;
};

// The system conversion agrees with the suite's own table of code page 932.
TEST(Win32CodePage, AgreesWithCodePage932) {
    if (GetACP() != 932) {
        GTEST_SKIP() << "the system code page is " << GetACP() << ", not 932";
    }
    Win32CodePage cp;
    const CodePageCase cases[] = {
        {"ascii", u"A01,12.345,-6.5"},
        {"kanji", u"鉄塔 No.1 地盤高"},
        {"full width", u"ＭＳ ゴシック　１２"},
        {"half-width katakana", u"ｺﾏﾝﾄﾞ"},
        {"nec specials", u"①②Ⅰ㈱"},
        {"not in the code page", u"𠮷é"},
    };
    for (const auto& c : cases) {
        std::string bytes = cp.Encode(c.text);
        EXPECT_EQ(bytes, platform::EncodeCp932(c.text)) << c.name;
        EXPECT_EQ(cp.Decode(bytes), platform::DecodeCp932(bytes)) << c.name;
    }
    EXPECT_EQ(cp.Decode(""), u"");
    EXPECT_EQ(cp.Encode(u""), "");
}

using Win32FilesTest = Win32Temp;

TEST_F(Win32FilesTest, AtomicWriteReplacesTheFileWhole) {
    Win32Files files;
    std::u16string path = (dir_ / "測点.sim").u16string();
    EXPECT_FALSE(files.Exists(path));
    ASSERT_TRUE(files.WriteAllAtomic(path, "first"));
    ASSERT_TRUE(files.WriteAllAtomic(path, std::string(3 << 20, 'x')));  // larger than one write
    EXPECT_TRUE(files.Exists(path));
    auto read = files.ReadAll(path, 4 << 20);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->size(), 3u << 20);
    EXPECT_FALSE(fs::exists(fs::path(path + u".kndr-tmp")));
}

TEST_F(Win32FilesTest, ReadLimitsAndFailures) {
    Win32Files files;
    std::u16string path = (dir_ / "a.csv").u16string();
    ASSERT_TRUE(files.WriteAllAtomic(path, "12345"));
    EXPECT_EQ(files.ReadAll(path, 5).value_or("-"), "12345");
    EXPECT_FALSE(files.ReadAll(path, 4).has_value());
    EXPECT_FALSE(files.ReadAll((dir_ / "none.csv").u16string(), 100).has_value());
    // A folder that does not exist: nothing written, nothing left behind.
    std::u16string missing = (dir_ / "no" / "b.csv").u16string();
    EXPECT_FALSE(files.WriteAllAtomic(missing, "x"));
    EXPECT_FALSE(files.Exists(missing));
}

TEST(Win32Files, WorkingDirectoryHasNoTrailingSeparator) {
    Win32Files files;
    std::u16string dir = files.WorkingDirectory();
    ASSERT_FALSE(dir.empty());
    EXPECT_NE(dir.back(), u'\\');
    EXPECT_TRUE(files.Exists(dir));
}

// The pause counts whole ticks of the system's tick counter, which may be one tick
// (up to 15.6 ms on Windows, 1 ms under Wine) into its count when the pause begins:
// measured with another clock, a correct pause of 40 ms is longer than 40 ms less a tick.
TEST(Win32Clock, SleepWaitsAtLeastTheTime) {
    Win32Clock clock;
    auto t0 = std::chrono::steady_clock::now();
    clock.Sleep(40);
    clock.Yield();
    EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(40 - 16));
}

// While a poll loop waits for the host or a fixed pause passes, the tool's windows
// are painted, and the user's input waits in the queue until the action is done.
TEST(Win32Clock, WaitsPaintTheThreadsWindowsAndLeaveInputQueued) {
    static int paints = 0;
    WNDCLASSW cls{};
    cls.lpfnWndProc = [](HWND w, UINT msg, WPARAM wp, LPARAM lp) -> LRESULT {
        if (msg == WM_PAINT) {
            ++paints;
            PAINTSTRUCT ps{};
            BeginPaint(w, &ps);
            EndPaint(w, &ps);
            return 0;
        }
        return DefWindowProcW(w, msg, wp, lp);
    };
    cls.hInstance = GetModuleHandleW(nullptr);
    cls.lpszClassName = L"KndrYieldTest";
    RegisterClassW(&cls);
    HWND window = CreateWindowExW(0, L"KndrYieldTest", L"yield", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100,
                                  nullptr, nullptr, cls.hInstance, nullptr);
    ASSERT_NE(window, nullptr);
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageW(&msg);
    }
    paints = 0;
    InvalidateRect(window, nullptr, TRUE);
    PostMessageW(window, WM_KEYDOWN, VK_RETURN, 0);
    PostMessageW(window, WM_LBUTTONDOWN, 0, 0);
    Win32Clock clock;
    for (int i = 0; i < 10; ++i) {
        clock.Yield();
    }
    EXPECT_EQ(paints, 1);
    InvalidateRect(window, nullptr, TRUE);
    clock.Sleep(40);
    EXPECT_EQ(paints, 2);
    EXPECT_TRUE(PeekMessageW(&msg, window, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE));
    EXPECT_TRUE(PeekMessageW(&msg, window, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_NOREMOVE));
    DestroyWindow(window);
}

TEST(Win32Clock, MillisecondsGoOn) {
    Win32Clock clock;
    const long long t0 = clock.Milliseconds();
    clock.Sleep(30);
    EXPECT_GT(clock.Milliseconds(), t0);
}

TEST(Win32Shell, OpeningAFileThatDoesNotExistFails) {
    Win32Shell shell;
    EXPECT_FALSE(shell.Open(u"C:\\kndr-no-such-folder\\Help\\index.html"));
}

}  // namespace
