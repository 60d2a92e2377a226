// The host CAD's command line: text arrives as typed (from WM_COPYDATA or the
// keyboard), "\r" is Enter, and one input may hold several answers or end in
// the middle of one (the rest is kept until the next input). It keeps the
// drawing, the history and the text the command-line control shows.
//
// An empty Enter at the idle prompt does nothing (no repetition of the last
// command). "\n" right after "\r" belongs to it; alone it is Enter too. Escape
// (U+001B) cancels the running command. Other control characters are ignored.
//
// Every command that changes the drawing or its settings is one step of the undo
// record (undo_log.h), which U and UNDO reach.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cadhost/core/command.h"
#include "cadhost/core/drawing.h"
#include "cadhost/core/history.h"
#include "cadhost/core/pick_source.h"
#include "cadhost/core/undo_log.h"

namespace cadhost::core {

inline constexpr std::u16string_view kIdlePrompt = u"コマンド: ";

class Interpreter {
  public:
    explicit Interpreter(PickSource& picks, Limits limits = {});
    ~Interpreter();
    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;

    // Typed text. Picks and selections the running command waits for are asked
    // from the pick source once the text is used up.
    void Input(std::u16string_view text);
    // Typed text up to the end of the first command that ends in it (its last
    // Enter, or an Escape that cancels it); returns how much of `text` was used. The
    // pick source is asked as by Input once the text is used up. Input in such
    // pieces does what Input does: a CAD that takes time (timed_input.h) feeds it so.
    std::size_t InputToCommandEnd(std::u16string_view text);
    // A point clicked in the drawing; answers the prompt when it takes a point.
    void Click(double x, double y);
    // Objects clicked while a selection is asked; Enter ends the selection.
    void SelectObjects(const std::vector<int>& numbers);
    void Escape();

    // "コマンド: " when idle, else the prompt; typed text not yet entered follows.
    [[nodiscard]] std::u16string CommandLineText() const;
    [[nodiscard]] bool IsIdle() const { return !command_ && pending_.empty(); }
    // How many commands have ended so far, by their last answer, a pick, Escape or
    // an internal error.
    [[nodiscard]] std::uint64_t CommandsEnded() const { return commandsEnded_; }
    // The prompt at which the last command ended (where its last answer was given).
    [[nodiscard]] const std::u16string& EndedPrompt() const { return endedPrompt_; }
    [[nodiscard]] const UndoLog& Undo() const { return undo_; }
    [[nodiscard]] const History& GetHistory() const { return history_; }
    [[nodiscard]] const Drawing& GetDrawing() const { return drawing_; }
    Drawing& GetDrawing() { return drawing_; }

    // COPYHIST hands the history text here (the adapter puts it on the clipboard).
    std::function<void(const std::u16string&)> onCopyHistory;
    // LIST asks for the text window.
    std::function<void()> onShowTextWindow;

  private:
    // Types `text` up to the end of the first command that ends in it; returns how much was used.
    std::size_t Type(std::u16string_view text);
    void Enter();
    void StartCommand(std::u16string_view typed);
    // A command's step after an answer given at `prompt`.
    void Finish(Step step, std::u16string prompt);
    // The running command has ended (or failed) at `prompt`: its undo step, its
    // prompt kept for the command line of a busy CAD, the count.
    void EndCommand(std::u16string prompt);
    void AskPickSource();

    PickSource& picks_;
    Drawing drawing_;
    History history_;
    UndoLog undo_;
    Session session_;
    std::unique_ptr<Command> command_;
    std::u16string commandName_;
    std::u16string pending_;
    bool afterCarriageReturn_ = false;
    std::uint64_t commandsEnded_ = 0;
    std::u16string endedPrompt_;
};

}  // namespace cadhost::core
