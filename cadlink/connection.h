// The command channel to the host CAD ("IJCAD"): finds its main window, its text
// window and command-line control, sends command strings by WM_COPYDATA, reads
// the command line and waits until the CAD is idle again.
//
//   CadLink::FindCadWindow / FindCadTextWindow   search, refreshing CadWindows
//   CadLink::CheckCadRunning                     search, message box when none
//   CadLink::ActivateCad                         foreground, no new search
//   CadLink::SendCadCommand                      one text, "\r" for every Enter
//   CadLink::GetControlText / WaitForCadIdle     the command line
//
// While a CommandPlan (command_plan.h) is open on the link, sends, pauses and the
// hand-over of the foreground are written into the plan instead.
//
// The link keeps only the handles; no tool state lives here.
#pragma once
#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/services.h"

namespace cadlink {

class CommandPlan;

// What a send leaves at the CAD's command line: its commands ended, or the last of
// them still waiting for more (the first piece of a long polyline, a batch cut
// between two answers). A long action stops only where no command is open.
enum class CommandState { Ended, Open };

// The idle prompt of the command line: four katakana, a colon and exactly one blank.
inline constexpr char16_t kIdlePrompt[] = u"コマンド: ";

struct CadWindows {
    platform::WindowHandle MainWindow = platform::kNoWindow;
    std::uint32_t ProcessId = 0;
    platform::WindowHandle TextWindow = platform::kNoWindow;
    platform::WindowHandle CommandLine = platform::kNoWindow;
};

class CadLink {
  public:
    // applicationTitle: the caption of the "start IJCAD" message box.
    CadLink(platform::Desktop& desktop,
            platform::Clock& clock,
            platform::Dialogs& dialogs,
            std::u16string applicationTitle);
    CadLink(const platform::Services& services, std::u16string applicationTitle);

    platform::WindowHandle FindCadWindow();
    bool CheckCadRunning();
    bool ActivateCad();
    platform::WindowHandle FindCadTextWindow();
    bool SendCadCommand(const std::u16string& text, CommandState leaves = CommandState::Ended);
    [[nodiscard]] std::u16string GetControlText(platform::WindowHandle window);
    // Polls the CommandLine found by the last FindCadTextWindow.
    bool WaitForCadIdle();

    [[nodiscard]] const CadWindows& Windows() const { return windows_; }
    [[nodiscard]] platform::Desktop& Desktop() { return desktop_; }
    // While a CommandPlan is open, the plan's clock, which writes the pauses down.
    [[nodiscard]] platform::Clock& Clock();

  private:
    friend class CommandPlan;

    platform::Desktop& desktop_;
    platform::Clock& clock_;
    platform::Dialogs& dialogs_;
    std::u16string applicationTitle_;
    CadWindows windows_;
    CommandPlan* plan_ = nullptr;  // sends and pauses go here while it is open
};

}  // namespace cadlink
