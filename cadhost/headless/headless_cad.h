// The stand-in host CAD on the in-process desktop: the windows the tools look
// for (an "IJCAD" main window and its text window with the command-line
// control), WM_COPYDATA into the command interpreter, COPYHIST onto the
// desktop's clipboard.
//
// Closing the text window (a posted WM_CLOSE) only hides it, as on the real
// CAD; it stays registered, so the command line is found as before, and LIST
// shows it again. Stop() ("cad off") removes the windows; the last drawing stays
// readable for export. Start() ("cad on") begins a fresh drawing.
//
// Typed input goes through the CAD's pace (core/timed_input.h), on the session's
// virtual clock: by default the CAD takes no time and executes each input as it
// arrives. With a busy time, the pace is brought up to the present whenever the
// CAD is looked at (its command line read, input arriving, the clipboard read),
// and RunQueued executes what is left at a session's end.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "cadhost/core/interpreter.h"
#include "cadhost/core/pick_source.h"
#include "cadhost/core/timed_input.h"
#include "platform/headless/desktop.h"
#include "platform/headless/services.h"

namespace cadhost::headless {

struct HeadlessCadOptions {
    std::uint32_t processId = 7180;
    std::u16string mainTitle = u"IJCAD 2025 - [Drawing1.dwg]";
    std::u16string textTitle = u"IJCAD テキスト ウィンドウ";
    core::Limits limits;
};

inline constexpr std::u16string_view kMainWindowClass = u"Afx:00400000:8:00010003:00000000:00000000";
inline constexpr std::u16string_view kTextWindowClass = u"Afx:00400000:b:00010003:00000006:00000000";

class HeadlessCad {
  public:
    // The CAD starts running at once.
    explicit HeadlessCad(platform::headless::HeadlessDesktop& desktop, HeadlessCadOptions options = {});
    ~HeadlessCad();
    HeadlessCad(const HeadlessCad&) = delete;
    HeadlessCad& operator=(const HeadlessCad&) = delete;

    void Start();
    void Stop();
    [[nodiscard]] bool Running() const { return mainWindow_ != platform::kNoWindow; }

    // Answers queued for ID and LIST; they survive a restart.
    core::ScriptedPicks& Picks() { return picks_; }
    // The current (or, after Stop, the last) session's interpreter and drawing.
    core::Interpreter& Cad() { return *cad_; }
    [[nodiscard]] const core::Interpreter& Cad() const { return *cad_; }

    // Told after each typed input (WM_COPYDATA) arrived and was interpreted as far as
    // the CAD's pace allows: whether the command line stood idle after each send is
    // what a test of the tools' stops looks at.
    std::function<void()> onInput;

    // The clock the CAD's time is measured on. A Yield of it (a program that gives
    // the processor away while it waits for the CAD) lets the time run on to the
    // moment the CAD is free again.
    void UseClock(platform::headless::VirtualClock& clock);
    // The CAD's pace from now on; it stays over a restart.
    void SetTiming(core::TimingOptions timing);
    [[nodiscard]] const core::TimingOptions& Timing() const { return timing_; }
    // The user types at the CAD's command line, at the present moment.
    void Type(std::u16string_view text);
    // Executes all queued input, as a CAD given the time would (a session's end).
    void RunQueued();
    // Typed inputs lost while the CAD was busy (TimingOptions::dropWhileBusy).
    [[nodiscard]] std::size_t DroppedInputs() const { return dropped_ + (timed_ ? timed_->Dropped() : 0); }

    [[nodiscard]] bool TextWindowVisible() const { return textVisible_; }
    [[nodiscard]] platform::WindowHandle MainWindow() const { return mainWindow_; }
    [[nodiscard]] platform::WindowHandle TextWindow() const { return textWindow_; }
    [[nodiscard]] platform::WindowHandle CommandLine() const { return commandLine_; }

  private:
    [[nodiscard]] long long Now() const { return clock_ ? clock_->Now() : 0; }
    void CatchUp();

    platform::headless::HeadlessDesktop& desktop_;
    HeadlessCadOptions options_;
    core::ScriptedPicks picks_;
    std::unique_ptr<core::Interpreter> cad_;
    std::unique_ptr<core::TimedInput> timed_;
    core::TimingOptions timing_;
    platform::headless::VirtualClock* clock_ = nullptr;
    std::size_t dropped_ = 0;  // by the sessions before a restart
    platform::WindowHandle mainWindow_ = platform::kNoWindow;
    platform::WindowHandle textWindow_ = platform::kNoWindow;
    platform::WindowHandle commandLine_ = platform::kNoWindow;
    bool textVisible_ = false;
};

}  // namespace cadhost::headless
