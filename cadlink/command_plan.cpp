#include "cadlink/command_plan.h"

#include <stdexcept>

#include "cadlink/cad_number.h"
#include "cadlink/long_action.h"

namespace cadlink {

CommandPlan::CommandPlan(CadLink& cad) : cad_(cad), clock_(*this, cad.Clock()) {
    if (cad_.plan_ != nullptr) {
        throw std::logic_error("a command plan is already open on this link");
    }
    cad_.plan_ = this;
    number_watch::Watch(&drawable_);
}

CommandPlan::~CommandPlan() {
    Close();
}

void CommandPlan::Close() {
    if (!open_) {
        return;
    }
    open_ = false;
    number_watch::Watch(nullptr);
    cad_.plan_ = nullptr;
}

void CommandPlan::Unit() {
    if (open_) {
        steps_.push_back({Step::Kind::Unit, {}, 0});
        ++units_;
    }
}

long long CommandPlan::Units() const {
    if (units_ > 0) {
        return units_;
    }
    long long sends = 0;
    for (const Step& step : steps_) {
        sends += step.kind == Step::Kind::Send ? 1 : 0;
    }
    return sends;
}

long long CommandPlan::WaitMs() const {
    long long ms = 0;
    for (const Step& step : steps_) {
        ms += step.kind == Step::Kind::Pause ? step.ms : 0;
    }
    return ms;
}

// Played through the link as if the action had sent it: a CAD that is not running
// receives nothing, as before.
bool CommandPlan::Play(Progress* progress) {
    Close();
    const bool marked = units_ > 0;
    for (const Step& step : steps_) {
        const bool unitStarts = marked ? step.kind == Step::Kind::Unit : step.kind == Step::Kind::Send;
        if (progress != nullptr && unitStarts && !progress->Next()) {
            return false;
        }
        switch (step.kind) {
            case Step::Kind::Unit:
                break;
            case Step::Kind::Send:
                cad_.SendCadCommand(step.text);
                break;
            case Step::Kind::Pause:
                cad_.Clock().Sleep(step.ms);
                break;
            case Step::Kind::Activate:
                cad_.ActivateCad();
                break;
        }
    }
    return true;
}

void CommandPlan::PlanClock::Sleep(int milliseconds) {
    plan_.steps_.push_back({Step::Kind::Pause, {}, milliseconds});
}

}  // namespace cadlink
