// The number edits of both pages: which keys they take, and the scroll bars that
// step the digits edits and "NO".
#include "platform/conversion.h"
#include "sansya/frm_sansya.h"
#include "ui/types.h"

namespace sansya {

namespace {

std::u16string IntText(int n) {
    std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
}

}  // namespace

// Digits and Backspace pass, every other key is dropped. Enter is taken by the
// edit: a lone "0" is cleared (no number may be 0), any other value moves on.
void TfrmSansya::NumberKeyPress(ui::Edit& edit, ui::Control* next, char16_t& key) {
    if (key == ui::kKeyBackspace) {
        return;
    }
    if (key == ui::kKeyEnter) {
        key = 0;
        if (edit.Text().empty()) {
            return;
        }
        if (edit.Text() == u"0") {
            edit.Clear();
        } else if (next != nullptr && next != &edit && next->CanFocus()) {
            next->SetFocus();
        }
        return;
    }
    if (key < u'0' || key > u'9') {
        key = 0;
    }
}

// The scroll bar keeps its position within 1 … 100; when the position moves, the
// edit shows it, so a value typed beyond the range comes back as 1 or 100.
void TfrmSansya::EditToScrollBar(ui::Edit& edit, ui::ScrollBar& bar) {
    bar.SetPosition(platform::StrToInt(edit.Text()));
}

// The same number is not written again, so the caret stays where the user types.
void TfrmSansya::ScrollBarToEdit(ui::ScrollBar& bar, ui::Edit& edit) {
    std::u16string text = IntText(bar.Position());
    if (text != edit.Text()) {
        edit.SetText(text);
    }
}

}  // namespace sansya
