// The Esc key of a long action (Win32Clock::HoldEscape … ReleaseEscape): while held,
// an Esc pressed with another program's window in front is the tool's and never that
// window's; the Esc in the tool's own windows still stops; an Esc pressed before the
// hold or left over at its end stops nothing. The keys are pressed as the user presses
// them, through the system's input (SendInput), with a window of another thread in
// front as the CAD is during an action.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/win32/clock.h"
#include "platform/win32/win.h"

namespace {

using platform::EscapeWatch;
using platform::win32::Win32Clock;

// Far more than any of these waits takes; only a broken system reaches it.
constexpr ULONGLONG kPatienceMs = 5000;

template <typename Condition>
bool WaitFor(Condition condition) {
    const ULONGLONG end = GetTickCount64() + kPatienceMs;
    while (!condition() && GetTickCount64() < end) {
        Sleep(5);
    }
    return condition();
}

void DropQueuedMessages() {
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageW(&msg);
    }
}

// The user presses and lets go of Esc on the keyboard.
void PressEscape() {
    INPUT keys[2]{};
    keys[0].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = VK_ESCAPE;
    keys[1] = keys[0];
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ASSERT_EQ(SendInput(2, keys, sizeof(INPUT)), 2u);
}

// Another program's window in front (the CAD's during an action): its own thread,
// its own queue, and a count of the Esc keys it got.
class FrontWindow {
public:
    FrontWindow() {
        thread_ = std::thread([this] { Run(); });
        WaitFor([this] { return window_.load() != nullptr; });
    }
    ~FrontWindow() {
        PostMessageW(window_, WM_CLOSE, 0, 0);
        thread_.join();
    }
    FrontWindow(const FrontWindow&) = delete;
    FrontWindow& operator=(const FrontWindow&) = delete;

    // In front with the keyboard focus; false when the system did not let it come.
    bool ComeToFront() {
        SetForegroundWindow(window_);
        return WaitFor([this] { return GetForegroundWindow() == window_.load(); });
    }
    // Waits until the key of the press before has come up in this window (a hot key
    // takes the key down only): the Esc downs it got are all counted then.
    int EscapesAfterPress() {
        const int ups = ++pressesSeen_;
        EXPECT_TRUE(WaitFor([&] { return escapeUps_.load() >= ups; })) << "the key never came up in the front window";
        return escapeDowns_.load();
    }

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<FrontWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (self != nullptr && wParam == VK_ESCAPE) {
            self->escapeDowns_ += message == WM_KEYDOWN ? 1 : 0;
            self->escapeUps_ += message == WM_KEYUP ? 1 : 0;
        }
        if (message == WM_CLOSE) {
            DestroyWindow(window);
            PostQuitMessage(0);
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }
    void Run() {
        WNDCLASSW cls{};
        cls.lpfnWndProc = Proc;
        cls.hInstance = GetModuleHandleW(nullptr);
        cls.lpszClassName = L"KndrFrontWindow";
        RegisterClassW(&cls);
        HWND window = CreateWindowExW(0, cls.lpszClassName, L"front", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 200,
                                      100, nullptr, nullptr, cls.hInstance, nullptr);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        window_ = window;
        MSG msg{};
        while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        UnregisterClassW(cls.lpszClassName, cls.hInstance);
    }

    std::thread thread_;
    std::atomic<HWND> window_{nullptr};
    std::atomic<int> escapeDowns_{0};
    std::atomic<int> escapeUps_{0};
    int pressesSeen_ = 0;
};

class Win32ClockEscape : public testing::Test {
protected:
    void SetUp() override {
        DropQueuedMessages();
        ASSERT_TRUE(front_.ComeToFront()) << "no window of this test could come to the front";
    }
    // The press, the action's wait after it, and whether the wait saw a stop.
    bool PressDuringAWait() {
        PressEscape();
        clock_.Sleep(20);
        return clock_.TakeEscape();
    }

    Win32Clock clock_;
    FrontWindow front_;
};

struct HoldCase {
    const char* name;
    int holds;     // HoldEscape calls before the press
    int releases;  // ReleaseEscape calls after them, still before the press
    bool stops;    // the press is the action's stop (and the front window never gets it)
};

const HoldCase kHoldCases[] = {
    {"no action holds the key", 0, 0, false},
    {"an action holds it", 1, 0, true},
    {"an action inside another holds it", 2, 0, true},
    {"the inner action gave it back, the outer still holds it", 2, 1, true},
    {"the action gave it back", 1, 1, false},
    {"both actions gave it back", 2, 2, false},
};

TEST_F(Win32ClockEscape, AnEscPressedWithAnotherWindowInFrontIsTheHoldersAndNeverThatWindows) {
    int reached = 0;
    for (const HoldCase& c : kHoldCases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < c.holds; ++i) {
            clock_.HoldEscape();
        }
        for (int i = 0; i < c.releases; ++i) {
            clock_.ReleaseEscape();
        }
        EXPECT_EQ(PressDuringAWait(), c.stops);
        EXPECT_FALSE(clock_.TakeEscape()) << "one press, one stop";
        const int downs = front_.EscapesAfterPress();
        EXPECT_EQ(downs - reached, c.stops ? 0 : 1);
        reached = downs;
        for (int i = c.releases; i < c.holds; ++i) {
            clock_.ReleaseEscape();
        }
    }
}

