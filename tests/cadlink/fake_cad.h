// A small scripted host CAD for the CAD link's tests: the windows the link looks
// for, a command line whose text a test scripts, a history that "COPYHIST" puts on
// the clipboard, and canned reactions to commands.
#pragma once
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/headless/desktop.h"
#include "platform/headless/services.h"
#include "platform/headless/transcript.h"
#include "tests/support/temp_folder.h"

namespace cadlink::testing {

// A clock whose Yield is the moment the "user" acts: the fake CAD moves on one
// step. Fixed waits go to the headless clock (and its transcript).
class SteppingClock : public platform::Clock {
  public:
    explicit SteppingClock(platform::Clock& inner) : inner_(inner) {}
    void Sleep(int milliseconds) override { inner_.Sleep(milliseconds); }
    void Yield() override {
        ++yields;
        if (onYield) {
            onYield();
        }
    }
    bool WaitUntil(const std::function<bool()>& ready, int limitMs) override {
        return inner_.WaitUntil(ready, limitMs);
    }
    [[nodiscard]] platform::LocalDateTime LocalNow() const override { return inner_.LocalNow(); }
    [[nodiscard]] long long Milliseconds() const override { return inner_.Milliseconds(); }
    [[nodiscard]] bool TakeEscape() override { return inner_.TakeEscape(); }
    void HoldEscape() override { inner_.HoldEscape(); }
    void ReleaseEscape() override { inner_.ReleaseEscape(); }
    long long yields = 0;
    std::function<void()> onYield;

  private:
    platform::Clock& inner_;
};

struct FakeCadOptions {
    std::uint32_t processId = 4242;
    bool textWindow = true;
    bool unicode = true;
    std::u16string mainTitle = u"IJCAD 2025 - [図面1.dwg]";
    std::u16string mainClass = u"Afx:00400000:8:00010003:00000000:00000000";
};

// What the CAD does on one command: the command-line texts shown while it waits
// for the user (one per poll), then the text added to its history.
struct Reaction {
    std::vector<std::u16string> busyTexts;
    std::u16string history;
};

class FakeCad {
  public:
    FakeCad(platform::headless::HeadlessDesktop& desktop, FakeCadOptions options = {});

    // Moves one step: the next busy text, or idle with the pending history added.
    void Step();
    void Close();  // destroys all windows, as when the CAD is closed

    platform::WindowHandle main = platform::kNoWindow;
    platform::WindowHandle textWindow = platform::kNoWindow;
    platform::WindowHandle pane = platform::kNoWindow;
    platform::WindowHandle commandLine = platform::kNoWindow;

    std::vector<std::u16string> received;        // every command text, as delivered
    std::vector<std::uintptr_t> receivedDwData;  // dwData of each
    int nullPosts = 0;
    std::u16string history;
    std::deque<std::u16string> lineTexts;  // shown before the idle prompt returns
    std::u16string pendingHistory;         // added once lineTexts run out
    std::map<std::u16string, Reaction> reactions;
    std::function<void(const std::u16string&)> onCommand;  // runs after the canned reaction

  private:
    void Receive(std::uintptr_t dwData, const std::u16string& text);
    platform::headless::HeadlessDesktop& desktop_;
};

// A fresh folder below the system's temporary folder, removed with the object.
// A fresh folder for one test's headless platform.
class TempRoot : public kndr_test::TempFolder {
  public:
    TempRoot() : TempFolder("kndr-cadlink-") {}
};

// Creates a window whose title reads as props.title. (The headless desktop takes
// a window's text from SetWindowText only, so the title is set explicitly.)
platform::WindowHandle CreateTitledWindow(platform::headless::HeadlessDesktop& desktop,
                                          const platform::headless::WindowSpec& props);

// Sends and waits in order: a send as its text, a wait as "<wait N>".
[[nodiscard]] std::vector<std::u16string> SendsAndWaits(const platform::headless::Transcript& transcript);

}  // namespace cadlink::testing
