// Message boxes centred on the screen with the Japanese system's buttons, the
// default error box, and the file dialogs with the tools' filters. A second
// thread plays the user: it finds the box of this process and clicks a button.
#include <gtest/gtest.h>

#include <filesystem>
#include <future>

#include "platform/win32/dialogs.h"
#include "platform/win32/file_filter.h"
#include "platform/win32/wide.h"
#include "tests/support/file_name_box.h"
#include "tests/win32/test_windows.h"

#include <commdlg.h>
#include <dlgs.h>

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::win32::Win32Dialogs;

// The buffer holds at most 511 characters plus the terminator, so longer window texts are cut.
std::u16string Text(HWND window) {
    wchar_t buffer[512] = {};
    GetWindowTextW(window, buffer, 512);
    return platform::win32::FromWide(buffer);
}

// Stays at its defaults (not found, empty strings) when no box appeared within the wait.
struct SeenBox {
    bool found = false;
    bool centred = false;
    std::u16string caption;
    std::u16string text;
    std::u16string yesCaption;
};

// Waits for the box, looks at it, and clicks `button` (posted, as a user's click is).
std::future<SeenBox> Answer(int button) {
    // Runs on its own thread because the main thread is blocked inside the modal box until this
    // thread clicks. The caller must start it before showing the box.
    return std::async(std::launch::async, [button] {
        SeenBox seen;
        HWND box = win32_test::WaitForDialog(5000);
        if (!box) {
            return seen;
        }
        seen.found = true;
        RECT r{};
        GetWindowRect(box, &r);
        int cx = (r.left + r.right) / 2;
        int cy = (r.top + r.bottom) / 2;
        // The box's centre must lie within 2 pixels of the screen's centre on both axes, which
        // allows for halving odd sizes; for example, on a 1024×768 screen the centre is (512,
        // 384).
        seen.centred = std::abs(cx - GetSystemMetrics(SM_CXSCREEN) / 2) <= 2 &&
                       std::abs(cy - GetSystemMetrics(SM_CYSCREEN) / 2) <= 2;
        seen.caption = Text(box);
        seen.text = Text(GetDlgItem(box, 0xFFFF));
        // Only boxes with a Yes button fill this; for OK-only boxes it stays empty.
        if (HWND yes = GetDlgItem(box, IDYES)) {
            seen.yesCaption = Text(yes);
        }
        // Posted, not sent, so this thread does not wait on the box's thread. The click is handled
        // by the box's own message loop, as a user's would be.
        PostMessageW(GetDlgItem(box, button), BM_CLICK, 0, 0);
        return seen;
    });
}

TEST(Win32Dialogs, MessageBoxIsCentredOnTheScreenAndAnswered) {
    Win32Dialogs dialogs;
    // An owner far from the centre: the box must not sit on it.
    win32_test::TestWindow owner(u"Kandoria2025", u"KndrOwner");
    // The owner sits at the top-left at 200×100, so a box centred on the owner would fail the
    // screen-centre check.
    SetWindowPos(owner.Hwnd(), nullptr, 0, 0, 200, 100, SWP_NOZORDER | SWP_SHOWWINDOW);
    SetActiveWindow(owner.Hwnd());

    auto seen = Answer(IDNO);
    MessageAnswer answer = dialogs.MessageBox(u"保存しますか？", u"Kandoria2025", MessageButtons::YesNoCancel,
                                              MessageIcon::Question);
    SeenBox s = seen.get();
    ASSERT_TRUE(s.found);
    EXPECT_TRUE(s.centred);
    EXPECT_EQ(s.caption, u"Kandoria2025");
    EXPECT_EQ(s.text, u"保存しますか？");
    // The Japanese system's wording of the buttons.
    EXPECT_EQ(s.yesCaption, u"はい(&Y)");
    EXPECT_EQ(answer, MessageAnswer::No);
}

struct ButtonCase {
    MessageButtons buttons;
    int click;
    MessageAnswer answer;
};

