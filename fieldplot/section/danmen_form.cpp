// TfrmDanmen: design, creation, showing and closing, with the "frmDanmen" settings.
#include "fieldplot/section/danmen_form.h"

#include <algorithm>

#include "cadlink/window_settings.h"
#include "fieldplot/session/application_title.h"
#include "ui/application.h"
#include "ui/fractions.h"

namespace fieldplot::section {

namespace {

// Per-kind text and option visibility, which FormShow applies each time the window opens.
struct KindLook {
    const char16_t* caption;
    const char16_t* scaleGroup;
    const char16_t* scaleLabel;
    bool plotOptions;  // 左方向へ and 単点のみプロット
    bool alongAxis;    // 測設 (Y=0) offered and checked
};

// Kinds 1 to 3 are matched by number. Any other value, including 0, gets the monorail look, which
// has no plot options and no 測設 box.
KindLook LookOf(int kind) {
    switch (kind) {
        case 1:
            return {u"縦断図", u"縦断図 縮尺", u"縦 = 1 /", true, true};
        case 2:
            return {u"横断図", u"横断図 縮尺", u"縦  = 1/", true, false};
        case 3:
            return {u"縦断サイド断面", u"サイド断面 縮尺", u"縦・横=1/", true, true};
        default:
            return {u"モノレール縦断図", u"モノレール 縮尺", u"縦  = 1/", false, false};
    }
}

}  // namespace

TfrmDanmen::TfrmDanmen(ui::Application& app, FieldSession& session, ParentWindow& main)
    : Form(app, u"frmDanmen"), session_(session), main_(main), cad_(app.Services(), kApplicationTitle) {
    // Design sets the controls' text before Wire attaches the handlers.
    Design();
    Wire();
}

void TfrmDanmen::Design() {
    SetCaption(u"断面図");
    SetFontName(u"ＭＳ Ｐゴシック");
    SetFontSize(12);
    SetBounds(0, 0, 567, 392);
    grupScale.SetCaption(u"縮尺");
    Label2.SetCaption(u"縦  = 1/");
    GroupBox3.SetCaption(u"プロット点");
    RadioGroup1.SetCaption(u"");
    rdoSokuten.SetCaption(u"測点名入力");
    rdoKyori.SetCaption(u"距離、高低差入力");
    rdoAllSokuten.SetCaption(u"全測点を取込む");
    rdoSokuten.SetChecked(true);
    Label1.SetCaption(u"距離・高低差入力時（単位：ｍ）");
    Label1.SetFontColor(ui::clBlue);
    Label_Name1();
    cmdOK.SetCaption(u"了解");
    cmdNO.SetCaption(u"取消");
    for (ui::CheckBox* c : {&CheckBox1, &CheckBox2}) {
        c->SetFontBold(true);
        c->SetFontColor(ui::clFuchsia);
    }
    CheckBox1.SetCaption(u"左方向へ");
    CheckBox2.SetCaption(u"単点のみプロット");
    CheckBox1.SetWidth(140);
    CheckBox2.SetWidth(140);
    Label3.SetWidth(160);
    chkY0.SetCaption(u"");
    chkY0.SetWidth(17);  // the box alone: Label3 beside it says what it is
    chkY0.SetFontBold(true);
    chkY0.SetFontColor(ui::clRed);
    // This design-time check is overridden by FormShow, which sets it to the kind's alongAxis.
    chkY0.SetChecked(true);
    Label3.SetCaption(u"測設（縦断方向 Y=0.00）");
    Label3.SetFontBold(true);
    Label3.SetFontColor(ui::clFuchsia);
    correct.SetCaption(u"修正");
    cmdExcel_Output.SetCaption(u"EXCELへ出力");
    cmdPlot.SetCaption(u"プロット");
    cmdPlot.SetFontColor(ui::clSilver);
    cmdQuit.SetCaption(u"終了");
    plListBox1.SetFontSize(12);
    plListBox1.SetAlwaysShowScrollBars(true);
}

void TfrmDanmen::Wire() {
    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
    OnResize = [this] { FormResize(); };
    OnClose = [this](ui::CloseAction& action) { FormClose(action); };
    cmdOK.OnClick = [this] { cmdOKClick(); };
    cmdNO.OnClick = [this] { cmdNOClick(); };
    cmdPlot.OnClick = [this] { cmdPlotClick(); };
    cmdExcel_Output.OnClick = [this] { cmdExcel_OutputClick(); };
    cmdQuit.OnClick = [this] { cmdQuitClick(); };
    correct.OnClick = [this] { correctClick(); };
    rdoSokuten.OnClick = [this] { rdoSokutenClick(); };
    rdoKyori.OnClick = [this] { rdoKyoriClick(); };
    rdoAllSokuten.OnClick = [this] { rdoAllSokutenClick(); };
    edtPlot1.OnKeyPress = [this](char16_t& key) { edtPlot1KeyPress(key); };
    edtPlot2.OnKeyPress = [this](char16_t& key) { edtPlot2KeyPress(key); };
}

void TfrmDanmen::FormCreate() {
    const int w = Width();
    const int h = Height();
    // The list box is placed by fractions of the form's size as it is at creation, before FormShow
    // applies the saved placement.
    plListBox1.SetBounds(ui::PxCut(0.04, w), ui::PxCut(0.7, h), ui::PxCut(0.7, w), ui::PxCut(0.4, h));
    // The main window stays hidden until FormClose shows it again.
    main_.Hide();
    cmdOKNO_Enabled_False();
    // Rows and results are reset, with entry set to station names, before the first showing.
    Set_Length(1000);
    SetStayOnTop(true);
}

// The list scrolls sideways over the width of a long line of six-digit numbers.
int TfrmDanmen::ListExtent() const {
    const ui::TextMetrics& metrics = ui::MetricsFor(plListBox1);
    int widest = 0;
    // Numbers 1 to 20 are padded to six digits. For example, 7 becomes "000007", and the line is
    // five spaces, "000007 - " and nine more copies. Each line is measured because digits can
    // differ in width, and one "W" is added as a margin.
    for (int i = 1; i <= 20; ++i) {
        std::u16string digits = std::u16string(6 - std::to_string(i).size(), u'0');
        for (char c : std::to_string(i)) {
            digits += static_cast<char16_t>(c);
        }
        std::u16string line = u"     " + digits + u" - ";
        for (int k = 0; k < 9; ++k) {
            line += digits;
        }
        widest = std::max(widest, metrics.TextWidth(plListBox1.Font(), line));
    }
    return widest + metrics.TextWidth(plListBox1.Font(), u"W");
}

void TfrmDanmen::FormShow() {
    plListBox1.SetHorizontalExtent(ListExtent());
    // Only the displayed lines are cleared here; Rows keep what they hold.
    plListBox1.ClearItems();
    const KindLook look = LookOf(Kind());
    SetCaption(look.caption);
    grupScale.SetCaption(look.scaleGroup);
    Label2.SetCaption(look.scaleLabel);
    CheckBox1.SetVisible(look.plotOptions);
    CheckBox2.SetVisible(look.plotOptions);
    chkY0.SetVisible(look.alongAxis);
    // The Y=0 box is checked exactly when it is shown. The kinds that hide it leave it unchecked,
    // and LHKeisan reads it whatever the kind.
    chkY0.SetChecked(look.alongAxis);
    Label3.SetVisible(look.alongAxis);

    cadlink::SectionWindowSettings settings =
        cadlink::SectionWindowSettings::Load(App().Services().profile, Kind());
    const cadlink::WindowPlacement& p = settings.window;
    // The saved placement and scale for this kind replace the design-time bounds.
    SetBounds(p.left, p.top, p.width, p.height);
    edtScale.SetText(settings.scale);
    edtPlot1.SetFocus();
}

// The scale is kept under the key of the kind drawn; a monorail profile waiting for
// its table keeps none. The main window comes back with no section kind.
void TfrmDanmen::FormClose(ui::CloseAction&) {
    cadlink::SectionWindowSettings settings;
    settings.window = {Top(), Left(), Height(), Width()};
    settings.scale = edtScale.Text();
    settings.Save(App().Services().profile, Kind(), WindowState() == ui::wsMaximized);
    // SectionKind is cleared before the main window is shown again. Kind() is read above, before
    // this reset.
    session_.SectionKind = 0;
    main_.Show();
}

void TfrmDanmen::cmdQuitClick() {
    // Quitting empties the rows and results before closing. FormClose itself leaves them as they
    // are.
    Set_Length(0);
    Close();
}

void TfrmDanmen::correctClick() {
    // Nothing happens when no correction-window callback has been set.
    if (correctWindow_) {
        correctWindow_();
    }
}

void TfrmDanmen::Set_Length(int count) {
    Rows.Set_Length(count);
    Clear_Length(Results, 0);
    // Entry goes back to station names, and with LastWasStation false the next 了解 takes 測点名（１） as
    // a new station.
    EntryMode = 0;
    LastWasStation = false;
}

int TfrmDanmen::Get_Search2(const std::u16string& name) const {
    return section::Get_Search2(session_.SurveyList, name);
}

void TfrmDanmen::LHKeisan() {
    // LeftDirection must already be set from CheckBox1, as cmdExcel_OutputClick sets it, because
    // the calculation takes it as it stands.
    section::LHKeisan(Rows, {Kind(), chkY0.Checked(), LeftDirection}, Results);
}

cadlink::PlotContext TfrmDanmen::Context() const {
    // The last member is left value-initialised by the empty braces.
    return {session_.PlotKind, session_.SectionKind, session_.UnitMode, {}};
}

}  // namespace fieldplot::section
