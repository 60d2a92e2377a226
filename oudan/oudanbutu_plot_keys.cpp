// The number boxes let through only what their number can hold, and Enter moves
// on to the next box (or clears a lone "0"); the Enter itself is never inserted.
#include "oudan/oudanbutu_plot.h"

namespace oudan {

namespace {

bool IsDigit(char16_t key) {
    return key >= u'0' && key <= u'9';
}

// Enter: a box holding something other than "0" hands the focus on; an empty box
// or one holding "0" is cleared.
void EnterMovesOn(ui::Edit& box, ui::Control& next) {
    if (!box.Text().empty() && box.Text() != u"0") {
        next.SetFocus();
    } else {
        box.Clear();
    }
}

}  // namespace

// 縮尺: a whole number.
void TOudanbutuPlot::ScaleHKeyPress(char16_t& key) {
    if (key == ui::kKeyEnter) {
        if (ScaleH.Text() == u"0") {
            ScaleH.Clear();
        } else if (!ScaleH.Text().empty()) {
            Takasa.SetFocus();
        }
        key = 0;
    } else if (!IsDigit(key) && key != ui::kKeyBackspace) {
        key = 0;
    }
}

// 高さ: metres with one decimal point, negative when the "-" comes first.
void TOudanbutuPlot::TakasaKeyPress(char16_t& key) {
    if (key == ui::kKeyEnter) {
        EnterMovesOn(Takasa, butPlot);
        key = 0;
    } else if (key == u'.') {
        if (Takasa.Text().find(u'.') != std::u16string::npos) {
            key = 0;
        }
    } else if (key == u'-') {
        if (!Takasa.Text().empty()) {
            key = 0;
        }
    } else if (!IsDigit(key) && key != ui::kKeyBackspace) {
        key = 0;
    }
}

// アンテナの高さ: metres with one decimal point.
void TOudanbutuPlot::AntenaKeyPress(char16_t& key) {
    if (key == ui::kKeyEnter) {
        EnterMovesOn(Antena, Takasa);
        key = 0;
    } else if (key == u'.') {
        if (Antena.Text().find(u'.') != std::u16string::npos) {
            key = 0;
        }
    } else if (!IsDigit(key) && key != ui::kKeyBackspace) {
        key = 0;
    }
}

}  // namespace oudan
