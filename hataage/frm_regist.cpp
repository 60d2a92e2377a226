#include "hataage/frm_regist.h"

#include <stdexcept>
#include <string>

#include "cadlink/window_settings.h"
#include "hataage/frm_hataage.h"
#include "hataage/palette.h"
#include "ui/application.h"

namespace hataage {

namespace {

constexpr char16_t kFullWidthDigits[] = u"１２３４５６７";

// The fixed design of the small window: a caption and an edit per row, the two
// buttons below.
constexpr int kCaptionLeft = 16;
constexpr int kEditLeft = 112;
constexpr int kEditWidth = 186;
constexpr int kEditHeight = 21;
constexpr int kFirstRowTop = 16;
constexpr int kRowPitch = 32;
constexpr int kButtonTop = kFirstRowTop + 7 * kRowPitch + 12;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;

std::u16string Numbered(const char16_t* prefix, int slot) {
    std::string digits = std::to_string(slot);
    return prefix + std::u16string(digits.begin(), digits.end());
}

}  // namespace

TfrmRegist::TfrmRegist(ui::Application& app, TfrmHataage& palette) : Form(app, u"frmRegist"), frmHataage_(palette) {
    SetCaption(u"文字登録画面");
    SetFontName(u"ＭＳ Ｐゴシック");
    SetFontSize(12);
    SetBounds(0, 0, 338, 366);
    for (int slot = 1; slot <= kRegisteredWordCount; ++slot) {
        const size_t i = static_cast<size_t>(slot - 1);
        const int top = kFirstRowTop + static_cast<int>(i) * kRowPitch;
        captions_[i] = std::make_unique<ui::Label>(*this, Numbered(u"Label", slot));
        captions_[i]->SetCaption(u"文字登録（" + std::u16string(1, kFullWidthDigits[i]) + u"）");
        captions_[i]->SetLeft(kCaptionLeft);
        captions_[i]->SetTop(top + 4);
        txtRegist_[i] = std::make_unique<ui::Edit>(*this, Numbered(u"txtRegist", slot));
        txtRegist_[i]->SetBounds(kEditLeft, top, kEditWidth, kEditHeight);
    }
    butReg.SetCaption(u"登録");
    butReg.SetBounds(kEditLeft, kButtonTop, kButtonWidth, kButtonHeight);
    butClose.SetCaption(u"閉じる");
    butClose.SetBounds(kEditLeft + kButtonWidth + 24, kButtonTop, kButtonWidth, kButtonHeight);
    // The buttons come after the edits in the tab order (each moved to the end).
    butReg.SetTabOrder(kRegisteredWordCount + 1);
    butClose.SetTabOrder(kRegisteredWordCount + 1);

    OnCreate = [this] { FormCreate(); };
    OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    butReg.OnClick = [this] { butRegClick(); };
    butClose.OnClick = [this] { butCloseClick(); };
}

ui::Edit& TfrmRegist::RegistEdit(int slot) const {
    if (slot < 1 || slot > kRegisteredWordCount) {
        throw std::out_of_range("no registered-word edit with this number");
    }
    return *txtRegist_[static_cast<size_t>(slot - 1)];
}

void TfrmRegist::FormCreate() {
    cadlink::RegisteredWordsWindowSettings settings =
        cadlink::RegisteredWordsWindowSettings::Load(App().Services().profile);
    SetBounds(settings.window.left, settings.window.top, settings.window.width, settings.window.height);
    SetStayOnTop(true);
}

// The window is only hidden; the words stay as registered.
void TfrmRegist::FormCloseQuery(bool& canClose) {
    cadlink::RegisteredWordsWindowSettings settings;
    settings.window = {Top(), Left(), Height(), Width()};
    settings.Save(App().Services().profile);
    canClose = true;
}

// Any text is a word, blanks included; an empty edit takes the word off the
// palette. The words are written at every click, changed or not.
void TfrmRegist::butRegClick() {
    cadlink::RegisteredWords words;
    for (int slot = 1; slot <= kRegisteredWordCount; ++slot) {
        const std::u16string& text = RegistEdit(slot).Text();
        ui::Label& label = frmHataage_.WordLabel(kBlankLabel + slot);
        label.SetVisible(true);
        label.SetCaption(text);
        if (text.empty()) {
            label.SetVisible(false);
        }
        words.words[static_cast<size_t>(slot - 1)] = label.Caption();
    }
    frmHataage_.Set_lbl116_lbl122();
    words.Save(App().Services().profile);
}

void TfrmRegist::butCloseClick() {
    Close();
}

}  // namespace hataage
