// The number edits' keys and scroll bars, the proportional layout and the tabs.
#include <gtest/gtest.h>

#include <cmath>

#include "sansya_fixture.h"
#include "ui/driver.h"

namespace sansya::testing {
namespace {

using TextList = std::vector<std::u16string>;

class KeysTest : public SansyaTest {};

TEST_F(KeysTest, EnterInEndNumber) {
    TfrmSansya& f = Form();
    Recognise();
    // An end number of 0 is cleared and the focus stays in the edit. A 12 is kept, and Enter moves
    // on to the table button.
    Type(u"edtEndNo", u"0\r");
    EXPECT_EQ(f.edtEndNo.Text(), u"");
    EXPECT_EQ(FocusedName(), u"edtEndNo");
    Type(u"edtEndNo", u"12\r");
    EXPECT_EQ(f.edtEndNo.Text(), u"12");
    EXPECT_EQ(FocusedName(), u"butTablePlot");
}

TEST_F(KeysTest, EnterMovesOnAlongTheWork) {
    Form();
    Recognise();
    Type(u"edtStartNo", u"\r");  // "1": on to the end number
    EXPECT_EQ(FocusedName(), u"edtEndNo");
    Type(u"edtEndNo", u"\r");  // empty: stays
    EXPECT_EQ(FocusedName(), u"edtEndNo");
    Type(u"edtNo", u"\r");
    EXPECT_EQ(FocusedName(), u"butKeisan");
    // On the second tab, Enter walks the edits in the order listed. The pair for edtDist maps it
    // to itself, so Enter in it leaves the focus there.
    Click(u"TabSheet2");
    for (auto [from, to] : {std::pair{u"edtL", u"edtA"}, std::pair{u"edtA", u"edtE"}, std::pair{u"edtE", u"edtMojiH"},
                            std::pair{u"edtMojiH", u"edtNoMojiH"}, std::pair{u"edtNoMojiH", u"edtNoArc"},
                            std::pair{u"edtNoArc", u"edtTxtMojiH"}, std::pair{u"edtTxtMojiH", u"edtTxtLine"},
                            std::pair{u"edtTxtLine", u"edtW"}, std::pair{u"edtDist", u"edtDist"}}) {
        Type(from, u"\r");
        // The first four UTF-16 units of the name are narrowed to char as a label. Every name here
        // is at least four units long.
        EXPECT_EQ(FocusedName(), to) << std::string(from, from + 4);
    }
}

TEST_F(KeysTest, OnlyDigitsAreTyped) {
    TfrmSansya& f = Form();
    Click(u"TabSheet2");
    // Letters, the decimal point and the minus are dropped, so "5a0.1-" leaves "501".
    Type(u"edtMojiH", u"\b\b\b5a0.1-");
    EXPECT_EQ(f.edtMojiH.Text(), u"501");
    Type(u"edtDist", u"\b\b7.5");
    EXPECT_EQ(f.edtDist.Text(), u"75");
    // The widths take any text.
    Type(u"edtW", u"\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b1600, 2000,x");
    EXPECT_EQ(f.edtW.Text(), u"1600, 2000,x");
}

TEST_F(KeysTest, DigitsFollowTheirScrollBars) {
    TfrmSansya& f = Form();
    Click(u"TabSheet2");
    Type(u"edtL", u"\b4");
    // Typing into edtL moves ScrollBar2 to the same value.
    EXPECT_EQ(f.ScrollBar2.Position(), 4);
    f.ScrollBar4.ArrowClick(true);
    EXPECT_EQ(f.edtE.Text(), u"2");
    // Beyond the bar's range the text comes back as 100.
    Type(u"edtA", u"\b150");
    EXPECT_EQ(f.ScrollBar3.Position(), 100);
    EXPECT_EQ(f.edtA.Text(), u"100");
    // Each Backspace that emptied an edit on the way was a conversion error: an
    // empty text is no number.
    EXPECT_EQ(Errors().size(), 2u);
}

TEST_F(KeysTest, EmptiedNumberIsAConversionError) {
    TfrmSansya& f = Form();
    Type(u"edtNo", u"\b");
    EXPECT_EQ(f.edtNo.Text(), u"");
    EXPECT_EQ(Errors().size(), 1u);
}

class LayoutTest : public SansyaTest {};

// std::nearbyint rounds in the current rounding mode, which by default is to the nearest value
// with ties to even.
int Scale(int size, double fraction) {
    return static_cast<int>(std::nearbyint(size * fraction));
}

// Sizes that do not depend on the form (38, 80, 165, 43, 5, 110, 120, 12 and the 8 and 9 pixel
// gaps) stay fixed. The rest are fractions of the form, of the page control's w and h, or of their
// group box.
void ExpectProportional(TfrmSansya& f) {
    const int w = Scale(f.Width(), 0.92);
    const int h = Scale(f.Height(), 0.91);
    EXPECT_EQ(f.PageControl1.Left(), Scale(f.Width(), 0.02));
    EXPECT_EQ(f.PageControl1.Top(), Scale(f.Height(), 0.012));
    EXPECT_EQ(f.PageControl1.Width(), w);
    EXPECT_EQ(f.PageControl1.Height(), h);
    EXPECT_EQ(f.Button1.Left(), Scale(w, 0.26));
    EXPECT_EQ(f.Button1.Top(), Scale(h, 0.03));
    EXPECT_EQ(f.Button1.Width(), Scale(w, 0.42));
    EXPECT_EQ(f.Button1.Height(), Scale(h, 0.08));
    EXPECT_EQ(f.butKeisan.Top(), Scale(h, 0.42));
    EXPECT_EQ(f.edtNo.Left(), Scale(w, 0.68));
    EXPECT_EQ(f.edtNo.Width(), 38);
    // The scroll bar starts right where its 38-pixel edit ends.
    EXPECT_EQ(f.ScrollBar1.Left(), f.edtNo.Left() + 38);
    EXPECT_EQ(f.butReset.Top(), Scale(h, 0.82));
    EXPECT_EQ(f.butQuit.Left(), Scale(w, 0.58));
    EXPECT_EQ(f.grpDirect.Left(), Scale(f.GroupBox7.Width(), 0.47));
    EXPECT_EQ(f.butTablePlot.Width(), 80);
    // grpArea sits 8 pixels to the right of grpLength.
    EXPECT_EQ(f.grpArea.Left(), f.grpLength.Left() + f.grpLength.Width() + 8);
    EXPECT_EQ(f.grpLength.Width(), Scale(w, 0.29));
    EXPECT_EQ(f.ScrollBar2.Left(), 43);
    EXPECT_EQ(f.grpLabels.Top(), Scale(h, 0.37));
    EXPECT_EQ(f.edtW.Width(), 165);
    EXPECT_EQ(f.grpBaseLines.Left(), 5);
    EXPECT_EQ(f.grpBaseLines.Height(), Scale(h, 0.53));
    // grpTableLines is stacked under grpBaseLines, which starts at 7, with a gap of 9.
    EXPECT_EQ(f.grpTableLines.Top(), 7 + f.grpBaseLines.Height() + 9);
    EXPECT_EQ(f.ComboBox1.Left(), 110);
    EXPECT_EQ(f.ComboBox4.Left(), 120);
    EXPECT_EQ(f.ComboBox4.Width(), Scale(f.grpBaseLines.Width(), 0.4));
    EXPECT_EQ(f.lblComboBox6.Left(), 12);
}

TEST_F(LayoutTest, DefaultSizeIsLaidOutInProportion) {
    TfrmSansya& f = Form();
    // To pass, the form must be 300 by 530: 300 × 0.92 = 276, and 530 × 0.91 = 482.3, which rounds
    // to 482.
    EXPECT_EQ(f.PageControl1.Width(), 276);
    EXPECT_EQ(f.PageControl1.Height(), 482);
    ExpectProportional(f);
}

TEST_F(LayoutTest, ResizeKeepsTheProportionsAndTheChoices) {
    TfrmSansya& f = Form();
    Click(u"TabSheet3");
    // ComboBox2 gets a choice from its list, while ComboBox6 gets text typed into it. Both must
    // survive the resize, and the typed text adds nothing to the two items.
    ui::Combo(f.ComboBox2, u"HIDDEN");
    ui::Combo(f.ComboBox6, u"DOT");  // typed
    ui::Resize(f, 520, 760);
    ExpectProportional(f);
    EXPECT_EQ(f.ComboBox2.Text(), u"HIDDEN");
    EXPECT_EQ(f.ComboBox2.ItemIndex(), 3);
    EXPECT_EQ(f.ComboBox6.Text(), u"DOT");
    EXPECT_EQ(f.ComboBox6.Items().size(), 2u);
    // A second resize to a smaller size checks the proportions again under different rounding.
    ui::Resize(f, 260, 480);
    ExpectProportional(f);
}

TEST_F(LayoutTest, ActiveTabIsLime) {
    TfrmSansya& f = Form();
    Click(u"TabSheet2");
    f.PageControl1.PaintTabs();
    int lime = 0;
    int silver = 0;
    TextList captions;
    // Rectangle fills are counted by brush colour, and each text drawn is taken as the next tab's
    // caption.
    for (const ui::CanvasOp& op : f.PageControl1.Canvas().Ops()) {
        if (op.kind == ui::CanvasOpKind::FillRect) {
            lime += op.brush.Color == ui::clLime;
            silver += op.brush.Color == ui::clSilver;
        } else if (op.kind == ui::CanvasOpKind::TextOut) {
            captions.push_back(op.text);
            // Each caption starts 4 pixels right of the left edge of the tab at the caption's
            // index.
            EXPECT_EQ(op.points[0].X, f.PageControl1.TabRect(static_cast<int>(captions.size()) - 1).Left + 4);
        }
    }
    // Only the active tab is filled lime. The other two are filled silver.
    EXPECT_EQ(lime, 1);
    EXPECT_EQ(silver, 2);
    EXPECT_EQ(captions, (TextList{u"三斜計算", u" 設定", u"線種設定"}));
}

}  // namespace
}  // namespace sansya::testing
