// TfrmSettings, 「設定」: how the tool sends its drawings to the CAD, the same in the
// four tools (cadlink/send_options.h). The boxes open with the stored choices; OK
// (or Enter) stores both, キャンセル (or Esc) and the close box store nothing.
#pragma once

#include "ui/button.h"
#include "ui/check.h"
#include "ui/form.h"
#include "ui/label.h"

namespace forms {

class TfrmSettings : public ui::Form {
  public:
    explicit TfrmSettings(ui::Application& app);

    ui::CheckBox chkPaceToCad{*this, u"chkPaceToCad"};
    ui::Label lblPaceToCad{*this, u"lblPaceToCad"};
    ui::CheckBox chkUndoGroup{*this, u"chkUndoGroup"};
    ui::Label lblUndoGroup{*this, u"lblUndoGroup"};
    ui::Button btnOK{*this, u"btnOK"};
    ui::Button btnCancel{*this, u"btnCancel"};

  private:
    void Design();
    void FormShow();
    void btnOKClick();
};

// Opens the window over the form in front and waits until it closes; true when the
// user chose OK (the choices are stored then).
bool ShowSettingsWindow(ui::Application& app);

}  // namespace forms
