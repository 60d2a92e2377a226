/*
 * Runs the command line: typed units collect in pending_, Enter hands them to the running command
 * or starts one, and picks and selections come from the pick source once typed text is used up.
 * Type stops right after the unit that ends a command, which it sees as commandsEnded_ changing;
 * Input and InputToCommandEnd both rely on this. Every command end goes through EndCommand, which
 * keeps the prompt, closes the undo step StartCommand opened and raises the count. An exception
 * from a command is written to the history and ends that command.
 */
#include "cadhost/core/interpreter.h"

#include <cmath>
#include <exception>

#include "cadhost/core/commands.h"
#include "cadhost/core/point_input.h"
#include "cadhost/core/text_util.h"

namespace cadhost::core {

namespace {

constexpr std::u16string_view kCancelled = u"*キャンセル*";
constexpr char16_t kEscape = 0x1B;

}  // namespace

// session_ is declared after drawing_, history_ and undo_, so it is built from members that
// already exist. Its callbacks read the hooks at call time, so hooks set after construction are
// used and unset hooks do nothing.
Interpreter::Interpreter(PickSource& picks, Limits limits)
    : picks_(picks),
      drawing_(limits),
      history_(limits.maxHistoryUnits),
      undo_(limits.maxUndoSteps, limits.maxUndoTableRows),
      session_{drawing_, undo_, [this](std::u16string_view line) { history_.AddLine(line); },
               [this] {
                   if (onShowTextWindow) {
                       onShowTextWindow();
                   }
               },
               [this] {
                   if (onCopyHistory) {
                       onCopyHistory(history_.Text());
                   }
               }} {}

Interpreter::~Interpreter() = default;

std::u16string Interpreter::CommandLineText() const {
    return (command_ ? command_->Prompt() : std::u16string(kIdlePrompt)) + pending_;
}

void Interpreter::Input(std::u16string_view text) {
    // Type always uses at least one unit of nonempty text, so this loop ends.
    while (!text.empty()) {
        text.remove_prefix(Type(text));
    }
    AskPickSource();
}

// After a command has ended nothing waits for a pick, so asking the pick source at
// the end of each piece asks it exactly where Input does.
std::size_t Interpreter::InputToCommandEnd(std::u16string_view text) {
    std::size_t used = Type(text);
    AskPickSource();
    return used;
}

std::size_t Interpreter::Type(std::u16string_view text) {
    const std::uint64_t endedBefore = commandsEnded_;
    std::size_t used = 0;
    // Example: for "U\rLINE\r" Type stops after the first "\r", since U ends as it starts, and
    // returns 2.
    while (used < text.size() && commandsEnded_ == endedBefore) {
        char16_t c = text[used++];
        // A "\n" right after "\r" is skipped. afterCarriageReturn_ outlives the call, so a "\r"
        // that ends one input and a "\n" that opens the next make one Enter.
        if (c == u'\r' || (c == u'\n' && !afterCarriageReturn_)) {
            Enter();
        } else if (c == kEscape) {
            Escape();
        } else if (c >= 0x20 && pending_.size() < drawing_.GetLimits().maxInputUnits) {
            pending_ += c;
        }
        afterCarriageReturn_ = c == u'\r';
    }
    return used;
}

void Interpreter::Enter() {
    std::u16string typed;
    // pending_ is emptied before the command runs, so it is already clear if the command throws.
    typed.swap(pending_);
    // A command must not take the interpreter down with it: whatever escapes is
    // reported as the CAD reports an internal error, and the command line is idle again.
    try {
        if (!command_) {
            history_.AddLine(std::u16string(kIdlePrompt) + typed);
            StartCommand(typed);
            return;
        }
        std::u16string prompt = command_->Prompt();
        history_.AddLine(prompt + typed);
        Finish(command_->Answer(session_, typed), std::move(prompt));
    } catch (const std::exception&) {
        history_.AddLine(u"内部エラーのため、コマンドを中止しました。");
        // If MakeCommand threw, command_ is still null and EndCommand counts nothing.
        EndCommand(command_ ? command_->Prompt() : std::u16string());
    }
}

void Interpreter::StartCommand(std::u16string_view typed) {
    if (TrimBlanks(typed).empty()) {
        return;
    }
    command_ = MakeCommand(typed);
    if (!command_) {
        history_.AddLine(u"不明なコマンド \"" + UpperAscii(TrimBlanks(typed)) +
                         u"\"。 F1 キーを押すとヘルプを表示します。");
        return;
    }
    commandName_ = CommandName(typed);
    // The step is opened before Start so that changes made by Start belong to it.
    if (command_->IsUndoStep()) {
        undo_.CommandStarts(drawing_);
    }
    // A command that ends as it starts (COPYHIST, U) ends at its own prompt.
    Step step = command_->Start(session_);
    Finish(step, command_->Prompt());
}

void Interpreter::Finish(Step step, std::u16string prompt) {
    if (step == Step::Done) {
        EndCommand(std::move(prompt));
    }
}

void Interpreter::EndCommand(std::u16string prompt) {
    if (!command_) {
        return;
    }
    endedPrompt_ = std::move(prompt);
    // The flag is read before reset, because reset releases the command object.
    const bool undoStep = command_->IsUndoStep();
    command_.reset();
    if (undoStep) {
        undo_.CommandEnded(commandName_, drawing_);
    }
    ++commandsEnded_;
}

// Answers come from the pick source only when nothing typed is left, as a user
// clicks once the typed input has been used up. Each round takes one answer, so
// a scripted source that runs dry (and cancels) ends the loop.
void Interpreter::AskPickSource() {
    // At most 64 answers are taken per call. A Cancel runs Escape, which ends the command, and a
    // caught exception ends it too; either way the loop condition then stops the loop.
    for (int round = 0; round < 64 && command_ && pending_.empty(); ++round) {
        try {
            Wants wants = command_->Waits();
            if (wants == Wants::Pick) {
                PickAnswer a = picks_.NextPick();
                if (a.kind == PickAnswer::Kind::Pending) {
                    return;
                }
                if (a.kind == PickAnswer::Kind::Cancel) {
                    Escape();
                    continue;
                }
                std::u16string prompt = command_->Prompt();
                history_.AddLine(prompt + command_->PickEcho(a.point));
                Finish(command_->Picked(session_, a.point), std::move(prompt));
            } else if (wants == Wants::Selection) {
                SelectionAnswer a = picks_.NextSelection();
                if (a.kind == SelectionAnswer::Kind::Pending) {
                    return;
                }
                if (a.kind == SelectionAnswer::Kind::Cancel) {
                    Escape();
                    continue;
                }
                std::u16string prompt = command_->Prompt();
                // Unlike a pick, a selection answer is not echoed to the history.
                Finish(command_->Selected(session_, a.numbers, true), std::move(prompt));
            } else {
                return;
            }
        } catch (const std::exception&) {
            history_.AddLine(u"内部エラーのため、コマンドを中止しました。");
            EndCommand(command_ ? command_->Prompt() : std::u16string());
        }
    }
}

void Interpreter::Click(double x, double y) {
    // Coordinates beyond kMaxCoordinate are dropped. A click that answers the prompt discards the
    // typed text that was not yet entered.
    if (!command_ || !command_->TakesPoint() || std::abs(x) > kMaxCoordinate || std::abs(y) > kMaxCoordinate) {
        return;
    }
    pending_.clear();
    std::u16string prompt = command_->Prompt();
    history_.AddLine(prompt + command_->PickEcho({x, y}));
    Finish(command_->Picked(session_, {x, y}), std::move(prompt));
    AskPickSource();
}

void Interpreter::SelectObjects(const std::vector<int>& numbers) {
    if (command_ && command_->Waits() == Wants::Selection) {
        std::u16string prompt = command_->Prompt();
        Finish(command_->Selected(session_, numbers, false), std::move(prompt));
        AskPickSource();
    }
}

void Interpreter::Escape() {
    // The line is built before pending_ is cleared, so the history shows what was typed, followed
    // by the cancel mark. At the idle prompt only that line is written.
    std::u16string line = CommandLineText() + std::u16string(kCancelled);
    pending_.clear();
    history_.AddLine(line);
    if (command_) {
        std::u16string prompt = command_->Prompt();
        command_->Cancelled(session_);
        EndCommand(std::move(prompt));
    }
}

}  // namespace cadhost::core
