// The area table (求積表) at a picked corner, and "リセット".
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

std::u16string IntText(int n) {
    std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
}

}  // namespace

void TfrmSansya::butTablePlotClick() {
    cadlink::PickPoint(cad_, PX_, PY_);
    if (std::u16string problem = TableProblem(); !problem.empty()) {
        App().MessageBox(problem);
        return;
    }
    cadlink::DrawPoint(cad_, PX_, PY_, 0);
    Table_Plot();
    // The next triangle measured opens the next table's range.
    startNumberSet_ = false;
}

// A table of too many rows, or one whose lines or texts the CAD cannot take, is
// refused before even its corner is marked. A missing range is Table_Plot's to say,
// after the corner, as it always was.
std::u16string TfrmSansya::TableProblem() const {
    if (edtStartNo.Text().empty() || edtEndNo.Text().empty()) {
        return {};
    }
    const int start = platform::StrToInt(edtStartNo.Text());
    const int end = platform::StrToInt(edtEndNo.Text());
    if (start < 1 && end < 1) {
        return {};
    }
    const long long rows = TableRows(start, end);
    if (rows > kMaxTableRows || rows < -kMaxTableRows) {
        return kMsgTableRows;
    }
    const TableLayout t =
        TableLayout::Make(PX_, PY_, start, end, platform::StrToInt(edtTxtLine.Text()), GetLineWide(edtW.Text()));
    cadlink::DrawableCheck check;
    check.Value(u"行高", t.PY - t.R * t.h).Value(u"幅", t.PX + t.W).Typed(u"求積表の文字高", edtTxtMojiH.Text());
    if (!check.Passed()) {
        return check.Message();
    }
    // The rounding chain refuses areas no fixed-point count holds; run it once here
    // so that the table never stops half drawn.
    try {
        AreaChain chain(ReadRounding());
        for (long long j = start; j <= end; ++j) {
            (void)chain.Add(triangles_.Get(static_cast<int>(j)));
        }
        (void)chain.FinalText();
    } catch (const platform::ConversionError& e) {
        return e.Message();
    }
    return {};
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

// The frame in the frame line type, the rules in the inner one; the three total
// rows share one merged cell across the first three columns.
void TfrmSansya::Table_Plot() {
    if (edtStartNo.Text().empty() || edtEndNo.Text().empty()) {
        App().MessageBox(kMsgTableNumbers);
        return;
    }
    int start = platform::StrToInt(edtStartNo.Text());
    int end = platform::StrToInt(edtEndNo.Text());
    if (start < 1 && end < 1) {
        App().MessageBox(kMsgTableNumbers);
        return;
    }
    const RoundingSettings rounding = ReadRounding();
    const std::u16string textHeight = edtTxtMojiH.Text();
    int rowHeight = platform::StrToInt(edtTxtLine.Text());
    TableLayout t = TableLayout::Make(PX_, PY_, start, end, rowHeight, GetLineWide(edtW.Text()));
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

    // Written down in full first: the minutes of its row waits are known before the
    // first line goes out, and Esc stops it between rows.
    cadlink::CommandPlan plan(cad_);
    cad_.ActivateCad();
    frameStyle();
    line(t.PX, t.PY, right, t.PY);
    line(t.PX, bottom, right, bottom);

    innerStyle();
    for (int i = 1; i <= t.R - 1; ++i) {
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

    frameStyle();
    line(t.PX, t.PY, t.PX, bottom);
    line(right, t.PY, right, bottom);

    innerStyle();
    line(t.x3, t.PY, t.x3, bottom);
    line(t.x1, t.PY, t.x1, bottom + 3 * t.h);
    line(t.x2, t.PY, t.x2, bottom + 3 * t.h);

    double y = t.PY - t.q;
    text(u"MC", t.PX + t.w[0] * 0.5, y, u"No.");
    text(u"MC", t.x1 + t.w[1] * 0.5, y, u"底辺");
    text(u"MC", t.x2 + t.w[2] * 0.5, y, u"高さ");
    text(u"MC", right - t.w[3] * 0.55, y, u"倍面積");

    AreaChain chain(rounding);
    y = t.PY - t.h - t.q;
    // Counted wide: an end number at the top of int must not overflow the loop.
    for (long long j = start; j <= end; ++j) {
        plan.Unit();
        AreaRow row = chain.Add(triangles_.Get(static_cast<int>(j)));
        cad_.Clock().Sleep(kRowPauseMs);
        text(u"MR", t.x1 - kValueInset, y, IntText(static_cast<int>(j)));
        text(u"MR", t.x2 - kValueInset, y, row.baseText);
        text(u"MR", t.x3 - kValueInset, y, row.heightText);
        text(u"MR", right - kValueInset, y, row.dblText);
        y -= t.h;
    }
    text(u"MR", right - kValueInset, y, chain.SumText());
    y -= t.h;
    text(u"MR", right - kValueInset, y, chain.HalfText());
    y -= t.h;
    text(u"MR", right - kValueInset, y, chain.FinalText());

    const std::u16string caption = Caption();
    const cadlink::LongPlay played = cadlink::PlayLong(
        plan, u"求積表の " + IntText(static_cast<int>(plan.Units())) + u" 行を作図します", LongActionWindow(caption));
    SetCaption(caption);
    if (played.declined) {
        return;
    }
    // The user's linetype and lineweight come back also after a stop.
    cadlink::SetCurrentLinetype(cad_, savedLinetype_, u"1");
    cad_.Clock().Sleep(kPauseMs);
    cadlink::SetCurrentLineweight(cad_, cadlink::LineweightToCelweight(savedLineweight_));
    if (played.stopped) {
        App().MessageBox(played.stopMessage);
    }
}

// The question before a long drawing, and its progress in the caption (the window
// has no label for busy texts).
cadlink::LongActionWindow TfrmSansya::LongActionWindow(const std::u16string& caption) {
    cadlink::LongActionWindow window;
    window.ask = [this](const std::u16string& question) {
        return App().MessageBox(question, u"確認", platform::MessageButtons::YesNo, platform::MessageIcon::Question) ==
               platform::MessageAnswer::Yes;
    };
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
