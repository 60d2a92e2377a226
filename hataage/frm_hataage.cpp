#include "hataage/frm_hataage.h"

#include <stdexcept>
#include <string>

#include "cadlink/window_settings.h"
#include "hataage/frm_regist.h"
#include "hataage/palette.h"
#include "ui/application.h"

namespace hataage {

namespace {

constexpr char16_t kCtrlZ = 26;

// The separators are a row of dashes wider than any window; the label clips them.
const std::u16string kDashes(120, u'-');

std::u16string LabelName(int index) {
    std::string digits = std::to_string(index);
    return u"lbl" + std::u16string(digits.begin(), digits.end());
}

}  // namespace

TfrmHataage::TfrmHataage(ui::Application& app) : Form(app, u"frmHataage"), cad_(app.Services(), kApplicationTitle) {
    BuildControls();
    OnCreate = [this] { FormCreate(); };
    OnResize = [this] { FormResize(); };
    OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    butClear.OnClick = [this] { butClearClick(); };
    txtText.OnKeyPress = [this](char16_t& key) { txtTextKeyPress(key); };
    Quit.OnClick = [this] { QuitClick(); };
    butRegist.OnClick = [this] { butRegistClick(); };
    butPlot.OnClick = [this] { butPlotClick(); };
    txtMoji.OnKeyPress = [this](char16_t& key) { txtMojiKeyPress(key); };
    txtKakudo.OnKeyPress = [this](char16_t& key) { txtKakudoKeyPress(key); };
    txtRikaku.OnKeyPress = [this](char16_t& key) { txtRikakuKeyPress(key); };
}

// What the form designer would have set: captions, colours, fonts and sizes
// that the layout does not touch.
void TfrmHataage::BuildControls() {
    SetCaption(u"旗揚げ2025");
    SetStayOnTop(true);
    SetFontName(u"ＭＳ Ｐゴシック");
    SetFontSize(12);
    SetBounds(0, 0, 534, 372);

    WordLabels.resize(kWordLabelCount + 1);
    for (int n = 1; n <= kWordLabelCount; ++n) {
        auto label = std::make_unique<ui::Label>(*this, LabelName(n));
        label->SetCaption(n < kFirstRegisteredLabel ? std::u16string(FixedWord(n))
                                                    : UnregisteredCaption(n - kFirstRegisteredLabel + 1));
        label->SetFontColor(ui::clBlue);
        label->SetCursor(ui::crHandPoint);
        label->OnClick = [this, n] { lblClick(n); };
        WordLabels[static_cast<size_t>(n)] = std::move(label);
    }
    for (ui::Label* separator : {&Label11, &Label12, &Label13}) {
        separator->SetAutoSize(false);
        separator->SetCaption(kDashes);
        separator->SetFontColor(ui::clGray);
        separator->SetEnabled(false);
        separator->SetBounds(0, 0, 523, 12);
    }

    txtText.SetFontSize(13);
    txtText.SetAutoSelect(false);
    Label1.SetCaption(u"文字高=");
    Label2.SetCaption(u"角度=");
    Label3.SetCaption(u"離隔=");
    butPlot.SetCaption(u"プロット");
    butClear.SetCaption(u"消去");
    Quit.SetCaption(u"終了");
    butRegist.SetCaption(u"登録");
    butRegist.SetHint(u"単語を登録できます。");
}

ui::Label& TfrmHataage::WordLabel(int index) const {
    if (index < 1 || index > kWordLabelCount) {
        throw std::out_of_range("no palette label with this index");
    }
    return *WordLabels[static_cast<size_t>(index)];
}

// The window comes back where the user left it, with the last placement values.
// The palette exists from construction on, so the registered words can be shown
// right after the layout.
void TfrmHataage::FormCreate() {
    platform::Profile& profile = App().Services().profile;
    cadlink::FlagToolSettings settings = cadlink::FlagToolSettings::Load(profile);
    SetBounds(settings.window.left, settings.window.top, settings.window.width, settings.window.height);
    FormResize();
    txtMoji.SetText(settings.strH);
    txtKakudo.SetText(settings.angle);
    txtRikaku.SetText(settings.strR);

    cad_.CheckCadRunning();  // the window opens whether or not the CAD runs

    composedText_.clear();
    currentIndex_ = 0;
    previousIndex_ = 0;
    highlight_ = false;

    cadlink::RegisteredWords words = cadlink::RegisteredWords::Load(profile);
    for (int slot = 1; slot <= kRegisteredWordCount; ++slot) {
        WordLabel(kBlankLabel + slot).SetCaption(words.words[static_cast<size_t>(slot - 1)]);
    }
    Set_lbl116_lbl122();
}

void TfrmHataage::FormCloseQuery(bool& canClose) {
    cadlink::FlagToolSettings settings;
    settings.window = {Top(), Left(), Height(), Width()};
    settings.strH = txtMoji.Text();
    settings.angle = txtKakudo.Text();
    settings.strR = txtRikaku.Text();
    settings.Save(App().Services().profile);
    canClose = true;
}

void TfrmHataage::lblClick(int index) {
    currentIndex_ = index;
    lblColor_Red();
    previousIndex_ = index;
}

// The word clicked last is red, every other blue. The word is appended to what the
// edit holds now, so hand edits between clicks are kept.
void TfrmHataage::lblColor_Red() {
    if (!highlight_) {
        WordLabel(currentIndex_).SetFontColor(ui::clRed);
        highlight_ = true;
    } else {
        if (previousIndex_ > 0) {
            WordLabel(previousIndex_).SetFontColor(ui::clBlue);
        }
        WordLabel(currentIndex_).SetFontColor(ui::clRed);
    }
    std::u16string word = WordOfLabel(currentIndex_, WordLabel(currentIndex_).Caption());
    composedText_ = txtText.Text() + word;
    txtText.SetText(composedText_);
    txtText.SetSelStart(static_cast<int>(composedText_.size()));
}

// The text removed is kept for Ctrl+Z; clearing an empty edit keeps the last one.
void TfrmHataage::butClearClick() {
    if (previousIndex_ > 0) {
        WordLabel(previousIndex_).SetFontColor(ui::clBlue);
    }
    currentIndex_ = 0;
    previousIndex_ = 0;
    highlight_ = false;
    if (!txtText.Text().empty()) {
        clearedText_ = txtText.Text();
    }
    txtText.Clear();
    txtText.SetFocus();
}

// Ctrl+Z in the empty edit brings back what "消去" removed. The key goes on to the
// edit, which inserts no control character.
void TfrmHataage::txtTextKeyPress(char16_t& key) {
    if (key == kCtrlZ && txtText.Text().empty()) {
        txtText.SetText(clearedText_);
    }
}

void TfrmHataage::QuitClick() {
    Close();
}

// Not modal: the palette stays usable while words are registered.
void TfrmHataage::butRegistClick() {
    if (frmRegist_ == nullptr) {
        return;
    }
    for (int slot = 1; slot <= kRegisteredWordCount; ++slot) {
        frmRegist_->RegistEdit(slot).SetText(WordLabel(kBlankLabel + slot).Caption());
    }
    frmRegist_->Show();
}

}  // namespace hataage
