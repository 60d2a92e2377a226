// U and UNDO: the drawing's undo record (undo_log.h) as the command line reaches it.
// UNDO takes a number of steps to take back (Enter: one), BEgin (BE) to start a group
// and End (E) to end it; any other answer is reported and ends the command, as the
// setting commands do, so that a batch goes on.
#include "cadhost/core/commands.h"
#include "cadhost/core/text_util.h"

namespace cadhost::core {

namespace {

constexpr std::u16string_view kNothingToTakeBack = u"元に戻す操作はありません。";
constexpr std::u16string_view kNoGroup = u"終了するグループがありません。グループは UNDO の 開始(BE) で始めます。";

std::u16string TakenBackLine(const TakenBack& what) {
    std::u16string line = u"元に戻しました: " + what.name;
    if (what.group) {
        line += u" (コマンド " + Ascii(std::to_string(what.commands)) + u" 個)";
    }
    return line;
}

// Takes back up to `steps` steps, one history line each.
void TakeBackSteps(Session& s, int steps) {
    for (int i = 0; i < steps; ++i) {
        std::optional<TakenBack> what = s.undo.TakeBack(s.drawing);
        if (!what) {
            s.Print(kNothingToTakeBack);
            return;
        }
        s.Print(TakenBackLine(*what));
    }
}

// A keyword typed in full or cut short to at least `shortest` letters ("BE", "BEG", "BEGIN").
bool IsKeyword(const std::u16string& typed, std::u16string_view keyword, std::size_t shortest) {
    return typed.size() >= shortest && typed.size() <= keyword.size() && keyword.substr(0, typed.size()) == typed;
}

//--- U

class UCommand : public Command {
  public:
    Step Start(Session& s) override {
        TakeBackSteps(s, 1);
        return Step::Done;
    }
    std::u16string Prompt() const override { return {}; }
    Step Answer(Session&, std::u16string_view) override { return Step::Done; }
    bool IsUndoStep() const override { return false; }
};

//--- UNDO

class UndoCommand : public Command {
  public:
    std::u16string Prompt() const override { return u"元に戻す操作の数を入力 または [開始(BE)/終了(E)] <1>: "; }
    bool IsUndoStep() const override { return false; }

    Step Answer(Session& s, std::u16string_view typed) override {
        std::u16string keyword = OptionKeyword(typed);
        if (keyword.empty()) {
            TakeBackSteps(s, 1);
        } else if (IsKeyword(keyword, u"BEGIN", 2)) {
            s.undo.BeginGroup(s.drawing);
        } else if (IsKeyword(keyword, u"END", 1)) {
            if (!s.undo.EndGroup(s.drawing)) {
                s.Print(kNoGroup);
            }
        } else {
            int steps = 0;
            if (!ParseInteger(keyword, steps)) {
                s.Print(kInvalidOption);
            } else if (steps <= 0) {
                s.Print(kNotPositive);
            } else {
                TakeBackSteps(s, steps);
            }
        }
        return Step::Done;
    }
};

}  // namespace

std::unique_ptr<Command> MakeUCommand() {
    return std::make_unique<UCommand>();
}
std::unique_ptr<Command> MakeUndoCommand() {
    return std::make_unique<UndoCommand>();
}

}  // namespace cadhost::core
