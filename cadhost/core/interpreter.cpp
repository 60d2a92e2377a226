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

Interpreter::Interpreter(PickSource& picks, Limits limits)
    : picks_(picks),
      drawing_(limits),
      history_(limits.maxHistoryUnits),
      session_{drawing_, [this](std::u16string_view line) { history_.AddLine(line); },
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
    for (char16_t c : text) {
        if (c == u'\r' || (c == u'\n' && !afterCarriageReturn_)) {
            Enter();
        } else if (c == kEscape) {
            Escape();
        } else if (c >= 0x20 && pending_.size() < drawing_.GetLimits().maxInputUnits) {
            pending_ += c;
        }
        afterCarriageReturn_ = c == u'\r';
    }
    AskPickSource();
}

void Interpreter::Enter() {
    std::u16string typed;
    typed.swap(pending_);
    // A command must not take the interpreter down with it: whatever escapes is
    // reported as the CAD reports an internal error, and the command line is idle again.
    try {
        if (!command_) {
            history_.AddLine(std::u16string(kIdlePrompt) + typed);
            StartCommand(typed);
            return;
        }
        history_.AddLine(command_->Prompt() + typed);
        Finish(command_->Answer(session_, typed));
    } catch (const std::exception&) {
        history_.AddLine(u"内部エラーのため、コマンドを中止しました。");
        command_.reset();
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
    Finish(command_->Start(session_));
}

void Interpreter::Finish(Step step) {
    if (step == Step::Done) {
        command_.reset();
    }
}

// Answers come from the pick source only when nothing typed is left, as a user
// clicks once the typed input has been used up. Each round takes one answer, so
// a scripted source that runs dry (and cancels) ends the loop.
void Interpreter::AskPickSource() {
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
                history_.AddLine(command_->Prompt() + command_->PickEcho(a.point));
                Finish(command_->Picked(session_, a.point));
            } else if (wants == Wants::Selection) {
                SelectionAnswer a = picks_.NextSelection();
                if (a.kind == SelectionAnswer::Kind::Pending) {
                    return;
                }
                if (a.kind == SelectionAnswer::Kind::Cancel) {
                    Escape();
                    continue;
                }
                Finish(command_->Selected(session_, a.numbers, true));
            } else {
                return;
            }
        } catch (const std::exception&) {
            history_.AddLine(u"内部エラーのため、コマンドを中止しました。");
            command_.reset();
        }
    }
}

void Interpreter::Click(double x, double y) {
    if (!command_ || !command_->TakesPoint() || std::abs(x) > kMaxCoordinate || std::abs(y) > kMaxCoordinate) {
        return;
    }
    pending_.clear();
    history_.AddLine(command_->Prompt() + command_->PickEcho({x, y}));
    Finish(command_->Picked(session_, {x, y}));
    AskPickSource();
}

void Interpreter::SelectObjects(const std::vector<int>& numbers) {
    if (command_ && command_->Waits() == Wants::Selection) {
        Finish(command_->Selected(session_, numbers, false));
        AskPickSource();
    }
}

void Interpreter::Escape() {
    std::u16string line = CommandLineText() + std::u16string(kCancelled);
    pending_.clear();
    history_.AddLine(line);
    if (command_) {
        command_->Cancelled(session_);
        command_.reset();
    }
}

}  // namespace cadhost::core
