// Windows made by the platform tests themselves, to be found, read and sent to
// through the Win32 platform as if they belonged to another program.
#pragma once
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/win32/win.h"

namespace win32_test {

struct Received {
    std::vector<ULONG_PTR> dwData;
    std::vector<DWORD> cbData;
    std::vector<std::u16string> texts;
    int closes = 0;
    int nulls = 0;
};

// A hidden top-level window of a class of its own that records what it receives.
class TestWindow {
public:
    TestWindow(const std::u16string& title, const std::u16string& className, bool unicode = true);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    [[nodiscard]] HWND Hwnd() const { return hwnd_; }
    [[nodiscard]] platform::WindowHandle Handle() const { return reinterpret_cast<platform::WindowHandle>(hwnd_); }
    Received received;

private:
    HWND hwnd_ = nullptr;
    std::u16string className_;
    bool unicode_;
};

// Handles the messages waiting for this thread (posted ones included).
void PumpMessages();

// The first visible dialog box (#32770) of this process, waited for up to `ms`.
HWND WaitForDialog(int ms);

}  // namespace win32_test