TEST(Win32Dialogs, EachButtonGivesItsAnswer) {
    Win32Dialogs dialogs;
    // In both OKCancel and YesNoCancel, clicking IDCANCEL must map to Cancel.
    const ButtonCase cases[] = {
        {MessageButtons::OK, IDOK, MessageAnswer::OK},
        {MessageButtons::OKCancel, IDCANCEL, MessageAnswer::Cancel},
        {MessageButtons::YesNo, IDYES, MessageAnswer::Yes},
        {MessageButtons::YesNoCancel, IDCANCEL, MessageAnswer::Cancel},
    };
    for (const auto& c : cases) {
        auto seen = Answer(c.click);
        EXPECT_EQ(dialogs.MessageBox(u"IJCAD を起動して下さい。", u"KndrHataage2025", c.buttons, MessageIcon::None),
                  c.answer);
        // get() also waits for the helper thread, so one case's helper has finished before the
        // next box opens.
        EXPECT_TRUE(seen.get().found);
    }
}

TEST(Win32Dialogs, ErrorBoxShowsTheMessage) {
    Win32Dialogs dialogs;
    auto seen = Answer(IDOK);
    dialogs.ErrorBox(u"Kandoria2025", u"'abc' は有効な浮動小数点数ではありません");
    SeenBox s = seen.get();
    ASSERT_TRUE(s.found);
    EXPECT_TRUE(s.centred);
    EXPECT_EQ(s.text, u"'abc' は有効な浮動小数点数ではありません");
}

struct FilterCase {
    const char* name;
    std::u16string filter;
    std::u16string list;
    int count;
};

TEST(Win32Dialogs, FilterListForTheCommonDialogs) {
    using namespace std::string_literals;
    // Pairs separated by '|' become a NUL-separated list ending in two NULs. A description with no
    // pattern after it is dropped, so "SIMA|*.sim|すべて" counts 1 pair, and an empty filter gives
    // "\0\0" and a count of 0. The s suffix keeps the embedded NULs in the strings.
    const FilterCase cases[] = {
        {"two", u"SIMA(*.sim)|*.sim|CSV(*.csv)|*.csv", u"SIMA(*.sim)\0*.sim\0CSV(*.csv)\0*.csv\0\0"s, 2},
        {"japanese", u"座標ファイル|*.sim;*.csv", u"座標ファイル\0*.sim;*.csv\0\0"s, 1},
        {"dangling description", u"SIMA|*.sim|すべて", u"SIMA\0*.sim\0\0"s, 1},
        {"empty", u"", u"\0\0"s, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::win32::DialogFilterList(c.filter), c.list) << c.name;
        EXPECT_EQ(platform::win32::DialogFilterCount(c.filter), c.count) << c.name;
    }
}

// The user types a name and leaves the second filter selected.
TEST(Win32Dialogs, SaveDialogReturnsThePathAndTheFilter) {
    Win32Dialogs dialogs;
    std::filesystem::path dir = std::filesystem::temp_directory_path();
    // A full path in the temp directory is typed, so the result can be compared with it exactly.
    std::u16string path = (dir / "kndr-save-test.csv").u16string();
    // Captures path by reference; user.get() is called before path goes out of scope.
    auto user = std::async(std::launch::async, [&] {
        HWND dialog = win32_test::WaitForDialog(10000);
        if (!dialog) {
            return false;
        }
        if (!test_support::TypeFileName(dialog, path)) {
            return false;
        }
        PostMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
        return true;
    });
    platform::FileDialogRequest request;
    request.filter = u"SIMA(*.sim)|*.sim|CSV(*.csv)|*.csv";
    // The index counts from 1, so 2 selects the CSV pair; the user leaves it as it is, so the same
    // index must come back.
    request.filterIndex = 2;
    request.defaultExt = u"csv";
    request.overwritePrompt = true;
    auto result = dialogs.SaveFile(request);
    ASSERT_TRUE(user.get());
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->path, path);
    EXPECT_EQ(result->filterIndex, 2);
}

TEST(Win32Dialogs, CancelledOpenDialogGivesNothing) {
    Win32Dialogs dialogs;
    // Returns whether a dialog appeared at all, so an open dialog that never showed fails the test
    // rather than passing as cancelled.
    auto user = std::async(std::launch::async, [] {
        HWND dialog = win32_test::WaitForDialog(10000);
        if (dialog) {
            PostMessageW(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
        }
        return dialog != nullptr;
    });
    platform::FileDialogRequest request;
    request.filter = u"SIMA(*.sim)|*.sim";
    request.fileMustExist = true;
    // Pressing Cancel must give an empty optional, not an empty path.
    EXPECT_FALSE(dialogs.OpenFile(request).has_value());
    EXPECT_TRUE(user.get());
}

}  // namespace
