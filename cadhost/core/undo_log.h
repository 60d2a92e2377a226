// The CAD's undo record: every command that changes the drawing or its settings is
// one step, and U takes the last step back. UNDO BEgin … UNDO End make everything
// between them one step (a group), so that one U takes a whole drawing action back.
//
// A step keeps the state before it (a DrawingState: an object count and the small
// settings, the tables shared while unchanged), so that recording thousands of
// commands costs little. Only the newest steps are kept: at most maxSteps, holding
// at most maxTableRows rows of layer and linetype tables (a table shared with the
// step before counts once), so that a runaway stream of new layers cannot make the
// record grow with the square of their number.
//
// Edges: BEgin while a group is open ends that group first; End with no group open
// changes nothing (EndGroup says so); U (TakeBack) while a group is open ends the
// group there, then takes back the last step, which is the group's commands so far
// (or the step before the group, when the group changed nothing).
#pragma once
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "cadhost/core/drawing.h"

namespace cadhost::core {

// What a U took back: a command's name, or a group and how many commands it held.
struct TakenBack {
    std::u16string name;
    bool group = false;
    int commands = 1;
};

class UndoLog {
  public:
    UndoLog(std::size_t maxSteps, std::size_t maxTableRows)
        : maxSteps_(maxSteps < 1 ? 1 : maxSteps), maxTableRows_(maxTableRows) {}

    // Around each command (but U and UNDO themselves): the state before it, then
    // its end, which records a step when it changed anything, or counts it into the
    // open group.
    void CommandStarts(const Drawing& drawing);
    void CommandEnded(std::u16string_view name, const Drawing& drawing);

    // UNDO BEgin.
    void BeginGroup(const Drawing& drawing);
    // UNDO End; false when no group was open.
    bool EndGroup(const Drawing& drawing);
    [[nodiscard]] bool GroupOpen() const { return group_.has_value(); }

    // U: the drawing goes back to the state before the last step; nullopt when no
    // step is left.
    std::optional<TakenBack> TakeBack(Drawing& drawing);
    [[nodiscard]] std::size_t Steps() const { return steps_.size(); }

  private:
    struct Record {
        TakenBack what;
        DrawingState before;
        std::size_t tableRows = 0;  // the rows of its tables not shared with the step before
    };
    struct Group {
        DrawingState before;
        int commands = 0;
    };
    void Push(Record record);

    std::size_t maxSteps_;
    std::size_t maxTableRows_;
    std::deque<Record> steps_;
    std::size_t tableRows_ = 0;
    std::optional<DrawingState> commandBefore_;
    std::optional<Group> group_;
};

}  // namespace cadhost::core