// An Esc the action did not take before it gave the key back belongs to no action:
// the next one is not stopped by it.
TEST_F(Win32ClockEscape, AnEscLeftOverAtTheEndOfAnActionStopsNothingAfter) {
    clock_.HoldEscape();
    PressEscape();
    clock_.Sleep(20);
    clock_.ReleaseEscape();
    EXPECT_EQ(front_.EscapesAfterPress(), 0);
    EscapeWatch next(clock_);
    clock_.Sleep(20);
    EXPECT_FALSE(clock_.TakeEscape());
    EXPECT_TRUE(PressDuringAWait());
}

// Another program holds Esc as its hot key, so the tool cannot: an Esc that comes to
// the tool's own windows as a key still stops its action, and the other program keeps
// its key when the action ends.
TEST_F(Win32ClockEscape, WhereEscCannotBeHeldTheKeysOfTheToolsOwnWindowsStillStop) {
    std::atomic<bool> registered{false};
    std::atomic<bool> done{false};
    std::atomic<int> otherHotKeys{0};
    // A program with a window of its own, as every program that holds a hot key has
    // (Wine 8's server crashes on a key for a hot key of a thread without windows).
    std::thread other([&] {
        HWND window = CreateWindowExW(0, L"STATIC", L"other", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        registered = RegisterHotKey(nullptr, 1, MOD_NOREPEAT, VK_ESCAPE) != FALSE;
        MSG msg{};
        while (!done) {
            while (PeekMessageW(&msg, nullptr, WM_HOTKEY, WM_HOTKEY, PM_REMOVE)) {
                ++otherHotKeys;
            }
            MsgWaitForMultipleObjectsEx(0, nullptr, 5, QS_HOTKEY, 0);
        }
        UnregisterHotKey(nullptr, 1);
        DestroyWindow(window);
    });
    ASSERT_TRUE(WaitFor([&] { return registered.load(); }));
    HWND own = CreateWindowExW(0, L"STATIC", L"tool", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    {
        EscapeWatch held(clock_);
        PostMessageW(own, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
        PostMessageW(own, WM_KEYUP, VK_ESCAPE, 0xC0010001);
        clock_.Sleep(20);
        EXPECT_TRUE(clock_.TakeEscape());
    }
    PressEscape();
    EXPECT_TRUE(WaitFor([&] { return otherHotKeys.load() == 1; }));
    done = true;
    other.join();
    DestroyWindow(own);
}

// During a wait an Esc in the tool's windows is the user's stop: it is taken out of
// the queue once; his other keys stay queued in their order, his clicks untouched.
TEST(Win32Clock, AnEscDuringAWaitIsTakenOnceAndOtherKeysStayInTheirOrder) {
    HWND window = CreateWindowExW(0, L"STATIC", L"esc", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    DropQueuedMessages();
    Win32Clock clock;
    EscapeWatch held(clock);
    PostMessageW(window, WM_KEYDOWN, 'A', 0);
    PostMessageW(window, WM_LBUTTONDOWN, 0, 0);
    PostMessageW(window, WM_KEYDOWN, VK_ESCAPE, 0);
    PostMessageW(window, WM_KEYUP, VK_ESCAPE, 0);
    PostMessageW(window, WM_KEYDOWN, 'B', 0);
    clock.Sleep(20);
    EXPECT_TRUE(clock.TakeEscape());
    EXPECT_FALSE(clock.TakeEscape());
    std::vector<WPARAM> keys;
    bool click = false;
    MSG msg{};
    while (PeekMessageW(&msg, window, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_KEYDOWN || msg.message == WM_KEYUP) {
            keys.push_back(msg.wParam);
        }
        click = click || msg.message == WM_LBUTTONDOWN;
    }
    EXPECT_EQ(keys, (std::vector<WPARAM>{'A', 'B'}));
    EXPECT_TRUE(click);
    DestroyWindow(window);
}

// Between the units of an action that does not wait (cells for the spreadsheet
// program), the Esc is seen when the action asks; the other keys stay queued.
TEST(Win32Clock, AnEscIsSeenWhenAskedWithoutAWait) {
    HWND window = CreateWindowExW(0, L"STATIC", L"esc", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    DropQueuedMessages();
    Win32Clock clock;
    EscapeWatch held(clock);
    EXPECT_FALSE(clock.TakeEscape());
    PostMessageW(window, WM_KEYDOWN, 'C', 0);
    PostMessageW(window, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(clock.TakeEscape());
    EXPECT_FALSE(clock.TakeEscape());
    std::vector<WPARAM> keys;
    MSG msg{};
    while (PeekMessageW(&msg, window, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_KEYDOWN) {
            keys.push_back(msg.wParam);
        }
    }
    EXPECT_EQ(keys, (std::vector<WPARAM>{'C'}));
    DestroyWindow(window);
}

// An Esc already in the tool's queue when the action begins, or one no action holds,
// stops nothing.
TEST(Win32Clock, AnEscInTheToolsWindowBeforeTheActionStopsNothing) {
    HWND window = CreateWindowExW(0, L"STATIC", L"esc", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    DropQueuedMessages();
    Win32Clock clock;
    PostMessageW(window, WM_KEYDOWN, VK_ESCAPE, 0);
    clock.Sleep(20);
    EXPECT_FALSE(clock.TakeEscape());
    PostMessageW(window, WM_KEYDOWN, VK_ESCAPE, 0);
    EscapeWatch held(clock);
    clock.Sleep(20);
    EXPECT_FALSE(clock.TakeEscape());
    DestroyWindow(window);
}

}  // namespace
