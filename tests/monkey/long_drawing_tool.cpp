/*
 * Builds the "LongDrawing" tool: a registry entry whose factory titles the application and shows
 * one TfrmLong form set up from a LongDrawingWindow. The form's controls send host commands
 * through its own CadLink. The draw action marks each point send as a unit of a CommandPlan and
 * the colour reset as its closing steps. It then hands the plan to cadlink::PlayLong, which can
 * ask through a Yes/No box and report a stop or a decline. The chosen Flaw decides how the colour
 * reset and the button's state deviate after a stop or a No.
 */
#include "tests/monkey/long_drawing_tool.h"

#include "cadlink/command_plan.h"
#include "cadlink/connection.h"
#include "cadlink/long_action.h"
#include "cadlink/primitives.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/edit.h"
#include "ui/form.h"

namespace monkey_test {

namespace {

// Together these pause 20 × 20000 ms = 400 s on the link's clock over one drawing.
constexpr int kPoints = 20;
constexpr int kPointPauseMs = 20000;

// Widens each character of std::to_string, which is valid because that gives only ASCII digits and
// '-'. For example, 12 gives u"12".
std::u16string Whole(int n) {
    const std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
}

class TfrmLong : public ui::Form {
  public:
    TfrmLong(ui::Application& app, const LongDrawingWindow& window)
        : Form(app, window.name), flaw_(window.flaw), cad_(app.Services(), u"LongDrawing") {
        SetCaption(u"長い作図");
        cmdDraw.SetCaption(window.drawCaption);
        cmdOpen.SetCaption(u"開いたまま");
        cmdClosed.SetCaption(u"線");
        cmdDraw.OnClick = [this] { cmdDrawClick(); };
        cmdOpen.OnClick = [this] { cad_.SendCadCommand(u"_PLINE\r0,0\r10,0\r", cadlink::CommandState::Open); };
        cmdClosed.OnClick = [this] { cad_.SendCadCommand(u"_LINE\r0,0\r10,0\r\r"); };
        // Enter is set to 0 so the edit takes no line break, then it draws as cmdDraw does; other
        // keys pass unchanged.
        edtDraw.OnKeyPress = [this](char16_t& key) {
            if (key == u'\r') {
                key = 0;
                cmdDrawClick();
            }
        };
        cmdFile.SetCaption(u"開く");
        cmdFile.OnClick = [this] {
            platform::FileDialogRequest request;
            request.filter = u"simファイル(*.sim)|*.sim";
            if (auto chosen = App().Services().dialogs.OpenFile(request)) {
                edtFile.SetText(chosen->path);
            }
        };
    }

    ui::Button cmdDraw{*this, u"cmdDraw"};
    ui::Button cmdOpen{*this, u"cmdOpen"};
    ui::Button cmdClosed{*this, u"cmdClosed"};
    ui::Button cmdFile{*this, u"cmdFile"};
    ui::Edit edtFile{*this, u"edtFile"};
    ui::Edit edtDraw{*this, u"edtDraw"};

  private:
    void cmdDrawClick() {
        cadlink::CommandPlan plan(cad_);
        cadlink::SetCurrentColor(cad_, u"red");
        for (int k = 0; k < kPoints; ++k) {
            plan.Unit();
            cad_.SendCadCommand(u"_POINT\r" + Whole(k) + u",0\r");
            cad_.Clock().Sleep(kPointPauseMs);
        }
        // Under KeepsColourAfterStop no closing steps are marked, so the reset to BYLAYER is sent
        // only after play, and only when not stopped.
        if (flaw_ != Flaw::KeepsColourAfterStop) {
            plan.Closing();
            cadlink::SetCurrentColor(cad_, u"BYLAYER");
        }
        cadlink::LongActionWindow window;
        // Only a Yes answer counts as agreeing to the question.
        window.ask = [this](const std::u16string& question) {
            return App().MessageBox(question, u"確認", platform::MessageButtons::YesNo,
                                    platform::MessageIcon::Question) == platform::MessageAnswer::Yes;
        };
        const cadlink::LongPlay played = cadlink::PlayLong(plan, u"点を 20 点作図します", window);
        // A declined drawing sends nothing more unless the flaw is SendsAfterNo.
        if (played.declined) {
            if (flaw_ == Flaw::SendsAfterNo) {
                cadlink::SetCurrentColor(cad_, u"BYLAYER");
            }
            return;
        }
        if (flaw_ == Flaw::KeepsColourAfterStop && !played.stopped) {
            cadlink::SetCurrentColor(cad_, u"BYLAYER");
        }
        if (played.stopped) {
            if (flaw_ == Flaw::DisablesItselfAfterStop) {
                cmdDraw.SetEnabled(false);
            }
            App().MessageBox(played.stopMessage);
        }
    }

    Flaw flaw_;
    cadlink::CadLink cad_;
};

}  // namespace

// `window` is captured by value, so the entry stays usable after the caller's LongDrawingWindow is
// gone; each launch makes a new form.
play::ToolRegistry LongDrawingTool(const LongDrawingWindow& window) {
    return {{"LongDrawing", [window](ui::Application& app) {
                 app.SetTitle(u"LongDrawing");
                 app.CreateForm<TfrmLong>(app, window).Show();
             }}};
}

}  // namespace monkey_test
