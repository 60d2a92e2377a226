// TfrmHataage, the palette window of KndrHataage2025: a click on a word appends it
// to the text in txtText, "プロット" places the text at a point picked in the CAD,
// "登録" opens the registered-words window.
//
//   frm_hataage.cpp         creation, closing, composition, "消去", Ctrl+Z restore
//   frm_hataage_plot.cpp    the placement edits' keys and "プロット"
//   frm_hataage_layout.cpp  FormResize and Set_lbl116_lbl122
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "cadlink/connection.h"
#include "cadlink/drawable.h"
#include "forms/settings_menu.h"
#include "ui/button.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/label.h"

namespace hataage {

class TfrmRegist;

// The application's title: the caption of its message boxes.
inline constexpr char16_t kApplicationTitle[] = u"KNDR旗揚げ2023";

class TfrmHataage : public ui::Form {
  public:
    explicit TfrmHataage(ui::Application& app);

    // The registered-words window that "登録" shows.
    void SetRegistForm(TfrmRegist& regist) { frmRegist_ = &regist; }

    // Palette label N, 1 … 122 (WordLabels).
    [[nodiscard]] ui::Label& WordLabel(int index) const;
    // Chains labels 117 … 122 behind label 116 with gaps of 10 pixels.
    void Set_lbl116_lbl122();

    [[nodiscard]] int CurrentIndex() const { return currentIndex_; }
    [[nodiscard]] int PreviousIndex() const { return previousIndex_; }
    [[nodiscard]] bool Highlighted() const { return highlight_; }
    [[nodiscard]] const std::u16string& ComposedText() const { return composedText_; }
    [[nodiscard]] const std::u16string& ClearedText() const { return clearedText_; }

    ui::Label Label11{*this, u"Label11"};
    ui::Label Label12{*this, u"Label12"};
    ui::Label Label13{*this, u"Label13"};
    ui::Edit txtText{*this, u"txtText"};
    ui::Label Label1{*this, u"Label1"};
    ui::Edit txtMoji{*this, u"txtMoji"};
    ui::Label Label2{*this, u"Label2"};
    ui::Edit txtKakudo{*this, u"txtKakudo"};
    ui::Label Label3{*this, u"Label3"};
    ui::Edit txtRikaku{*this, u"txtRikaku"};
    ui::Button butPlot{*this, u"butPlot"};
    ui::Button butClear{*this, u"butClear"};
    ui::Button Quit{*this, u"Quit"};
    ui::Button butRegist{*this, u"butRegist"};
    forms::SettingsSystemMenu SettingsMenu{*this};

  private:
    void BuildControls();

    void FormCreate();
    void FormResize();
    void FormCloseQuery(bool& canClose);
    void lblClick(int index);
    void lblColor_Red();
    void butClearClick();
    void txtTextKeyPress(char16_t& key);
    void QuitClick();
    void butRegistClick();
    void butPlotClick();
    // False, with the message and the focus on the edit named, when the check failed.
    bool Placeable(const cadlink::DrawableCheck& check);
    void txtMojiKeyPress(char16_t& key);
    void txtKakudoKeyPress(char16_t& key);
    void txtRikakuKeyPress(char16_t& key);

    cadlink::CadLink cad_;
    TfrmRegist* frmRegist_ = nullptr;
    // Index 0 stays empty so that label N is WordLabels[N].
    std::vector<std::unique_ptr<ui::Label>> WordLabels;

    int currentIndex_ = 0;
    int previousIndex_ = 0;
    bool highlight_ = false;
    std::u16string composedText_;
    std::u16string clearedText_;
};

}  // namespace hataage
