// The host CAD's command line: text arrives as typed (from WM_COPYDATA or the
// keyboard), "\r" is Enter, and one input may hold several answers or end in
// the middle of one (the rest is kept until the next input). It keeps the
// drawing, the history and the text the command-line control shows.
//
// An empty Enter at the idle prompt does nothing (no repetition of the last
// command). "\n" right after "\r" belongs to it; alone it is Enter too. Escape
// (U+001B) cancels the running command. Other control characters are ignored.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cadhost/core/command.h"
#include "cadhost/core/drawing.h"
#include "cadhost/core/history.h"
#include "cadhost/core/pick_source.h"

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
    // A point clicked in the drawing; answers the prompt when it takes a point.
    void Click(double x, double y);
    // Objects clicked while a selection is asked; Enter ends the selection.
    void SelectObjects(const std::vector<int>& numbers);
    void Escape();

    // "コマンド: " when idle, else the prompt; typed text not yet entered follows.
    [[nodiscard]] std::u16string CommandLineText() const;
    [[nodiscard]] bool IsIdle() const { return !command_ && pending_.empty(); }
    [[nodiscard]] const History& GetHistory() const { return history_; }
    [[nodiscard]] const Drawing& GetDrawing() const { return drawing_; }
    Drawing& GetDrawing() { return drawing_; }

    // COPYHIST hands the history text here (the adapter puts it on the clipboard).
    std::function<void(const std::u16string&)> onCopyHistory;
    // LIST asks for the text window.
    std::function<void()> onShowTextWindow;

  private:
    void Enter();
    void StartCommand(std::u16string_view typed);
    void Finish(Step step);
    void AskPickSource();

    PickSource& picks_;
    Drawing drawing_;
    History history_;
    Session session_;
    std::unique_ptr<Command> command_;
    std::u16string pending_;
    bool afterCarriageReturn_ = false;
};

}  // namespace cadhost::core
