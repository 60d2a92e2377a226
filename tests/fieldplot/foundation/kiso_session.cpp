/*
 * Builds a foundation-window session on top of the main session. The constructor hooks the window
 * opener into the main form and replaces the modal pump. Each pump turn runs at most one queued
 * step on the active TfrmKiso. The static helpers type texts into the numbered boxes with Enter
 * after each.
 */
#include "kiso_session.h"

#include "ui/driver.h"

namespace foundation_test {

KisoSession::KisoSession(bool cadRunning, const std::string& settings) : MainSession(cadRunning, settings) {
    form.AttachFoundationWindow(fieldplot::FoundationWindowOpener(app, session, form));
    // The step is popped before the active form is checked, so a step taken while no TfrmKiso is
    // active is consumed without running, and the pump returns false.
    app.ModalPump = [this] {
        if (steps.empty()) {
            return false;
        }
        Step step = std::move(steps.front());
        steps.pop_front();
        auto* form = dynamic_cast<fieldplot::TfrmKiso*>(app.ActiveForm());
        if (form == nullptr) {
            return false;
        }
        step(*form);
        return true;
    };
}

void KisoSession::Open(std::u16string_view menuItem) {
    ui::Menu(form, menuItem);
}

void KisoSession::EnterBoxes(fieldplot::TfrmKiso& f, const std::vector<std::u16string>& texts) {
    for (size_t i = 0; i < texts.size(); ++i) {
        // Boxes count from 1, so texts[0] goes to Box(1).
        ui::Type(f.Box(static_cast<int>(i) + 1), texts[i] + u"\r");
    }
}

void KisoSession::TowerPage(fieldplot::TfrmKiso& f) {
    EnterBoxes(f, {u"4", u"8", u"20"});
    ui::Click(f.cmdNext);
}

// Leg a typed; legs b, c and d take it over by Enter in every box.
void KisoSession::PadLegs(fieldplot::TfrmKiso& f) {
    EnterBoxes(f, {u"0", u"0", u"0", u"0.4", u"0.6", u"3", u"0.5", u"2", u"1", u"0.5"});
    // Legs 2 to 4 are b, c and d; each gets Enter alone in all ten boxes.
    for (int leg = 2; leg <= 4; ++leg) {
        for (int box = 1; box <= 10; ++box) {
            ui::Type(f.Box(box), u"\r");
        }
    }
}

// Returns the texts of the "send" events in hp's transcript.
std::vector<std::u16string> KisoSession::Sends() const {
    return hp.transcript.Texts("send");
}

}  // namespace foundation_test
