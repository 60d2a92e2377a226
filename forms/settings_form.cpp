// TfrmSettings: the fixed design, the stored choices in the boxes, OK.
#include "forms/settings_form.h"

#include <algorithm>

#include "cadlink/send_options.h"
#include "ui/application.h"

namespace forms {

namespace {

// The design at 96 DPI: each box with its explanation below it, indented to the
// box's caption, and the two buttons at the bottom right. The explanations are laid
// out by hand in lines; the width leaves room for the longest in any font the
// system may give the form.
constexpr int kMargin = 12;
constexpr int kContentWidth = 440;
constexpr int kIndent = 18;
constexpr int kBoxHeight = 17;
constexpr int kLinePitch = 16;
constexpr int kBoxToText = 4;
constexpr int kTextToBox = 12;
constexpr int kTextToButtons = 16;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 8;

// The explanations' lines.
constexpr int kPaceToCadLines = 5;
constexpr int kUndoGroupLines = 3;

// The box at `top` and its explanation of `lines` lines below it; the top of what follows.
int PlaceOption(ui::CheckBox& box, ui::Label& text, int lines, int top) {
    box.SetBounds(kMargin, top, kContentWidth, kBoxHeight);
    text.SetAutoSize(false);
    const int textTop = top + kBoxHeight + kBoxToText;
    text.SetBounds(kMargin + kIndent, textTop, kContentWidth - kIndent, lines * kLinePitch);
    return textTop + lines * kLinePitch;
}

}  // namespace

TfrmSettings::TfrmSettings(ui::Application& app) : Form(app, u"frmSettings") {
    Design();
    OnShow = [this] { FormShow(); };
    btnOK.OnClick = [this] { btnOKClick(); };
}

void TfrmSettings::Design() {
    SetCaption(u"設定");
    // Over the tools' windows, which stay on top of the CAD.
    SetStayOnTop(true);
    chkPaceToCad.SetCaption(u"CAD の応答に合わせて送る");
    lblPaceToCad.SetCaption(
        u"コマンドを 1 つ送るたびに、CAD のコマンドラインが「コマンド: 」に\n"
        u"戻るまで待ってから次を送ります。\n"
        u"CAD のテキスト ウィンドウ（コマンドライン）が要ります。見つからない\n"
        u"ときは、これまでどおり決まった時間だけ待って送ります。\n"
        u"CAD が 10 秒応答しないときは、メッセージを出して止まります。");
    chkUndoGroup.SetCaption(u"作図を 1 回の「元に戻す」で取り消せるようにする");
    lblUndoGroup.SetCaption(
        u"作図のたびに、その前後に UNDO の「開始」と「終了」を送ります。\n"
        u"CAD で U（元に戻す）を 1 回行うと、その作図全体が取り消されます。\n"
        u"CAD の UNDO の「コントロール」が「すべて」（既定）のときに働きます。");
    btnOK.SetCaption(u"OK");
    btnOK.SetDefault(true);
    btnCancel.SetCaption(u"キャンセル");
    btnCancel.SetCancel(true);
    btnCancel.SetModalResult(ui::mrCancel);

    int top = PlaceOption(chkPaceToCad, lblPaceToCad, kPaceToCadLines, kMargin);
    top = PlaceOption(chkUndoGroup, lblUndoGroup, kUndoGroupLines, top + kTextToBox);
    const int buttonsTop = top + kTextToButtons;
    const int right = kMargin + kContentWidth;
    btnCancel.SetBounds(right - kButtonWidth, buttonsTop, kButtonWidth, kButtonHeight);
    btnOK.SetBounds(right - 2 * kButtonWidth - kButtonGap, buttonsTop, kButtonWidth, kButtonHeight);
    SetClientWidth(kContentWidth + 2 * kMargin);
    SetClientHeight(buttonsTop + kButtonHeight + kMargin);

    // In the middle of the window it was opened from, never beyond the screen's top or left edge.
    if (const ui::Form* owner = App().ActiveForm(); owner != nullptr) {
        SetLeft(std::max(0, owner->Left() + (owner->Width() - Width()) / 2));
        SetTop(std::max(0, owner->Top() + (owner->Height() - Height()) / 2));
    }
}

void TfrmSettings::FormShow() {
    const cadlink::SendOptions options = cadlink::ReadSendOptions(App().Services().profile);
    chkPaceToCad.SetChecked(options.paceToCad);
    chkUndoGroup.SetChecked(options.undoGroup);
    chkPaceToCad.SetFocus();
}

// Stored first: a file that cannot be written keeps the window open with the choices.
void TfrmSettings::btnOKClick() {
    cadlink::WriteSendOptions(App().Services().profile, {chkPaceToCad.Checked(), chkUndoGroup.Checked()});
    SetModalResult(ui::mrOk);
}

bool ShowSettingsWindow(ui::Application& app) {
    TfrmSettings form(app);
    form.Create();
    return form.ShowModal() == ui::mrOk;
}

}  // namespace forms
