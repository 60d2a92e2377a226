// TfrmDanmen: building the rows. 了解 takes the names (or the distance and height
// difference) typed into the two boxes; Enter in the second box is what enables it.
#include "fieldplot/section/danmen_form.h"
#include "fieldplot/section/section_list.h"
#include "platform/conversion.h"
#include "ui/application.h"

namespace fieldplot::section {

namespace {

constexpr char16_t kNoFile[] = u"先にファイルを読み込んで下さい。";

std::u16string NotFound(const std::u16string& label, const std::u16string& name) {
    return label + u"「" + name + u"」" + u"は見つかりませんでした。";
}

// Only what the file holds is a section row: no point numbers it leaves unused, and no
// station whose height it does not give (a height of 0 would be drawn in its place).
std::u16string LeftOutStations(int count) {
    const std::string n = std::to_string(count);
    return u"地盤高の無い測点 " + std::u16string(n.begin(), n.end()) + u" 点は取り込みませんでした。\r\n" +
           u"断面図に使うには、ファイルに地盤高を入れて下さい。";
}

}  // namespace

void TfrmDanmen::Label_Name1() {
    lblNumber.SetCaption(u"測点名（１）");
    lblName.SetCaption(u"測点名（２）");
}

void TfrmDanmen::Label_Name2() {
    lblNumber.SetCaption(u"水平距離");
    lblName.SetCaption(u"地盤高低差");
}

void TfrmDanmen::edtPlot_Null() {
    edtPlot1.SetText(u"");
    edtPlot2.SetText(u"");
    edtPlot1.SetFocus();
}

void TfrmDanmen::edtPlot_1_Null() {
    edtPlot1.SetText(u"");
    edtPlot1.SetFocus();
}

void TfrmDanmen::edtPlot_2_Null() {
    edtPlot2.SetText(u"");
    edtPlot2.SetFocus();
}

void TfrmDanmen::cmdOKNO_Enabled_True() {
    cmdOK.SetEnabled(true);
    cmdNO.SetEnabled(true);
}

void TfrmDanmen::cmdOKNO_Enabled_False() {
    cmdOK.SetEnabled(false);
    cmdNO.SetEnabled(false);
}

void TfrmDanmen::Set_ListBox() {
    plListBox1.SetItems(ListLines(Rows));
}

// The appended station is shown in the first box: the next 了解 takes one more name.
void TfrmDanmen::cmdOKClick() {
    if (EntryMode == 0) {
        const SurveyList& survey = session_.SurveyList;
        if (survey.Count() == 0) {
            App().MessageBox(kNoFile);
            edtPlot_1_Null();
            return;
        }
        if (!LastWasStation) {
            const std::u16string t1 = edtPlot1.Text();
            if (!t1.empty() && t1 != u"0") {
                int i1 = Get_Search2(t1);
                if (i1 == 0) {
                    App().MessageBox(NotFound(u"測点名（１）", t1));
                    edtPlot_1_Null();
                    return;
                }
                if (!HasHeight(i1)) {
                    edtPlot_1_Null();
                    return;
                }
                Rows.AppendStation(survey, i1);
                LastWasStation = true;
            } else if (Rows.RowCount() == 0) {
                App().MessageBox(NotFound(u"測点名（１）", u"測点名（１）"));
                edtPlot_1_Null();
                return;
            }
        }
        const std::u16string t2 = edtPlot2.Text();
        if (!t2.empty()) {
            int i2 = Get_Search2(t2);
            if (i2 == 0) {
                App().MessageBox(NotFound(u"測点名（２）", t2));
                edtPlot_2_Null();
                return;
            }
            if (!HasHeight(i2)) {
                edtPlot_2_Null();
                return;
            }
            int row = Rows.AppendStation(survey, i2);
            LastWasStation = true;
            edtPlot1.SetText(Rows[row].Name);
            edtPlot_2_Null();
        }
    } else if (!edtPlot1.Text().empty()) {
        const double L = platform::StrToFloat(edtPlot1.Text());
        const double H = platform::StrToFloat(edtPlot2.Text());
        Rows.AppendDistance(L, H);
        LastWasStation = false;
        edtPlot_Null();
    } else if (Rows.RowCount() == 0) {
        App().MessageBox(NotFound(u"測点名（１）", u""));
        edtPlot_1_Null();
    }
    Set_ListBox();
    cmdOKNO_Enabled_False();
}

void TfrmDanmen::cmdNOClick() {
    if (EntryMode == 0) {
        edtPlot_2_Null();
    } else {
        edtPlot_Null();
    }
    cmdOKNO_Enabled_False();
}

void TfrmDanmen::edtPlot1KeyPress(char16_t& key) {
    if (key == ui::kKeyEnter) {
        key = 0;
        edtPlot2.SetFocus();
    }
}

void TfrmDanmen::edtPlot2KeyPress(char16_t& key) {
    if (key == ui::kKeyEnter) {
        key = 0;
        cmdOKNO_Enabled_True();
        cmdOK.SetFocus();
    }
}

void TfrmDanmen::rdoSokutenClick() {
    EntryMode = 0;
    Label_Name1();
    edtPlot1.SetFocus();
}

void TfrmDanmen::rdoKyoriClick() {
    EntryMode = 1;
    Label_Name2();
    edtPlot1.SetFocus();
}

// Every station of the survey file, in its order, replaces the rows.
void TfrmDanmen::rdoAllSokutenClick() {
    const SurveyList& survey = session_.SurveyList;
    if (survey.Count() == 0) {
        App().MessageBox(kNoFile);
        edtPlot_1_Null();
        // The window stays in station entry, and its radio button says so.
        rdoSokuten.SetChecked(true);
        rdoSokuten.SetFocus();
        return;
    }
    if (Rows.RowCount() > 0 &&
        App().MessageBox(u"入力されたデータは全てクリアされます。宜しいですか？", u"確認",
                         platform::MessageButtons::YesNo,
                         platform::MessageIcon::Question) == platform::MessageAnswer::No) {
        rdoSokuten.SetChecked(true);
        edtPlot2.SetFocus();
        return;
    }
    rdoSokuten.SetEnabled(false);
    rdoKyori.SetEnabled(false);
    Rows.ClearRows();
    int leftOut = 0;
    for (int k = 1; k <= survey.Count(); ++k) {
        if (!survey[k].IsStation()) {
            continue;
        }
        if (!survey[k].HasHeight()) {
            ++leftOut;
            continue;
        }
        Rows.AppendStation(survey, k);
    }
    LastWasStation = true;
    if (Rows.RowCount() > 0) {
        edtPlot1.SetText(Rows[Rows.RowCount()].Name);
    }
    edtPlot_2_Null();
    Set_ListBox();
    if (leftOut > 0) {
        App().MessageBox(LeftOutStations(leftOut));
    }
}

// A station whose file gives no height would be drawn at 0 m: it is refused by name.
bool TfrmDanmen::HasHeight(int index) {
    const SurveyPoint& p = session_.SurveyList[index];
    if (p.HasHeight()) {
        return true;
    }
    App().MessageBox(u"測点「" + p.Name + u"」には地盤高が無いため、断面図に使えません。\r\n" +
                     u"地盤高の有る測点を入力して下さい。");
    return false;
}

}  // namespace fieldplot::section
