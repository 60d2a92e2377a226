// TfrmRegist, "文字登録画面": seven edits for the user's own words, which "登録"
// puts on the last palette row of the flag-label window and into the settings file.
// Created hidden at start-up and shown by the palette's "登録" button.
#pragma once
#include <array>
#include <memory>

#include "ui/button.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/label.h"

namespace hataage {

class TfrmHataage;

class TfrmRegist : public ui::Form {
  public:
    // `palette` must outlive the form.
    TfrmRegist(ui::Application& app, TfrmHataage& palette);

    // txtRegist1 … txtRegist7.
    [[nodiscard]] ui::Edit& RegistEdit(int slot) const;

    ui::Button butReg{*this, u"butReg"};
    ui::Button butClose{*this, u"butClose"};

  private:
    void FormCreate();
    void FormCloseQuery(bool& canClose);
    void butRegClick();
    void butCloseClick();

    TfrmHataage& frmHataage_;
    // Captions "文字登録（１）" … and the edits beside them, slot 1 at index 0.
    std::array<std::unique_ptr<ui::Label>, 7> captions_;
    std::array<std::unique_ptr<ui::Edit>, 7> txtRegist_;
};

}  // namespace hataage
