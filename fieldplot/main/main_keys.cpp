// TfrmMain: Enter in the four boxes. Only Enter is handled, and it is swallowed;
// Enter in an empty box does nothing.
#include "fieldplot/main/main_form.h"
#include "ui/application.h"

namespace fieldplot {

namespace {

// True when the key was Enter in a box that holds text; the key is swallowed.
bool TakeEnter(char16_t& key, const ui::Edit& box) {
    if (key != ui::kKeyEnter) {
        return false;
    }
    key = 0;
    return !box.Text().empty();
}

bool ChainKind(int plotKind) {
    return plotKind >= 6 && plotKind <= 8;
}

}  // namespace

void TfrmMain::ShowMissingStation(const std::u16string& name) {
    App().MessageBox(u"「" + name + u"」" + u"の測点は有りません");
}

// An unknown name would put the empty entry 0 into the chain (a vertex at 0,0), so
// it is refused where it is typed, with the message of the intersection boxes.
bool TfrmMain::RejectUnknown(int index, ui::Edit& box, const std::u16string& name) {
    if (index != 0) {
        return false;
    }
    ShowMissingStation(name);
    box.SetText(u"");
    box.SetFocus();
    return true;
}

void TfrmMain::edtNumber1KeyPress(char16_t& key) {
    if (!TakeEnter(key, edtNumber1)) {
        return;
    }
    if (ChainKind(PlotKind)) {
        std::u16string name = edtNumber1.Text();
        int k = FindTypedStation(SurveyList, name);
        Selection.clear();
        if (RejectUnknown(k, edtNumber1, name)) {
            return;
        }
        Selection.push_back(k);
    }
    if (edtNumber2.CanFocus()) {
        edtNumber2.SetFocus();
    }
}

// Lines and polylines take one station after the other in this box: each is added
// to the chain and moved up into the first box; "0" ends the input.
void TfrmMain::edtNumber2KeyPress(char16_t& key) {
    if (!TakeEnter(key, edtNumber2)) {
        return;
    }
    std::u16string name = edtNumber2.Text();
    if (PlotKind >= 2 && PlotKind <= 5) {
        cmdSend.SetFocus();
    } else if (ChainKind(PlotKind)) {
        if (name == u"0") {
            cmdSend.SetFocus();
            return;
        }
        int k = FindTypedStation(SurveyList, name);
        if (RejectUnknown(k, edtNumber2, name)) {
            return;
        }
        Selection.push_back(k);
        if (PlotKind == 8) {
            cmdSend.SetFocus();
        } else {
            edtNumber1.SetText(name);
            edtNumber2.SetText(u"");
        }
    } else if (PlotKind == 10) {
        BaseLine1 = FindTypedStation(SurveyList, edtNumber1.Text());
        if (BaseLine1 == 0) {
            ShowMissingStation(edtNumber1.Text());
            edtNumber1.SetText(u"");
            edtNumber2.SetText(u"");
            edtNumber1.SetFocus();
            return;
        }
        BaseLine2 = FindTypedStation(SurveyList, name);
        if (RejectUnknown(BaseLine2, edtNumber2, name)) {
            return;
        }
        edtNumber3.SetFocus();
    }
}

void TfrmMain::edtNumber3KeyPress(char16_t& key) {
    if (TakeEnter(key, edtNumber3)) {
        edtNumber4.SetFocus();
    }
}

void TfrmMain::edtNumber4KeyPress(char16_t& key) {
    if (!TakeEnter(key, edtNumber4)) {
        return;
    }
    CrossStation1 = FindTypedStation(SurveyList, edtNumber3.Text());
    if (CrossStation1 == 0) {
        ShowMissingStation(edtNumber3.Text());
        edtNumber3.SetText(u"");
        edtNumber4.SetText(u"");
        edtNumber3.SetFocus();
        return;
    }
    std::u16string name = edtNumber4.Text();
    CrossStation2 = FindTypedStation(SurveyList, name);
    if (RejectUnknown(CrossStation2, edtNumber4, name)) {
        return;
    }
    cmdSend.SetFocus();
}

}  // namespace fieldplot
