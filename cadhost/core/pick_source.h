// Where the answers to "pick a point" and "select objects" come from: mouse
// clicks in the Win32 program, a scripted queue in headless sessions and tests.
#pragma once
#include <deque>
#include <vector>

#include "cadhost/core/entity.h"

namespace cadhost::core {

struct PickAnswer {
    enum class Kind { Point, Cancel, Pending };  // Pending: the user has not clicked yet
    Kind kind = Kind::Cancel;
    Vec2 point;
};

// A whole selection: the objects by creation number (1-based), ended as the user
// ends it with Enter. Unknown numbers select nothing.
struct SelectionAnswer {
    enum class Kind { Objects, Cancel, Pending };
    Kind kind = Kind::Cancel;
    std::vector<int> numbers;
};

class PickSource {
  public:
    virtual ~PickSource() = default;
    virtual PickAnswer NextPick() = 0;
    virtual SelectionAnswer NextSelection() = 0;
};

// Answers queued in advance, each used once in order; an empty queue answers
// like a user who presses Escape.
class ScriptedPicks : public PickSource {
  public:
    void QueuePoint(double x, double y);
    void QueueCancel();
    void QueueSelection(std::vector<int> numbers);
    void QueueSelectionCancel();
    [[nodiscard]] std::size_t PendingPicks() const { return picks_.size(); }
    [[nodiscard]] std::size_t PendingSelections() const { return selections_.size(); }

    PickAnswer NextPick() override;
    SelectionAnswer NextSelection() override;

  private:
    std::deque<PickAnswer> picks_;
    std::deque<SelectionAnswer> selections_;
};

// The Win32 program: nothing is known in advance; clicks arrive later through
// Interpreter::Click and Interpreter::SelectObjects.
class InteractivePicks : public PickSource {
  public:
    PickAnswer NextPick() override { return {PickAnswer::Kind::Pending, {}}; }
    SelectionAnswer NextSelection() override { return {SelectionAnswer::Kind::Pending, {}}; }
};

}  // namespace cadhost::core
