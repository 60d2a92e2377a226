#include "cadlink/command_plan.h"

#include <algorithm>
#include <stdexcept>

#include "cadlink/cad_number.h"
#include "cadlink/long_action.h"
#include "cadlink/settings_commands.h"

namespace cadlink {

namespace {

// The CAD takes a moment after a settings command before the next input.
constexpr int kSettlePauseMs = 80;

}  // namespace

CommandPlan::CommandPlan(CadLink& cad) : cad_(cad), clock_(*this, cad.Clock()) {
    if (cad_.plan_ != nullptr) {
        throw std::logic_error("a command plan is already open on this link");
    }
    // A plan written outside an action is written with the options it will be played with.
    if (cad_.actionDepth_ == 0) {
        cad_.RefreshOptions();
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
    if (open_ && !closingAt_) {
        steps_.push_back({Step::Kind::Unit, {}, 0});
        ++units_;
    }
}

void CommandPlan::Closing() {
    if (open_ && !closingAt_) {
        closingAt_ = steps_.size();
    }
}

long long CommandPlan::Units() const {
    if (units_ > 0) {
        return units_;
    }
    long long sends = 0;
    bool commandOpen = false;
    const size_t body = closingAt_.value_or(steps_.size());
    for (size_t i = 0; i < body; ++i) {
        if (steps_[i].kind == Step::Kind::Send) {
            sends += commandOpen ? 0 : 1;
            commandOpen = steps_[i].leavesOpen;
        }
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
// receives nothing, as before. A unit that begins inside an open command is asked
// for once the command has ended, so that the count stays true and the stop falls
// between whole commands.
bool CommandPlan::Play(Progress* progress) {
    Close();
    DrawingAction action(cad_);
    const bool marked = units_ > 0;
    const size_t body = closingAt_.value_or(steps_.size());
    bool commandOpen = false;
    long long unitsDue = 0;  // units begun inside an open command, not yet asked for
    bool stopped = false;
    size_t i = 0;
    for (; i < body; ++i) {
        const Step& step = steps_[i];
        const bool unitStarts = marked ? step.kind == Step::Kind::Unit : step.kind == Step::Kind::Send && !commandOpen;
        unitsDue += unitStarts ? 1 : 0;
        if (progress != nullptr && !commandOpen) {
            for (; unitsDue > 0 && !stopped; --unitsDue) {
                stopped = !progress->Next();
            }
            if (stopped) {
                break;
            }
        }
        Perform(step);
        commandOpen = step.kind == Step::Kind::Send ? step.leavesOpen : commandOpen;
    }
    if (stopped) {
        SettleAsFinished(i, body);
    }
    for (size_t k = body; k < steps_.size(); ++k) {
        Perform(steps_[k]);
    }
    if (progress != nullptr && !stopped) {
        progress->Finish();
    }
    return !stopped;
}

// The settings the rest of the action would have changed are set as it would have
// left them (the last layer, colour, linetype … it sets), but for those its closing
// steps set anyway: a stopped action then leaves the CAD as the finished one does
// once its closing steps have run.
void CommandPlan::SettleAsFinished(size_t from, size_t body) {
    // What the closing steps set they set last: it needs no settling first.
    std::vector<std::u16string> closingSets;
    for (size_t i = body; i < steps_.size(); ++i) {
        if (steps_[i].kind == Step::Kind::Send) {
            for (const SettingCommand& command : LeadingSettings(steps_[i].text)) {
                closingSets.push_back(command.setting);
            }
        }
    }
    // A stop falls where no command is open; a send that continues an open command
    // begins with an answer, whatever its text.
    std::vector<SettingCommand> last;
    bool commandOpen = false;
    for (size_t i = from; i < body; ++i) {
        if (steps_[i].kind != Step::Kind::Send) {
            continue;
        }
        const bool continues = commandOpen;
        commandOpen = steps_[i].leavesOpen;
        if (continues) {
            continue;
        }
        for (SettingCommand& command : LeadingSettings(steps_[i].text)) {
            if (std::find(closingSets.begin(), closingSets.end(), command.setting) != closingSets.end()) {
                continue;
            }
            std::erase_if(last, [&](const SettingCommand& c) { return c.setting == command.setting; });
            last.push_back(std::move(command));
        }
    }
    for (const SettingCommand& command : last) {
        cad_.SendCadCommand(command.text);
        cad_.Clock().Sleep(kSettlePauseMs);
    }
}

void CommandPlan::Perform(const Step& step) {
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

void CommandPlan::PlanClock::Sleep(int milliseconds) {
    plan_.steps_.push_back({Step::Kind::Pause, {}, milliseconds});
}

}  // namespace cadlink
