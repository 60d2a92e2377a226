// The watch's findings about one action as a whole: a command it left open at the
// host, a stop that left other than the finished action, sends after a No.
#include <algorithm>

#include "monkey/watch.h"
#include "platform/text.h"
#include "play/session.h"
#include "ui/driver.h"
#include "ui/form.h"

namespace monkey {

using platform::ToUtf8;
using scenario::Action;

namespace {

constexpr char16_t kHostIdlePrompt[] = u"コマンド: ";

bool EndsWith(const std::u16string& text, std::u16string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The verbs that act on a control or menu item name it first; the rest (close,
// resize, ...) are told by the verb alone. Typed values are no part of the key.
bool NamesItsTarget(const std::string& verb) {
    static const char* const verbs[] = {"click", "menu", "focus", "type", "set", "combo", "cell"};
    return std::find(std::begin(verbs), std::end(verbs), verb) != std::end(verbs);
}

ui::Form* ActiveFormOf(ui::Application* app) {
    if (app == nullptr || app->Terminated() || app->OpenForms().empty()) {
        return nullptr;
    }
    try {
        return &ui::ActiveForm(*app);
    } catch (const ui::DriverError&) {
        return nullptr;
    }
}

// "frmDanmen click cmdPlot": the window the action was taken in and what it acted on.
std::string ActionKey(ui::Form* form, const Action& a) {
    std::string key = form == nullptr ? std::string("-") : ToUtf8(form->Name());
    key += " " + a.verb;
    if (NamesItsTarget(a.verb) && !a.args.empty()) {
        key += " " + ToUtf8(a.args[0]);
    }
    return key;
}

// The host's prompt without what was typed after it: a prompt ends in ": ".
std::string PromptOf(const std::u16string& line) {
    if (line.rfind(kHostIdlePrompt, 0) == 0) {
        return "text typed at the idle prompt without Enter";
    }
    const size_t colon = line.rfind(u": ");
    return ToUtf8(colon == std::u16string::npos ? line.substr(0, 80) : line.substr(0, colon + 2));
}

// Typed text whose Enter comes before its end may start one tool action after
// another: what follows a No may be the next one's.
bool StartsOneAction(const Action& a) {
    if ((a.verb != "type" && a.verb != "cell" && a.verb != "combo") || a.args.empty()) {
        return true;
    }
    const std::u16string& text = a.args.back();
    const size_t enter = text.find(u'\r');
    return enter == std::u16string::npos || enter + 1 == text.size();
}

bool IsSectionTable(ui::Form* form, const Action& a) {
    if (form == nullptr || form->Name() != kSectionWindow || a.verb != "click" || a.args.empty()) {
        return false;
    }
    try {
        auto* control = dynamic_cast<ui::Control*>(&ui::FindControl(*form, a.args[0]));
        return control != nullptr && control->Caption() == kSectionTableCaption;
    } catch (const ui::DriverError&) {
        return false;
    }
}

}  // namespace

bool IsStopMessage(const std::u16string& text) {
    return text.rfind(u"中止しました。（", 0) == 0 && text.find(u" 件中 ") != std::u16string::npos &&
           EndsWith(text, u" 件）");
}

bool IsLongActionQuestion(const std::u16string& text) {
    return EndsWith(text, u"かかります）。続けますか？");
}

void Watch::Performing(const Action& action) {
    actions_.push_back(action);
    ui::Form* form = ActiveFormOf(session_.App());
    Current c;
    c.key = ActionKey(form, action);
    c.typedAtHost = action.verb == "cad";
    c.oneAction = StartsOneAction(action);
    c.hostIdleBefore = session_.Cad().Running() && session_.Cad().Cad().IsIdle();
    if (IsSectionTable(form, action)) {
        c.skipWindow = kSectionWindow;
    }
    current_ = c;
}

void Watch::OnActionEvent(const platform::headless::TranscriptEvent& e) {
    if (!current_) {
        return;
    }
    if (e.kind == "message") {
        current_->stopped = current_->stopped || IsStopMessage(e.text);
        if (current_->oneAction && IsLongActionQuestion(e.text) &&
            e.json.find("\"answer\":\"No\"") != std::string::npos) {
            current_->declined = true;
        }
    } else if (current_->declined && (e.kind == "send" || e.kind == "post" || e.kind == "sheet")) {
        report_({"declined", current_->key + ": sends after its long-action question was answered No",
                 e.kind + " " + ToUtf8(e.text.substr(0, 200))});
    }
}

void Watch::JudgeAction() {
    if (!current_) {
        return;
    }
    const Current action = *current_;
    current_.reset();
    CheckCommandLine(action);
    CheckStop(action);
}

// The explorer's own typing at the host may leave a command unfinished on purpose;
// a tool's action that finds the command line idle leaves it idle.
void Watch::CheckCommandLine(const Current& action) {
    if (action.typedAtHost || !action.hostIdleBefore || !session_.Cad().Running()) {
        return;
    }
    const auto& host = session_.Cad().Cad();
    if (!host.IsIdle()) {
        const std::u16string line = host.CommandLineText();
        report_({"open", action.key + " | " + PromptOf(line), ToUtf8(line.substr(0, 300))});
    }
}

// The same session without the Esc that stopped this action (the last one pressed:
// each "escape after" replaces the one before) finishes the action; what the stopped
// action left must be what the finished one leaves.
void Watch::CheckStop(const Current& action) {
    if (!action.stopped || !replay_) {
        return;
    }
    auto escape = std::find_if(actions_.rbegin(), actions_.rend(), [](const Action& a) { return a.verb == "escape"; });
    if (escape == actions_.rend()) {
        return;
    }
    std::vector<Action> without(actions_.begin(), std::prev(escape.base()));
    without.insert(without.end(), escape.base(), actions_.end());
    const std::optional<Settled> finished = replay_(without, action.skipWindow);
    if (!finished) {
        return;
    }
    if (auto d = FirstDifference(Settle(session_, action.skipWindow), *finished)) {
        report_(
            {"stop", action.key + ": " + d->item, "after the stop: " + d->mine + "; without the Esc: " + d->theirs});
    }
}

}  // namespace monkey
