/*
 * Scripted answers are kept in two separate FIFO queues, one for points and one for selections.
 * The Queue methods append to the back and the Next methods take from the front, so each answer is
 * used once in the order queued. When a queue has run out, the Next methods return Cancel instead
 * of failing.
 */
#include "cadhost/core/pick_source.h"

namespace cadhost::core {

void ScriptedPicks::QueuePoint(double x, double y) {
    picks_.push_back({PickAnswer::Kind::Point, {x, y}});
}

void ScriptedPicks::QueueCancel() {
    picks_.push_back({PickAnswer::Kind::Cancel, {}});
}

void ScriptedPicks::QueueSelection(std::vector<int> numbers) {
    selections_.push_back({SelectionAnswer::Kind::Objects, std::move(numbers)});
}

void ScriptedPicks::QueueSelectionCancel() {
    selections_.push_back({SelectionAnswer::Kind::Cancel, {}});
}

PickAnswer ScriptedPicks::NextPick() {
    if (picks_.empty()) {
        return {PickAnswer::Kind::Cancel, {}};
    }
    PickAnswer a = picks_.front();
    picks_.pop_front();
    return a;
}

SelectionAnswer ScriptedPicks::NextSelection() {
    if (selections_.empty()) {
        return {SelectionAnswer::Kind::Cancel, {}};
    }
    // The front entry is moved out rather than copied because it is popped immediately afterwards.
    SelectionAnswer a = std::move(selections_.front());
    selections_.pop_front();
    return a;
}

}  // namespace cadhost::core
