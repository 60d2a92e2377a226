/*
 * Keeps the undo steps as DrawingState snapshots taken before each command or group, and TakeBack
 * restores the newest one. When a command ends, its snapshot is compared with the drawing. An
 * unchanged command leaves no step, and inside an open group a changed command only raises the
 * group's count. Push charges each step for the tables it does not share with the step before, and
 * evicts old steps past either limit.
 */
#include "cadhost/core/undo_log.h"

#include <utility>

namespace cadhost::core {

void UndoLog::CommandStarts(const Drawing& drawing) {
    commandBefore_ = drawing.Capture();
}

void UndoLog::CommandEnded(std::u16string_view name, const Drawing& drawing) {
    // An end with no recorded start records nothing, and neither does a second end, because the
    // snapshot is cleared on each end.
    if (!commandBefore_) {
        return;
    }
    DrawingState before = std::move(*commandBefore_);
    commandBefore_.reset();
    if (!drawing.ChangedSince(before)) {
        return;
    }
    if (group_) {
        ++group_->commands;
        return;
    }
    Push({TakenBack{std::u16string(name), false, 1}, std::move(before)});
}

void UndoLog::BeginGroup(const Drawing& drawing) {
    EndGroup(drawing);
    group_ = Group{drawing.Capture(), 0};
}

bool UndoLog::EndGroup(const Drawing& drawing) {
    if (!group_) {
        return false;
    }
    Group group = std::move(*group_);
    group_.reset();
    if (drawing.ChangedSince(group.before)) {
        Push({TakenBack{u"グループ", true, group.commands}, std::move(group.before)});
    }
    return true;
}

std::optional<TakenBack> UndoLog::TakeBack(Drawing& drawing) {
    EndGroup(drawing);
    if (steps_.empty()) {
        return std::nullopt;
    }
    Record last = std::move(steps_.back());
    steps_.pop_back();
    tableRows_ -= last.tableRows;
    drawing.Restore(last.before);
    return last.what;
}

void UndoLog::Push(Record record) {
    const DrawingState* previous = steps_.empty() ? nullptr : &steps_.back().before;
    // A table that compares equal to the previous step's is not counted again. For example, 50
    // unchanged layers across two steps add 50 rows, not 100.
    if (!previous || previous->layers != record.before.layers) {
        record.tableRows += record.before.layers->size();
    }
    if (!previous || previous->linetypes != record.before.linetypes) {
        record.tableRows += record.before.linetypes->size();
    }
    tableRows_ += record.tableRows;
    steps_.push_back(std::move(record));
    // At least one step always survives, even when that step alone exceeds maxTableRows.
    while (steps_.size() > 1 && (steps_.size() > maxSteps_ || tableRows_ > maxTableRows_)) {
        tableRows_ -= steps_.front().tableRows;
        steps_.pop_front();
    }
}

}  // namespace cadhost::core
