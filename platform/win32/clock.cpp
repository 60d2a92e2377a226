#include "platform/win32/clock.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/win32/win.h"

namespace platform::win32 {

namespace {

// A poll loop waits for the user (a pick in the host CAD) for as long as he takes.
// Its first rounds come quickly, so that an answer the host has at once is taken at
// once; the later ones every 40 ms, which still feels immediate after a pick and
// keeps the tool and the host, who answers every poll, close to idle.
constexpr std::array<DWORD, 7> kPollIntervalsMs{1, 2, 5, 10, 20, 30, 40};
// A Yield this soon after the last one is the next round of the same loop.
constexpr std::uint64_t kSameLoopMs = 100;
// Paint and timer messages handled in one wait at most (a window that never
// validates its area must not keep the wait busy).
constexpr int kMaxDispatches = 64;
// This thread's hot key for Esc while an action holds the key (ids below 0xC000 are
// the program's own).
constexpr int kEscapeHotKey = 0x1B;

// Paints the windows of this thread that need it and runs their timers (a form that
// stays on top raises itself again after the host came to the front). Input stays
// in the queue: the user's clicks and keys wait until the action is done.
int DispatchPaintAndTimers(int budget) {
    MSG msg{};
    int handled = 0;
    while (handled < budget && (PeekMessageW(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE) ||
                                PeekMessageW(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE))) {
        DispatchMessageW(&msg);
        ++handled;
    }
    return handled;
}

// Waits `milliseconds`, painting meanwhile whatever comes to be painted, and
// noting an Esc of the user in `escape`.
void WaitPainting(DWORD milliseconds, bool& escape) {
    const std::uint64_t start = GetTickCount64();
    int budget = kMaxDispatches;
    for (;;) {
        budget -= DispatchPaintAndTimers(budget);
        if (TakeEscapeKeys()) {
            escape = true;
        }
        const std::uint64_t elapsed = GetTickCount64() - start;
        if (elapsed >= milliseconds || budget <= 0) {
            break;
        }
        const auto rest = static_cast<DWORD>(milliseconds - elapsed);
        if (MsgWaitForMultipleObjectsEx(0, nullptr, rest, QS_PAINT | QS_TIMER | QS_KEY | QS_HOTKEY, 0) ==
            WAIT_TIMEOUT) {
            return;
        }
    }
    const std::uint64_t elapsed = GetTickCount64() - start;
    if (elapsed < milliseconds) {
        ::Sleep(static_cast<DWORD>(milliseconds - elapsed));
    }
}

}  // namespace

// Only the hot key and the key messages are looked at: clicks stay in the queue
// untouched. The other keys (and any other hot key) go back to the end of the queue in
// their order, to be handled after the action as before; an Esc (its hot key, or its
// key down and up in the tool's own window) is the user's stop and is consumed.
bool TakeEscapeKeys() {
    std::vector<MSG> others;
    bool escape = false;
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, WM_HOTKEY, WM_HOTKEY, PM_REMOVE)) {
        if (msg.hwnd == nullptr && msg.wParam == kEscapeHotKey) {
            escape = true;
        } else {
            others.push_back(msg);
        }
    }
    while (PeekMessageW(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
        const bool escapeKey = (msg.message == WM_KEYDOWN || msg.message == WM_KEYUP) && msg.wParam == VK_ESCAPE;
        if (escapeKey) {
            escape = escape || msg.message == WM_KEYDOWN;
        } else {
            others.push_back(msg);
        }
    }
    // A message without a window (a hot key's) goes back to this thread.
    for (const MSG& m : others) {
        PostMessageW(m.hwnd, m.message, m.wParam, m.lParam);
    }
    return escape;
}

// The tools' fixed pauses keep the user's input waiting, as they always have; the
// tool's windows are painted meanwhile, so that a plot of minutes shows its window
// and its busy text, and the system does not take the window for hung.
void Win32Clock::Sleep(int milliseconds) {
    WaitPainting(milliseconds > 0 ? static_cast<DWORD>(milliseconds) : 0, escape_);
}

void Win32Clock::Yield() {
    const std::uint64_t now = GetTickCount64();
    streak_ = now - lastYield_ <= kSameLoopMs ? streak_ + 1 : 0;
    const auto step = std::min<std::size_t>(static_cast<std::size_t>(streak_), kPollIntervalsMs.size() - 1);
    WaitPainting(kPollIntervalsMs[step], escape_);
    lastYield_ = GetTickCount64();
}

// Each round is a millisecond's painting wait: a command line that turns idle is
// seen at once, and between rounds the thread sleeps.
bool Win32Clock::WaitUntil(const std::function<bool()>& ready, int limitMs) {
    const std::uint64_t start = GetTickCount64();
    for (;;) {
        if (ready()) {
            return true;
        }
        if (GetTickCount64() - start >= static_cast<std::uint64_t>(limitMs > 0 ? limitMs : 0)) {
            return false;
        }
        WaitPainting(1, escape_);
    }
}

long long Win32Clock::Milliseconds() const {
    return static_cast<long long>(GetTickCount64());
}

// Asked between the units of an action that may not wait at all (cells written to
// the spreadsheet program): the keys that came since are looked at now.
bool Win32Clock::TakeEscape() {
    const bool escape = escape_ || TakeEscapeKeys();
    escape_ = false;
    return escape && holds_ > 0;
}

Win32Clock::~Win32Clock() {
    if (hotKey_) {
        UnregisterHotKey(nullptr, kEscapeHotKey);
    }
}

// During an action every send brings the CAD to the front, where an Esc would cancel
// the command the tool is sending and leave the tool going on. While held, Esc is
// this thread's hot key: the system hands it to the tool whichever window is in front
// and the window in front never gets it. Where the key cannot be had (another program
// holds Esc as its own hot key), the Esc that comes to the tool's own windows as a
// key still stops, as it always has.
void Win32Clock::HoldEscape() {
    if (holds_++ > 0) {
        return;
    }
    // An Esc pressed before the action is not its stop.
    escape_ = false;
    (void)TakeEscapeKeys();
    hotKey_ = RegisterHotKey(nullptr, kEscapeHotKey, MOD_NOREPEAT, VK_ESCAPE) != FALSE;
}

// The key goes back to the window in front; an Esc that came too late to be taken
// stops nothing.
void Win32Clock::ReleaseEscape() {
    if (holds_ == 0 || --holds_ > 0) {
        return;
    }
    if (hotKey_) {
        UnregisterHotKey(nullptr, kEscapeHotKey);
        hotKey_ = false;
    }
    escape_ = false;
    (void)TakeEscapeKeys();
}

LocalDateTime Win32Clock::LocalNow() const {
    SYSTEMTIME t{};
    GetLocalTime(&t);
    return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
}

}  // namespace platform::win32
