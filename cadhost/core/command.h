// The contract between the interpreter and one running command.
//
// A command shows a prompt, takes the answers typed at it (Enter ends each
// answer) and says after each whether it has finished. Drawing commands ask
// again after an answer they cannot use; setting commands report the bad value
// and end, so that the rest of a batch of commands is not swallowed as answers.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cadhost/core/drawing.h"
#include "cadhost/core/entity.h"
#include "cadhost/core/undo_log.h"

namespace cadhost::core {

// What a running command may touch.
struct Session {
    Drawing& drawing;
    UndoLog& undo;
    std::function<void(std::u16string_view)> print;  // one finished history line
    std::function<void()> showTextWindow;
    std::function<void()> copyHistory;

    void Print(std::u16string_view line) const { print(line); }
    // Adds the object to the drawing; a full drawing is reported and gives nullptr.
    const Entity* Add(Shape shape) const;
};

enum class Step { Continue, Done };

// Which answer the command waits for when nothing more is typed.
enum class Wants {
    Typing,     // only typed answers (the app may still click a point where TakesPoint)
    Pick,       // a point from the pick source
    Selection,  // objects from the pick source
};

class Command {
  public:
    virtual ~Command() = default;

    // Runs once when the command name has been entered; may finish at once.
    virtual Step Start(Session&) { return Step::Continue; }
    [[nodiscard]] virtual std::u16string Prompt() const = 0;
    virtual Step Answer(Session& session, std::u16string_view typed) = 0;

    [[nodiscard]] virtual Wants Waits() const { return Wants::Typing; }
    // Whether a clicked point answers the current prompt.
    [[nodiscard]] virtual bool TakesPoint() const { return false; }
    // What stands after the prompt in the history when a point was clicked.
    [[nodiscard]] virtual std::u16string PickEcho(Vec2) const { return {}; }
    virtual Step Picked(Session& session, Vec2 point);
    // Objects chosen by clicking; `finished` when the selection was ended as well.
    virtual Step Selected(Session&, const std::vector<int>&, bool) { return Step::Continue; }
    // Escape: the command ends; it may keep what it made so far.
    virtual void Cancelled(Session&) {}
    // Whether what the command changes is one undo step (U and UNDO themselves are none).
    [[nodiscard]] virtual bool IsUndoStep() const { return true; }
};

using CommandFactory = std::unique_ptr<Command> (*)();

// The command for a typed name ("_LINE", "-layer", "_-LAYER", "l"), or nullptr.
[[nodiscard]] std::unique_ptr<Command> MakeCommand(std::u16string_view typed);
// The command's full name for a typed name ("l" → "LINE", "_-layer" → "LAYER"), as
// U names what it took back; the typed name upper-cased when no command has it.
[[nodiscard]] std::u16string CommandName(std::u16string_view typed);

// Messages shared by several commands.
inline constexpr std::u16string_view kInvalidPoint = u"無効な点です。";
inline constexpr std::u16string_view kInvalidOption = u"無効なオプション キーワードです。";
inline constexpr std::u16string_view kNotPositive = u"値は正で 0 以外でなければなりません。";
inline constexpr std::u16string_view kDrawingFull = u"図形の数が上限に達しました。";

// A point typed as an answer, relative to the drawing's last point. One that
// cannot be read is reported (kInvalidPoint) and gives nothing: the command asks again.
[[nodiscard]] std::optional<Vec3> ReadPointAnswer(const Session& session, std::u16string_view typed);

// An option keyword as typed: blanks trimmed, a leading "_" dropped, upper case.
[[nodiscard]] std::u16string OptionKeyword(std::u16string_view typed);

}  // namespace cadhost::core
