// "プロット" and the key rules of the placement edits "文字高=", "角度=", "離隔=".
#include "cadlink/connection.h"
#include "cadlink/history.h"
#include "cadlink/primitives.h"
#include "hataage/frm_hataage.h"
#include "hataage/placement.h"
#include "platform/conversion.h"
#include "ui/application.h"

namespace hataage {

namespace {

constexpr char16_t kPleaseEnter[] = u"を入力して下さい。";

// Carries out a key rule on the edit that received the key.
void Apply(KeyAction action, char16_t& key, ui::Edit& edit, ui::Control& next) {
    switch (action) {
        case KeyAction::Pass:
            return;
        case KeyAction::Drop:
            break;
        case KeyAction::Clear:
            edit.Clear();
            break;
        case KeyAction::FocusNext:
            next.SetFocus();
            break;
    }
    key = 0;
}

}  // namespace

void TfrmHataage::txtMojiKeyPress(char16_t& key) {
    Apply(HeightKey(txtMoji.Text(), key), key, txtMoji, txtKakudo);
}

void TfrmHataage::txtKakudoKeyPress(char16_t& key) {
    Apply(NumberKey(txtKakudo.Text(), key), key, txtKakudo, butPlot);
}

void TfrmHataage::txtRikakuKeyPress(char16_t& key) {
    Apply(NumberKey(txtRikaku.Text(), key), key, txtRikaku, butPlot);
}

// Height and angle go to the CAD as typed; only the offset is computed with. An
// offset that is no number ("-", ".") raises the conversion error before anything
// is sent, and so does a pick the user cancels. Without a running CAD the pick
// leaves the point at 0,0 and the send reaches nobody.
void TfrmHataage::butPlotClick() {
    if (txtMoji.Text().empty()) {
        App().MessageBox(u"文字高" + std::u16string(kPleaseEnter));
        return;
    }
    if (txtKakudo.Text().empty() || txtRikaku.Text().empty()) {
        App().MessageBox(u"角度または離隔" + std::u16string(kPleaseEnter));
        return;
    }
    const std::u16string height = txtMoji.Text();
    const std::u16string angle = txtKakudo.Text();
    const double offset = platform::StrToFloat(txtRikaku.Text());

    composedText_ = txtText.Text();
    if (composedText_.empty()) {
        return;
    }
    // A value the CAD cannot take is refused before anything is sent, and the
    // position again for the point picked.
    if (!Placeable(CheckPlacement(height, angle, offset))) {
        return;
    }
    cadlink::SetOsnapCoord(cad_);
    cad_.ActivateCad();
    double x = 0;
    double y = 0;
    cadlink::PickPoint(cad_, x, y);
    if (!Placeable(CheckPlacement(height, angle, offset, x, y))) {
        return;
    }
    cadlink::DrawingAction action(cad_);
    cad_.SendCadCommand(PlacementCommand(height, angle, x, y, offset, composedText_));
}

// The edit of the value named takes the focus, where the user corrects it.
bool TfrmHataage::Placeable(const cadlink::DrawableCheck& check) {
    if (check.Passed()) {
        return true;
    }
    App().MessageBox(check.Message());
    ui::Edit& edit = check.FailedInput() == u"文字高" ? txtMoji
                     : check.FailedInput() == u"角度" ? txtKakudo
                                                      : txtRikaku;
    if (edit.CanFocus()) {
        edit.SetFocus();
    }
    return false;
}

}  // namespace hataage
