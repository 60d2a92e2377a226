// The area table (求積表) at a picked corner, and "リセット".
#include <optional>

#include "cadlink/command_plan.h"
#include "cadlink/command_text.h"
#include "cadlink/drawable.h"
#include "cadlink/history.h"
#include "cadlink/long_action.h"
#include "cadlink/primitives.h"
#include "platform/conversion.h"
#include "sansya/area_table.h"
#include "sansya/classify.h"
#include "sansya/frm_sansya.h"
#include "ui/application.h"

namespace sansya {

namespace {

constexpr int kPauseMs = 80;
// Each row waits until the CAD has taken its texts.
constexpr int kRowPauseMs = 180;
// Values stand this far left of their column's right border; the total labels
// twice as far left of the border before "倍面積".
constexpr double kValueInset = 400;
constexpr double kLabelInset = 800;

std::u16string IntText(long long n) {
    std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
}

// The bottom and the right of a table at its corner: what the CAD must take of
// its row height and widths.
cadlink::DrawableCheck CornerCheck(const TableLayout& t) {
    cadlink::DrawableCheck check;
    check.Value(u"行高", t.PY - t.R * t.h).Value(u"幅", t.PX + t.W);
    return check;
}

}  // namespace

// A table whose range is given is checked and, when long, asked for before anything
// is sent (the pick included); its place is checked once picked, before its corner is
// marked. A missing range is Table_Plot's to say, after the corner, as it always was.
void TfrmSansya::butTablePlotClick() {
    const std::optional<TableRange> range = GivenRange();
    if (range) {
        if (std::u16string problem = TableProblem(*range); !problem.empty()) {
            App().MessageBox(problem);
            return;
        }
        // Where the table goes changes none of its waits: timed at the origin.
        const TableLayout trial = LayoutAt(0, 0, *range);
        if (!cadlink::AgreedBeforeStart(
                cad_, TableWhat(trial), [&](cadlink::CommandPlan& plan) { WriteTable(plan, trial, *range); },
                [this](const std::u16string& question) { return AskToContinue(question); })) {
            return;
        }
    }
    cadlink::PickPoint(cad_, PX_, PY_);
    if (range) {
        if (const cadlink::DrawableCheck check = CornerCheck(LayoutAt(PX_, PY_, *range)); !check.Passed()) {
            App().MessageBox(check.Message());
            return;
        }
    }
    cadlink::DrawPoint(cad_, PX_, PY_, 0);
    Table_Plot();
    // The next triangle measured opens the next table's range.
    startNumberSet_ = false;
}

// Both numbers typed, and not both below 1.
std::optional<TfrmSansya::TableRange> TfrmSansya::GivenRange() const {
    if (edtStartNo.Text().empty() || edtEndNo.Text().empty()) {
        return std::nullopt;
    }
    const TableRange range{platform::StrToInt(edtStartNo.Text()), platform::StrToInt(edtEndNo.Text())};
    if (range.start < 1 && range.end < 1) {
        return std::nullopt;
    }
    return range;
}

TableLayout TfrmSansya::LayoutAt(double px, double py, const TableRange& range) const {
    return TableLayout::Make(px, py, range.start, range.end, platform::StrToInt(edtTxtLine.Text()),
                             GetLineWide(edtW.Text()));
}

// A range the other way round, a table of too many rows, or a text height the CAD
// cannot take is refused before anything is sent.
std::u16string TfrmSansya::TableProblem(const TableRange& range) const {
    if (range.start > range.end) {
        const std::u16string& first = lblStartNo.Caption();
        const std::u16string& last = lblEndNo.Caption();
        return first + u"が" + last + u"より大きいため、求積表に載せる三角形がありません。" + first + u"を" + last +
               u"以下にして下さい。";
    }
    const long long rows = TableRows(range.start, range.end);
    if (rows > kMaxTableRows) {
        return kMsgTableRows;
    }
    // A table whose own size is beyond what the CAD takes fits at no corner.
    cadlink::DrawableCheck check = CornerCheck(LayoutAt(0, 0, range));
    const std::u16string lengths = DecimalsBox(grpLength);
    const std::u16string areas = DecimalsBox(grpArea);
    const std::u16string finalArea = DecimalsBox(grpFinal);
    check.Typed(u"求積表の文字高", edtTxtMojiH.Text(), cadlink::TypedKind::Size);
    check.Decimals(lengths, edtL.Text()).Decimals(areas, edtA.Text()).Decimals(finalArea, edtE.Text());
    if (!check.Passed()) {
        return check.Message();
    }
    // The rounding chain refuses areas no fixed-point count holds, and every value it
    // writes is one a drawn text can show; run it once here so that the table never
    // stops half drawn.
    try {
        const RoundingSettings rounding = ReadRounding();
        AreaChain chain(rounding);
        for (long long j = range.start; j <= range.end; ++j) {
            const AreaRow row = chain.Add(triangles_.Get(static_cast<int>(j)));
            check.Label(lengths, row.base, rounding.L).Label(lengths, row.height, rounding.L);
            check.Label(areas, row.dbl, rounding.A);
        }
        check.Label(areas, chain.Sum(), rounding.A).Label(areas, chain.Half(), rounding.A);
        check.Label(finalArea, chain.Final(), rounding.E);
    } catch (const platform::ConversionError& e) {
        return e.Message();
    }
    return check.Passed() ? std::u16string() : check.Message();
}

RoundingSettings TfrmSansya::ReadRounding() const {
    RoundingSettings rounding;
    rounding.L = platform::StrToInt(edtL.Text());
    rounding.A = platform::StrToInt(edtA.Text());
    rounding.E = platform::StrToInt(edtE.Text());
    rounding.LL = Get_LL();
    rounding.AA = Get_AA();
    rounding.LastA = Get_LastA();
    return rounding;
}

// Every line of the table and every row is a unit: the frame, the rule of each row
// and the column lines, then the heading, the triangles and the three total rows.
TfrmSansya::TableUnits TfrmSansya::UnitsOf(const TableLayout& t) {
    return {static_cast<long long>(t.R) + 6, t.R};
}

// "求積表の罫線 N 本と M 行（計 K 件）を作図します": K is the count the progress and a
// stop tell.
std::u16string TfrmSansya::TableWhat(const TableLayout& t) {
    const TableUnits units = UnitsOf(t);
    return u"求積表の罫線 " + IntText(units.lines) + u" 本と " + IntText(units.rows) + u" 行（計 " +
           IntText(units.lines + units.rows) + u" 件）を作図します";
}

void TfrmSansya::Table_Plot() {
    const std::optional<TableRange> range = GivenRange();
    if (!range) {
        App().MessageBox(kMsgTableNumbers);
        return;
    }
    const TableLayout t = LayoutAt(PX_, PY_, *range);
    cadlink::CommandPlan plan(cad_);
    WriteTable(plan, t, *range);
    const std::u16string caption = Caption();
    cadlink::LongActionWindow window = LongActionWindow(caption);
    window.ask = nullptr;  // asked before the pick
    const cadlink::LongPlay played = cadlink::PlayLong(plan, TableWhat(t), window);
    SetCaption(caption);
    if (played.stopped) {
        App().MessageBox(played.stopMessage);
    }
}

// The frame in the frame line type, the rules in the inner one; the three total
// rows share one merged cell across the first three columns. The user's linetype
// and lineweight come back at the end, also after a stop.
void TfrmSansya::WriteTable(cadlink::CommandPlan& plan, const TableLayout& t, const TableRange& range) {
    const RoundingSettings rounding = ReadRounding();
    const std::u16string textHeight = edtTxtMojiH.Text();
    const double right = t.PX + t.W;
    const double bottom = t.PY - t.R * t.h;

    auto line = [&](double x1, double y1, double x2, double y2) {
        cadlink::DrawLine(cad_, x1, y1, x2, y2, cadlink::AfterSend::ActivateCad);
    };
    auto text = [&](const char16_t* justification, double x, double y, const std::u16string& value) {
        cad_.SendCadCommand(cadlink::TextCommand(justification, textHeight, u"0", x, y, value));
    };
    auto frameStyle = [&] {
        cadlink::SetCurrentLinetype(cad_, ComboBox4.Text(), u"1");
        cadlink::SetCurrentLineweight(cad_, cadlink::LineweightToCelweight(ComboBox5.Text()));
    };
    auto innerStyle = [&] {
        cadlink::SetCurrentLinetype(cad_, ComboBox6.Text(), u"1");
        cadlink::SetCurrentLineweight(cad_, cadlink::LineweightToCelweight(ComboBox7.Text()));
    };

    cad_.ActivateCad();
    plan.Unit();
    frameStyle();
    line(t.PX, t.PY, right, t.PY);
    plan.Unit();
    line(t.PX, bottom, right, bottom);

    for (int i = 1; i <= t.R - 1; ++i) {
        plan.Unit();
        if (i == 1) {  // the rules' style goes with the first of them
            innerStyle();
        }
        double y = t.PY - i * t.h;
        line(t.PX, y, right, y);
        const char16_t* label = i == t.R - 3   ? u"合　計"
                                : i == t.R - 2 ? u"１／２"
                                : i == t.R - 1 ? u"面　積"
                                               : nullptr;
        if (label != nullptr) {
            text(u"MR", t.x3 - kLabelInset, y - t.q, label);
        }
    }

    plan.Unit();
    frameStyle();
    line(t.PX, t.PY, t.PX, bottom);
    plan.Unit();
    line(right, t.PY, right, bottom);

    plan.Unit();
    innerStyle();
    line(t.x3, t.PY, t.x3, bottom);
    plan.Unit();
    line(t.x1, t.PY, t.x1, bottom + 3 * t.h);
    plan.Unit();
    line(t.x2, t.PY, t.x2, bottom + 3 * t.h);

    plan.Unit();
    double y = t.PY - t.q;
    text(u"MC", t.PX + t.w[0] * 0.5, y, u"No.");
    text(u"MC", t.x1 + t.w[1] * 0.5, y, u"底辺");
    text(u"MC", t.x2 + t.w[2] * 0.5, y, u"高さ");
    text(u"MC", right - t.w[3] * 0.55, y, u"倍面積");

    AreaChain chain(rounding);
    y = t.PY - t.h - t.q;
    // Counted wide: an end number at the top of int must not overflow the loop.
    for (long long j = range.start; j <= range.end; ++j) {
        plan.Unit();
        AreaRow row = chain.Add(triangles_.Get(static_cast<int>(j)));
        cad_.Clock().Sleep(kRowPauseMs);
        text(u"MR", t.x1 - kValueInset, y, IntText(j));
        text(u"MR", t.x2 - kValueInset, y, row.baseText);
        text(u"MR", t.x3 - kValueInset, y, row.heightText);
        text(u"MR", right - kValueInset, y, row.dblText);
        y -= t.h;
    }
    for (const std::u16string& total : {chain.SumText(), chain.HalfText(), chain.FinalText()}) {
        plan.Unit();
        text(u"MR", right - kValueInset, y, total);
        y -= t.h;
    }

    plan.Closing();
    cadlink::SetCurrentLinetype(cad_, savedLinetype_, u"1");
    cad_.Clock().Sleep(kPauseMs);
    cadlink::SetCurrentLineweight(cad_, cadlink::LineweightToCelweight(savedLineweight_));
}

// A Yes/No box: true for Yes.
bool TfrmSansya::AskToContinue(const std::u16string& question) {
    return App().MessageBox(question, u"確認", platform::MessageButtons::YesNo, platform::MessageIcon::Question) ==
           platform::MessageAnswer::Yes;
}

// The question before a long drawing, and its progress in the caption (the window
// has no label for busy texts).
cadlink::LongActionWindow TfrmSansya::LongActionWindow(const std::u16string& caption) {
    cadlink::LongActionWindow window;
    window.ask = [this](const std::u16string& question) { return AskToContinue(question); };
    window.show = [this, caption](const std::u16string& text) {
        SetCaption(caption + u"　作図中 " + text);
        Repaint();
    };
    return window;
}

// The measured triangles stay; only the numbering starts again.
void TfrmSansya::butResetClick() {
    SaveSettings();
    edtNo.SetText(u"1");
    edtStartNo.SetText(u"1");
    edtEndNo.SetText(u"");
}

}  // namespace sansya
