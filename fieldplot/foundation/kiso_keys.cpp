// TfrmKiso: the key rules of the fifteen boxes. Digits and Backspace always pass,
// one decimal point, and a minus sign only as the first character of box 1; Enter
// is swallowed and moves on.
#include "fieldplot/foundation/kiso_form.h"
#include "platform/conversion.h"
#include "ui/types.h"

namespace fieldplot {

namespace {

bool Passes(const std::u16string& text, int box, char16_t key) {
    if (key == ui::kKeyBackspace || (key >= u'0' && key <= u'9')) {
        return true;
    }
    if (key == u'.') {
        return text.find(u'.') == std::u16string::npos;
    }
    return key == u'-' && box == 1 && text.empty();
}

}  // namespace

void TfrmKiso::EditKeyPress(int box, char16_t& key) {
    ui::Edit& edit = Box(box);
    if (key != ui::kKeyEnter) {
        if (!Passes(edit.Text(), box, key)) {
            key = 0;
        }
        return;
    }
    key = 0;
    if (edit.Text().empty()) {
        return;
    }
    const auto leg = static_cast<size_t>(CurrentLeg);
    switch (box) {
        case 1:
            if (Page == 3) {
                cmdNext.SetFocus();
                return;
            }
            if (Page == 2) {
                Entered[0] = true;
            }
            Edit2.SetFocus();
            return;
        case 2:
            if (Page == 2) {
                KatatsugiEntered[leg] = true;
            }
            Edit3.SetFocus();
            return;
        case 3:
            if (Page == 1) {
                cmdNext.SetFocus();
                return;
            }
            PostTsugiEntered[leg] = true;
            Edit4.SetFocus();
            return;
        default:
            break;
    }
    // A dimension of 0 is refused here (片継 and ポスト継 may be 0), "0.0" and
    // "0.000" as much as "0": the number counts, not its text.
    if (double value = 1; platform::TryStrToFloat(edit.Text(), value) && value == 0) {
        edit.SetText(u"");
        return;
    }
    Entered[static_cast<size_t>(box - 1)] = true;
    if (box < TypeBoxes()) {
        Box(box + 1).SetFocus();
    } else if (CurrentLeg < kLegCount) {
        ChangeLeg(CurrentLeg + 1);
    } else {
        cmdNext.SetFocus();
    }
}

}  // namespace fieldplot
