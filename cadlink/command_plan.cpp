#include "cadlink/command_plan.h"

#include <stdexcept>

#include "cadlink/cad_number.h"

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

// Played through the link as if the action had sent it: a CAD that is not running
// receives nothing, as before.
void CommandPlan::Play() {
    Close();
    for (const Step& step : steps_) {
        switch (step.kind) {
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
}

void CommandPlan::PlanClock::Sleep(int milliseconds) {
    plan_.steps_.push_back({Step::Kind::Pause, {}, milliseconds});
}

}  // namespace cadlink
