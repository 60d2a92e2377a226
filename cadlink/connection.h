// The command channel to the host CAD ("IJCAD"): finds its main window, its text
// window and command-line control, sends command strings by WM_COPYDATA, reads
// the command line and waits until the CAD is idle again.
//
//   CadLink::FindCadWindow / FindCadTextWindow   search, refreshing CadWindows
//   CadLink::CheckCadRunning                     search, message box when none
//   CadLink::ActivateCad                         foreground, no new search
//   CadLink::SendCadCommand                      one text, "\r" for every Enter
//   CadLink::GetControlText / WaitForCadIdle     the command line
//   DrawingAction                                one drawing action: its send options,
//                                                its undo group, its end with the CAD idle
//
// While a CommandPlan (command_plan.h) is open on the link, sends, pauses and the
// hand-over of the foreground are written into the plan instead.
//
// With the option to pace to the CAD (send_options.h), every fixed pause after a
// send becomes a wait until the command line shows the idle prompt again, and no
// send goes out while the CAD is still executing the last one. A CAD that stays busy
// for kNoAnswerMs is taken for stuck (a command left waiting for an answer that will
// never come): its command is cancelled, the rest of the action goes with the fixed
// pauses, and the action stops at its next unit (long_action.h), as after Esc. Where
// the command line cannot be found, the fixed pauses are used. The time from each
// send to the idle prompt is measured, so that the estimates of long actions follow
// the CAD's pace (ExpectedMs).
//
// The link keeps only the handles, the send options and the measured pace; no tool
// state lives here.
#pragma once
#include <cstdint>
#include <deque>
#include <string>

#include "cadlink/send_options.h"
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

// How long a CAD paced to may stay busy after a send before it is taken for stuck.
inline constexpr int kNoAnswerMs = 10'000;
// What cancels a command the CAD is stuck in: two Esc, for a prompt inside a prompt.
inline constexpr char16_t kCancelCommand[] = u"\x1b\x1b";
// The undo group of one drawing action.
inline constexpr char16_t kUndoBegin[] = u"_UNDO\r_BEgin\r";
inline constexpr char16_t kUndoEnd[] = u"_UNDO\r_End\r";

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
    // With the services, the send options are read from the settings file as each
    // drawing action begins.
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
    // While a CommandPlan is open, the plan's clock, which writes the pauses down;
    // while the link paces to the CAD, a clock whose fixed pauses after a send wait
    // for the CAD instead.
    [[nodiscard]] platform::Clock& Clock();

    // The options of the drawing action that runs, or of the last one.
    [[nodiscard]] const SendOptions& Options() const { return options_; }
    // Where there is no settings file (a test): the options from now on.
    void SetOptions(const SendOptions& options) { options_ = options; }
    // Reads the options from the settings file again (no file: unchanged).
    void RefreshOptions();
    // How long waits that the fixed pauses reckon at `fixedMs` take at the pace the
    // CAD showed in this session: `fixedMs` itself unless the link paces to the CAD
    // and has measured it.
    [[nodiscard]] long long ExpectedMs(long long fixedMs) const;
    // The CAD did not answer within kNoAnswerMs during this action.
    [[nodiscard]] bool CadNotAnswering() const { return notAnswering_; }
    // The window that stopped on it has told the user (so the action's end does not).
    void NoAnswerReported() { noAnswerReported_ = true; }

  private:
    friend class CommandPlan;
    friend class DrawingAction;

    // Fixed pauses after a send become waits for the CAD (see Clock()).
    class PacedClock : public platform::Clock {
      public:
        PacedClock(CadLink& link, platform::Clock& real) : link_(link), real_(real) {}
        void Sleep(int milliseconds) override;
        void Yield() override { real_.Yield(); }
        bool WaitUntil(const std::function<bool()>& ready, int limitMs) override {
            return real_.WaitUntil(ready, limitMs);
        }
        [[nodiscard]] platform::LocalDateTime LocalNow() const override { return real_.LocalNow(); }
        [[nodiscard]] long long Milliseconds() const override { return real_.Milliseconds(); }
        [[nodiscard]] bool TakeEscape() override { return real_.TakeEscape(); }
        void HoldEscape() override { real_.HoldEscape(); }
        void ReleaseEscape() override { real_.ReleaseEscape(); }

      private:
        CadLink& link_;
        platform::Clock& real_;
    };

    // One send and the fixed pauses written after it, against the time the CAD took.
    struct PaceSample {
        long long cadMs = 0;
        long long fixedMs = 0;
    };
    static constexpr size_t kPaceSamples = 64;

    bool Deliver(const std::u16string& text);
    // Pacing applies: the option is on, the CAD answered so far, its command line is known.
    bool Pacing();
    // Waits until the CAD executed the last send (if it is still doing so).
    void AwaitCad();
    void BeforeSend();
    void AfterSend(CommandState leaves);
    void BeginAction();
    void EndAction();

    platform::Desktop& desktop_;
    platform::Clock& clock_;
    platform::Dialogs& dialogs_;
    std::u16string applicationTitle_;
    CadWindows windows_;
    CommandPlan* plan_ = nullptr;  // sends and pauses go here while it is open
    platform::Profile* profile_ = nullptr;
    SendOptions options_;
    PacedClock pacedClock_{*this, clock_};

    // Pacing: an ended send the CAD may still be executing, and when it went out.
    bool awaiting_ = false;
    long long sentAt_ = 0;
    bool sampleOpen_ = false;
    PaceSample sample_;
    std::deque<PaceSample> samples_;
    bool commandLineLooked_ = false;  // searched in this action: not again on every pause
    bool notAnswering_ = false;
    bool noAnswerReported_ = false;
    bool firstSendOfAction_ = false;

    int actionDepth_ = 0;
    bool undoBegun_ = false;
};

// One drawing action of a tool, from before its questions to after its last
// closing step. The outermost of nested ones counts:
//   - the send options are read as it begins and hold until it ends;
//   - with the undo group on, "_UNDO _BEgin" goes out just before the action's first
//     send and "_UNDO _End" at its end, a stopped one's too, so that one U in the CAD
//     takes the whole action back; an action that sent nothing sends neither;
//   - paced to the CAD, it ends once the CAD has executed its last send;
//   - a CAD that did not answer is reported at the end, unless a long action's stop
//     message has said so.
class DrawingAction {
  public:
    explicit DrawingAction(CadLink& cad) : cad_(cad) { cad_.BeginAction(); }
    ~DrawingAction() { cad_.EndAction(); }
    DrawingAction(const DrawingAction&) = delete;
    DrawingAction& operator=(const DrawingAction&) = delete;

  private:
    CadLink& cad_;
};

// "IJCAD が 10 秒以上応答しないため、作図を中止しました。" + howFar + what to do: the
// stop message of an action the CAD did not answer (howFar: "（N 件中 n 件）" or empty).
[[nodiscard]] std::u16string CadNotAnsweringMessage(const std::u16string& howFar = {});

}  // namespace cadlink
