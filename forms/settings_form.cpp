// TfrmSettings: the design, the stored choices in the boxes, OK.
#include "forms/settings_form.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "cadlink/send_options.h"
#include "ui/application.h"
#include "ui/font.h"

namespace forms {

namespace {

// The design at 96 DPI: each box with its explanation below it, indented to the
// box's caption, and the two buttons at the bottom right. The explanations are broken
// into lines by hand; the window is as wide as the widest line or caption in the
// form's font, with room to spare for the rounding of a larger display scale.
constexpr int kMargin = 12;
constexpr int kIndent = 18;  // the box and the gap before its caption
constexpr int kSpare = 16;
constexpr int kBoxHeight = 17;
constexpr int kBoxToText = 2;
constexpr int kTextSpare = 2;
constexpr int kTextToBox = 12;
constexpr int kTextToButtons = 16;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 8;

std::vector<std::u16string_view> Lines(std::u16string_view text) {
    std::vector<std::u16string_view> lines;
    size_t start = 0;
    for (size_t end; (end = text.find(u'\n', start)) != std::u16string_view::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

int WidestLine(const ui::TextMetrics& metrics, const ui::Control& control) {
    int widest = 0;
    for (std::u16string_view line : Lines(control.Caption())) {
        widest = std::max(widest, metrics.TextWidth(control.Font(), line));
    }
    return widest;
}

// The box at `top` and its explanation below it; the top of what follows.
int PlaceOption(ui::CheckBox& box, ui::Label& text, const ui::TextMetrics& metrics, int width, int top) {
    box.SetBounds(kMargin, top, width, kBoxHeight);
    text.SetAutoSize(false);
    const int textTop = top + kBoxHeight + kBoxToText;
    const int lines = static_cast<int>(Lines(text.Caption()).size());
    const int height = lines * metrics.TextHeight(text.Font()) + kTextSpare;
    text.SetBounds(kMargin + kIndent, textTop, width - kIndent, height);
    return textTop + height;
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

    const ui::TextMetrics& metrics = App().Metrics();
    const int width =
        std::max({kIndent + WidestLine(metrics, chkPaceToCad), kIndent + WidestLine(metrics, chkUndoGroup),
                  kIndent + WidestLine(metrics, lblPaceToCad), kIndent + WidestLine(metrics, lblUndoGroup),
                  2 * kButtonWidth + kButtonGap}) +
        kSpare;
    int top = PlaceOption(chkPaceToCad, lblPaceToCad, metrics, width, kMargin);
    top = PlaceOption(chkUndoGroup, lblUndoGroup, metrics, width, top + kTextToBox);
    const int buttonsTop = top + kTextToButtons;
    const int right = kMargin + width;
    btnCancel.SetBounds(right - kButtonWidth, buttonsTop, kButtonWidth, kButtonHeight);
    btnOK.SetBounds(right - 2 * kButtonWidth - kButtonGap, buttonsTop, kButtonWidth, kButtonHeight);
    SetClientWidth(width + 2 * kMargin);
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
